#pragma once
// The board both hundred-square windows stand on: a ten-by-ten grid of multi-line cells under
// ten column headers and beside ten row headers, a corner label, the label beneath the grid, the
// sheet title and five decorative squares. A BoardLayout says how one board differs from the
// other; BuildBoard makes the controls into a window.

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "drills/hundred_square/board_rules.h"
#include "platform/controls.h"
#include "platform/window.h"

namespace drills {

// A control whose size differs from the board's usual 615 x 375 twips.
struct SizeException {
  int row;     // the cell's row (ignored for headers)
  int column;  // the cell's column, or the header's index
  int width;
  int height;
};

// Everything in which one board differs from another.
struct BoardLayout {
  QString title;  // Label6, at (360, 120), white, Mincho 12 pt bold
  int titleWidth = 0;
  int headerTop = 0;  // column headers and corner; row r of cells and row header r stand at
                      // headerTop + 360 * (r + 1)
  std::optional<QColor> cellFace;    // none: the system's window colours
  bool firstCellRedOnWhite = false;  // Text1(0) white with red text at design
  std::vector<SizeException> cellSizes;
  platform::Look columnHeaderLook;
  platform::Look rowHeaderLook;
  platform::Look cornerLook;
  std::vector<SizeException> columnHeaderSizes;  // by column
  std::vector<SizeException> rowHeaderSizes;     // by row
  platform::Twips labelAt;                       // Label3, beneath the grid
  platform::Look labelLook;
};

// The controls of a board while its window is open; all nullptr while it is closed.
struct HundredBoard {
  QWidget* cellLayer = nullptr;              // holds the cells, carrying their font and colours
  BoardOf<platform::MultiLineBox*> cells{};  // Text(r + 1)(c)
  std::array<platform::Label*, kBoardSize> columnHeaders{};  // Label1(0) to Label1(9)
  platform::Label* corner = nullptr;                         // Label1(10)
  std::array<platform::Label*, kBoardSize> rowHeaders{};     // Label2(0) to Label2(9)
  platform::Label* label = nullptr;                          // Label3, beneath the grid
  platform::Label* title = nullptr;                          // Label6
  std::array<platform::Decoration*, 5> squares{};            // Shape5(0) to Shape5(4)

  platform::MultiLineBox* CellBox(int row, int column) const {
    return cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
  }

  // Every cell's text (UTF-8; a line break as CR LF).
  CellTexts Texts() const;
  // Column by column, empties the ten cells of a column and then gives them the text colour.
  void ClearCells(QColor textColour) const;
  // Overwrites every wrong cell with NumberText of its stored answer, in the correction colour.
  void WriteCorrections(const BoardOf<float>& answers, const BoardGrading& grading) const;
};

// Builds the board into the window: cells named "Text1(0)" … "Text10(9)", headers "Label1(c)"
// and "Label2(r)", the corner "Label1(10)", the label "Label3", the title "Label6", squares
// "Shape5(n)". The cells join the focus chain after `tabAfter` (when given), bottom-right cell
// first, leftwards along each row and from the bottom row up, so that the top-left cell is the
// last stop.
HundredBoard BuildBoard(platform::FormWidget* window, const BoardLayout& layout, QWidget* tabAfter);

// The text colour every cell takes at a start: RGB(0, 0, 64).
inline const QColor kCellTextColour = QColor(0, 0, 64);

}  // namespace drills
