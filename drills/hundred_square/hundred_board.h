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
  QString title;  // the sheet title, at (360, 120), white, Mincho 12 pt bold
  int titleWidth = 0;
  int headerTop = 0;  // column headers and corner; row r of cells and row header r stand at
                      // headerTop + 360 * (r + 1)
  std::optional<QColor> cellFace;    // none: the system's window colours
  bool firstCellRedOnWhite = false;  // the top-left cell white with red text at design
  std::vector<SizeException> cellSizes;
  platform::Look columnHeaderLook;
  platform::Look rowHeaderLook;
  platform::Look cornerLook;
  std::vector<SizeException> columnHeaderSizes;  // by column
  std::vector<SizeException> rowHeaderSizes;     // by row
  platform::Twips labelAt;                       // the label beneath the grid
  platform::Look labelLook;
};

// The cells of a board, in one transparent layer over the window, beneath every other control,
// which carries their font and colours. A cell is a one-line box as long as its text is one
// line; its first line break (Enter, a paste, a text written into it) turns it into a
// multi-line box with the same name, place, text, colours, cursor and focus. Either holds at
// most platform::kBoxCharacterLimit characters, a line break counting two. A hundred one-line
// boxes that inherit their looks are made and shown in about a quarter of the time that a
// hundred multi-line boxes with looks of their own take.
class CellLayer final : public QWidget {
 public:
  CellLayer(QWidget* window, const BoardLayout& layout);

  // Cell (row, column): a QLineEdit, or a platform::MultiLineBox once it holds a line break.
  QWidget* Cell(int row, int column) const {
    return cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
  }
  // The widget a cell's mouse events arrive at: the cell, or a multi-line box's viewport.
  static QWidget* MouseTarget(QWidget* cell);
  // The row and column of the cell whose mouse target `target` is; false for any other widget.
  bool CellOf(const QObject* target, int& row, int& column) const;
  // Installs `filter` on every cell's mouse target, also on the boxes that cells turn into.
  void WatchMouse(QObject* filter);
  // The focus order: after `after` (when given) the bottom-right cell, then leftwards along each
  // row and from the bottom row up, so that the top-left cell is the last stop.
  void ChainFocus(QWidget* after);

  // A cell's text (a line break as CR LF), and writing one (the cursor at its start, so that
  // the start of a long text stands in view).
  static QString Text(const QWidget* cell);
  void SetText(int row, int column, const QString& text);

 private:
  void TurnMultiLine(int row, int column);

  BoardOf<QWidget*> cells_{};
  QWidget* focusAfter_ = nullptr;
  std::vector<QObject*> mouseFilters_;
};

// The controls of a board while its window is open; all nullptr while it is closed.
struct HundredBoard {
  CellLayer* cells = nullptr;
  std::array<platform::Label*, kBoardSize> columnHeaders{};
  platform::Label* corner = nullptr;
  std::array<platform::Label*, kBoardSize> rowHeaders{};
  platform::Label* label = nullptr;  // beneath the grid
  platform::Label* title = nullptr;
  std::array<platform::Decoration*, 5> squares{};

  QWidget* CellBox(int row, int column) const { return cells->Cell(row, column); }

  // Every cell's text (UTF-8; a line break as CR LF).
  CellTexts Texts() const;
  // Empties every cell and gives every cell the text colour (red corrections included).
  void ClearCells(QColor textColour) const;
  // Overwrites every wrong cell with NumberText of its stored answer, in the correction colour.
  void WriteCorrections(const BoardOf<float>& answers, const BoardGrading& grading) const;
};

// Builds the board into the window: cells named "Text1(0)" … "Text10(9)", headers "Label1(c)"
// and "Label2(r)", the corner "Label1(10)", the label "Label3", the title "Label6", squares
// "Shape5(n)". The cells join the focus chain after `tabAfter` (when given), bottom-right cell
// first, leftwards along each row and from the bottom row up, so that the top-left cell is the
// last stop.
HundredBoard BuildBoard(platform::WindowWidget* window, const BoardLayout& layout,
                        QWidget* tabAfter);

// The text colour every cell takes at a start.
inline const QColor kCellTextColour(0, 0, 64);

}  // namespace drills
