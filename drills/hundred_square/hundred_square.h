#pragma once
// The hundred-square game: a ten-by-ten grid of cells under ten column numbers and beside ten
// row numbers; in every cell the pupil writes the column number added to, minus, times or
// divided by (whole quotient) the row number. One point a cell; every wrong cell is overwritten
// with its right value in red.
//
// The board itself (cells, headers, corner, instruction label, title and decorative squares) is
// built by BuildBoard from a BoardLayout, so that the word-problem board can stand on the same
// grid with its own looks.

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "drills/common/drill_window.h"
#include "drills/hundred_square/board_rules.h"
#include "platform/controls.h"

namespace drills {

// --- the hundred-square board ---

// A control whose size differs from the board's usual 615 x 375 twips.
struct SizeException {
  int row;     // the cell's row (ignored for headers)
  int column;  // the cell's column, or the header's index
  int width;
  int height;
};

// Everything in which one board differs from another.
struct BoardLayout {
  QString title;                      // Label6, at (360, 120), white, Mincho 12 pt bold
  int titleWidth = 0;
  int headerTop = 0;                  // column headers and corner; row k of cells and row
                                      // header k stand at headerTop + 360 * (k + 1)
  std::optional<QColor> cellFace;     // none: the system's window colours
  bool firstCellRedOnWhite = false;   // Text1(0) white with red text at design
  std::vector<SizeException> cellSizes;
  platform::Look columnHeaderLook;
  platform::Look rowHeaderLook;
  platform::Look cornerLook;
  std::vector<SizeException> columnHeaderSizes;  // by Label1 index
  std::vector<SizeException> rowHeaderSizes;     // by Label2 index
  platform::Twips instructionAt;
  platform::Look instructionLook;
};

// The board of the hundred-square game.
const BoardLayout& HundredSquareLayout();

// The controls of a board; nullptr while its window is closed.
struct HundredBoard {
  // Cells[k][i]: row k (the control array Text(k + 1)), column i.
  std::array<std::array<platform::MultiLineBox*, kBoardSize>, kBoardSize> cells{};
  std::array<platform::Label*, kBoardSize + 1> label1{};  // column headers 0..9, corner 10
  std::array<platform::Label*, kBoardSize> label2{};      // row headers
  platform::Label* label3 = nullptr;                      // instruction
  platform::Label* label6 = nullptr;                      // sheet title
  std::array<platform::Decoration*, 5> shape5{};          // decorative squares

  platform::MultiLineBox* Cell(int row, int column) const { return cells.at(row).at(column); }
  platform::Label* Corner() const { return label1[kBoardSize]; }

  // Column by column, empties the ten cells of a column and then gives them the text colour.
  void ClearCells(QColor textColour) const;
  // Writes a cell's right value over the pupil's text, in the correction colour.
  void WriteCorrection(int row, int column, float rightValue) const;
};

// Builds the board into the window: cells named "Text1(0)" … "Text10(9)", headers "Label1(i)"
// and "Label2(k)", the instruction "Label3", the title "Label6", squares "Shape5(n)". The cells
// join the focus chain after `tabAfter` (when given), bottom-right cell first, leftwards along
// each row and from the bottom row up, so that the top-left cell is the last stop.
HundredBoard BuildBoard(platform::FormWidget* window, const BoardLayout& layout,
                        QWidget* tabAfter);

// The text colour every cell takes at a start: RGB(0, 0, 64).
inline const QColor kCellTextColour = QColor(0, 0, 64);

// --- the game ---

class HundredSquareDrill final : public DrillWindow {
 public:
  // The options of Frame1, by index.
  enum Operation { kAddition = 0, kSubtraction = 1, kMultiplication = 2, kDivision = 3 };

  explicit HundredSquareDrill(std::function<void()> showMenu);

  // --- window-level fields, 0 when the window object is made; they survive closing ---
  std::array<float, kBoardSize> ColumnNumbers{};  // index = column, shown in Label1(i)
  std::array<float, kBoardSize> RowNumbers{};     // index = row, shown in Label2(k)
  // CorrectAnswers[k][i]: the right value of the cell in row k, column i.
  std::array<std::array<float, kBoardSize>, kBoardSize> CorrectAnswers{};

  const HundredBoard& Board() const { return board_; }

  // The right value of a cell under an operation, as grading works it out and stores it.
  static float RightValue(int operation, float columnNumber, float rowNumber);

 protected:
  void BuildSheet(platform::FormWidget* window) override;
  void ForgetSheet() override;
  void StartBody() override;
  void GradeBody() override;
  platform::Label* InstructionLabel() const override { return board_.label3; }

 private:
  void DrawHeaders(int operation, int level);

  HundredBoard board_;
};

}  // namespace drills
