// The hundred-square game's window: the board, what start and grading write into it, the texts
// of each operation and level, and a reopened window.
#include "drills/hundred_square/hundred_square.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "drills/hundred_square/hundred_board.h"
#include "drills/hundred_square/word_problem_board.h"
#include "platform/controls.h"
#include "platform/random.h"
#include "tests/support/code_points.h"
#include "tests/support/drill_fixture.h"

namespace {

using drills::HundredSquareDrill;
using drills::kBoardSize;
using platform::kBoxCharacterLimit;

// Scripted as a draw, it gives the largest number of a range, while 0 gives the smallest.
constexpr float kTop = 0.99999994f;  // the largest single below 1
// The text colour that a start gives to all cells. Right answers keep it through grading, while
// corrections turn red.
const QColor kStartColour(0, 0, 64);

// The options, by operation.
enum { kAddition, kSubtraction, kMultiplication, kDivision };

// The argument indexes the array directly and must be 0 to 3. The names also become parts of test
// names, where GoogleTest accepts only letters, digits and underscores.
std::string OperationName(int operation) {
  static const char* const names[] = {"Addition", "Subtraction", "Multiplication", "Division"};
  return names[operation];
}

// Lets texts be compared with u"" literals code unit by code unit, so a difference in blanks or in
// full-width signs counts.
std::u16string U16(const QString& s) { return s.toStdU16String(); }

// Works the window through its controls: choose an option and a level, script the draws, press
// start, type into cells, grade, then read the labels and cells back. Cells are looked up afresh
// on each use, because a line break replaces a cell's widget.
class HundredSquareDrillTest : public test_support::DrillFixture<HundredSquareDrill> {
 protected:
  template <typename T = QWidget>
  T* Find(const QString& name) {
    // Gives null when no child has both this name and type T, so asking for a QLineEdit also tests
    // that the cell is still a one-line box.
    return drill().Widget()->findChild<T*>(name);
  }
  // Chooses the operation and the level, scripts the draws and presses start.
  void Start(int operation, int level, const std::vector<float>& script) {
    ChooseOption(operation);
    ChooseLevel(level);
    platform::ScriptRandom(script);
    // The qualified name is needed: the Start with parameters declared here hides the inherited
    // one.
    DrillFixture::Start();
  }
  // The whole draws of a start: ten column numbers, then ten row numbers (by DrawWhole(n, k)).
  void StartWith(int operation, int level, test_support::Draw column, std::vector<int> columns,
                 test_support::Draw row, std::vector<int> rows) {
    // Only n and k of the column and row arguments are used; the number comes from the lists, so
    // callers pass 0 for it. Columns first suits addition, subtraction and multiplication.
    // Division draws in pairs and has to be scripted separately.
    std::vector<test_support::Draw> draws;
    for (int v : columns) draws.push_back({v, column.n, column.k});
    for (int v : rows) draws.push_back({v, row.n, row.k});
    ChooseOption(operation);
    ChooseLevel(level);
    test_support::ScriptDraws(draws);
    DrillFixture::Start();
  }
  // Do not keep this pointer across a line break or a write that may contain one. The cell may
  // then be another widget.
  QWidget* Cell(int row, int column) { return drill().CellBox(row, column); }
  QString CellText(int row, int column) { return platform::BoxText(Cell(row, column)); }
  // Sends key events one by one, so the text passes through the box's own key handling, unlike
  // SetBoxText.
  void TypeKeys(int row, int column, const std::string& text) {
    QTest::keyClicks(Cell(row, column), QString::fromStdString(text));
  }
  QString ColumnHeader(int i) { return drill().ColumnHeaderLabel(i)->text(); }
  QString RowHeader(int k) { return drill().RowHeaderLabel(k)->text(); }
};

// --- the board at design ---

TEST_F(HundredSquareDrillTest, HundredCellsStandInTheirRowsAndColumns) {
  for (int k = 0; k < kBoardSize; ++k) {
    for (int i = 0; i < kBoardSize; ++i) {
      // The row is in the name, counted from 1, and the column is the index, counted from 0: row
      // 4, column 5 is "Text5(5)".
      const QString name = QStringLiteral("Text%1(%2)").arg(k + 1).arg(i);
      // A one-line box until its text gets a line break.
      const auto* cell = Find<QLineEdit>(name);
      ASSERT_EQ(cell, Cell(k, i)) << name.toStdString();
      // The cells are 15 twips larger than their spacing of 600 by 360, so neighbours overlap by
      // that much at their edges.
      EXPECT_EQ(cell->geometry(), platform::ToPixels({1080 + 600 * i, 1800 + 360 * k, 615, 375}))
          << name.toStdString();
      EXPECT_TRUE(cell->text().isEmpty());
      EXPECT_EQ(cell->font().family(), platform::FamilyName(platform::Typeface::Gothic));
      EXPECT_DOUBLE_EQ(cell->font().pointSizeF(), 9.0);
      EXPECT_TRUE(cell->font().bold());
      EXPECT_EQ(cell->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
      // The top left cell alone has colours of its own at design, red on white; the rest use the
      // system colours.
      const bool first = k == 0 && i == 0;
      EXPECT_EQ(platform::TextColour(cell), first ? platform::kRed : platform::kSystemText);
      EXPECT_EQ(platform::FaceColour(cell), first ? platform::kWhite : platform::kSystemWindow);
    }
  }
}

TEST_F(HundredSquareDrillTest, HeadersCornerAndLabelsHaveTheirPlacesAndLooks) {
  struct Expected {
    const char* name;
    platform::Twips at;
    QColor face;
  };
  const QColor green(192, 255, 192), yellow(255, 255, 128);
  // The ends of each header row are checked, which fixes the spacing: 1080 + 9 × 600 = 6480 across
  // and 1800 + 9 × 360 = 5040 down. The corner is the eleventh element of the column header array.
  const Expected labels[] = {
      {"Label1(0)", {1080, 1440, 615, 375}, green},
      {"Label1(9)", {6480, 1440, 615, 375}, green},
      {"Label1(10)", {480, 1440, 615, 375}, green},
      {"Label2(0)", {480, 1800, 615, 375}, yellow},
      {"Label2(9)", {480, 5040, 615, 375}, yellow},
      {"Label3", {1080, 5640, 3600, 1200}, Qt::white},
      {"Label9", {4440, 6960, 1095, 495}, QColor(255, 192, 255)},
      {"Label6", {360, 120, 3615, 255}, Qt::white},
  };
  for (const Expected& e : labels) {
    const auto* label = Find<platform::Label>(QString::fromLatin1(e.name));
    ASSERT_NE(label, nullptr) << e.name;
    EXPECT_EQ(label->geometry(), platform::ToPixels(e.at)) << e.name;
    EXPECT_EQ(platform::FaceColour(label), e.face) << e.name;
    EXPECT_EQ(label->frameShape(), QString(e.name) == "Label6" ? QFrame::NoFrame : QFrame::Box)
        << e.name;
  }
  for (int i = 0; i <= kBoardSize; ++i) {
    // The loop runs one step past the headers so that the corner gets the same checks.
    const platform::Label* header =
        i < kBoardSize ? drill().ColumnHeaderLabel(i) : drill().CornerLabel();
    EXPECT_TRUE(header->text().isEmpty());
    EXPECT_DOUBLE_EQ(header->font().pointSizeF(), 11.25);
    EXPECT_EQ(header->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  }
  const platform::Label* instruction = drill().InstructionLabel();
  EXPECT_EQ(instruction->font().family(), platform::FamilyName(platform::Typeface::Mincho));
  EXPECT_DOUBLE_EQ(instruction->font().pointSizeF(), 12.0);
  EXPECT_TRUE(instruction->wordWrap());
  EXPECT_EQ(U16(drill().TitleLabel()->text()), u"五年生 の 百ますゲーム");

  for (int n = 0; n < 5; ++n) {
    const auto* square = Find<platform::Decoration>(platform::ArrayName("Shape5", n));
    ASSERT_NE(square, nullptr) << n;
    // The squares stand in a zigzag: even ones at 7560, odd ones 240 higher. Square 1 is at 1920,
    // 7320.
    EXPECT_EQ(square->geometry(),
              platform::ToPixels({1680 + 240 * n, n % 2 == 0 ? 7560 : 7320, 255, 255}));
    EXPECT_EQ(square->Colour(), QColor(255, 128, 128));
    EXPECT_EQ(square->ShapeKind(), platform::Decoration::Kind::FilledSquare);
  }
}

TEST_F(HundredSquareDrillTest, TabVisitsTheCellsFromBottomRightToTopLeftAfterTheButtons) {
  // The focusable controls in focus-chain order, starting at the name box.
  QWidget* start = Find(QStringLiteral("Text11(2)"));
  ASSERT_NE(start, nullptr);
  std::vector<QString> chain;
  QWidget* w = start;
  do {
    // The chain also holds widgets that Tab does not stop at, and these are left out.
    if ((w->focusPolicy() & Qt::TabFocus) && drill().Widget()->isAncestorOf(w))
      chain.push_back(w->objectName());
    // Qt's focus chain is a ring, so the walk ends when it is back at the name box. The limit of
    // 1000 names ends the loop if it does not come back.
    w = w->nextInFocusChain();
  } while (w != start && chain.size() < 1000);

  std::vector<QString> cells;
  for (int k = kBoardSize - 1; k >= 0; --k)
    for (int i = kBoardSize - 1; i >= 0; --i)
      cells.push_back(QStringLiteral("Text%1(%2)").arg(k + 1).arg(i));
  // Without a hundred entries the iterator below would point before the start of the chain, so the
  // test must stop here.
  ASSERT_GE(chain.size(), cells.size());
  // The hundred cells close the chain, right after the start button.
  const std::vector<QString> tail(chain.end() - static_cast<std::ptrdiff_t>(cells.size()),
                                  chain.end());
  EXPECT_EQ(tail, cells);
  // The entry just before the last hundred. It ties the cells to the start button, which comparing
  // the tail alone would not do.
  EXPECT_EQ(chain[chain.size() - cells.size() - 1], QStringLiteral("Command1"));

  // Before them: the sheet header (name, day, month), print, level, operation, grade, close.
  const std::vector<QString> frameOrder = {"Text11(2)", "Text11(1)", "Text11(0)",
                                           "Command5",  "Option5",   "Option1",
                                           "Command3",  "Command2",  "Command1"};
  // Names outside the list are passed over, so this tests the order of the nine controls and not
  // that they are adjacent.
  std::vector<QString> seen;
  for (const QString& name : chain)
    if (std::find(frameOrder.begin(), frameOrder.end(), name) != frameOrder.end())
      seen.push_back(name);
  EXPECT_EQ(seen, frameOrder);
}

// The board builder serves other boards too: the same grid with its own looks and sizes.
TEST(HundredBoard, ALayoutChangesOnlyWhatItSays) {
  // Transparent and without a border, unlike the game's green and yellow headers. The checks below
  // look for both.
  const platform::Look header{.font = platform::Gothic(14.25),
                              .face = {},
                              .text = {},
                              .align = Qt::AlignHCenter,
                              .border = false,
                              .autoSize = false,
                              .transparent = true};
  // A size entry gives row, column, width and height, and changes the size of that one box. For
  // headers the first number is 0 and the second is the header's index.
  const drills::BoardLayout layout{
      .title = QStringLiteral("title"),
      .titleWidth = 4935,
      .headerTop = 1200,
      .cellFace = QColor(192, 255, 255),
      .cellSizes = {{1, 4, 615, 405}, {6, 0, 600, 375}},
      .columnHeaderLook = header,
      .rowHeaderLook = header,
      .cornerLook = {.font = platform::Gothic(15.75),
                     .face = {},
                     .text = {},
                     .align = Qt::AlignHCenter,
                     .border = false,
                     .autoSize = false,
                     .transparent = true},
      .columnHeaderSizes = {{0, 3, 735, 375}},
      .rowHeaderSizes = {{0, 7, 615, 495}, {0, 9, 615, 495}},
      .labelAt = {1080, 5400, 4200, 1320},
      .labelLook = {.font = platform::Mincho(9.75),
                    .face = platform::kWhite,
                    .text = platform::kRed,
                    .border = true},
  };

  platform::WindowWidget window(QStringLiteral("Board"), QStringLiteral("Board"), 9075, 8325,
                                QColor(192, 255, 255));
  // The null pointer means that there is no control for the cells to follow in the focus order.
  const drills::HundredBoard board = drills::BuildBoard(&window, layout, nullptr);

  // The first row of cells lies 360 below the header top, 1200 + 360 = 1560, and the last at 1560
  // + 9 × 360 = 4800.
  EXPECT_EQ(board.CellBox(0, 0)->geometry(), platform::ToPixels({1080, 1560, 615, 375}));
  EXPECT_EQ(board.CellBox(9, 9)->geometry(), platform::ToPixels({6480, 4800, 615, 375}));
  EXPECT_EQ(board.CellBox(1, 4)->geometry(), platform::ToPixels({3480, 1920, 615, 405}));
  EXPECT_EQ(board.CellBox(6, 0)->geometry(), platform::ToPixels({1080, 3720, 600, 375}));
  // The mirror of the resized cell at row 1, column 4. It must keep the usual size, which shows
  // that row and column are not swapped.
  EXPECT_EQ(board.CellBox(4, 1)->geometry(), platform::ToPixels({1680, 3000, 615, 375}));
  for (const auto* cell : {board.CellBox(0, 0), board.CellBox(5, 5)}) {
    // Cell 0, 0 is included because the game's board colours it apart; a layout that does not ask
    // for that must not get it.
    EXPECT_EQ(platform::FaceColour(cell), QColor(192, 255, 255));
    EXPECT_EQ(platform::TextColour(cell), platform::kSystemText);
  }
  EXPECT_EQ(board.columnHeaders[3]->geometry(), platform::ToPixels({2880, 1200, 735, 375}));
  // Header 3 is 735 wide, yet header 4 still starts at 1080 + 4 × 600 = 3480. A larger box
  // overlaps its neighbour and does not push it along.
  EXPECT_EQ(board.columnHeaders[4]->geometry(), platform::ToPixels({3480, 1200, 615, 375}));
  EXPECT_EQ(board.rowHeaders[7]->geometry(), platform::ToPixels({480, 4080, 615, 495}));
  EXPECT_EQ(board.rowHeaders[8]->geometry(), platform::ToPixels({480, 4440, 615, 375}));
  EXPECT_EQ(board.corner->geometry(), platform::ToPixels({480, 1200, 615, 375}));
  EXPECT_DOUBLE_EQ(board.corner->font().pointSizeF(), 15.75);
  EXPECT_FALSE(board.columnHeaders[0]->autoFillBackground());
  EXPECT_EQ(board.columnHeaders[0]->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(board.label->geometry(), platform::ToPixels({1080, 5400, 4200, 1320}));
  EXPECT_EQ(platform::TextColour(board.label), platform::kRed);
  EXPECT_EQ(board.title->geometry(), platform::ToPixels({360, 120, 4935, 255}));
  // Without a control to follow, the cells still run bottom-right to top-left.
  QWidget* next = board.CellBox(9, 9)->nextInFocusChain();
  while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  EXPECT_EQ(next, board.CellBox(9, 8));
}

// A cell is a one-line box until its first line break, which turns it into a multi-line box
// that takes its place fully: name, place, text, colours, cursor, focus and tab position.
TEST(HundredBoard, AFirstLineBreakTurnsACellIntoAMultiLineBox) {
  platform::WindowWidget window(QStringLiteral("Board"), QStringLiteral("Board"), 9390, 8445,
                                QColor(192, 255, 255));
  // The cells are told to follow this button in the focus order.
  QPushButton* before = platform::AddButton(&window, QStringLiteral("Command1"),
                                            {7680, 720, 855, 375}, QStringLiteral("start"));
  const drills::BoardLayout layout{.headerTop = 1440};
  const drills::HundredBoard board = drills::BuildBoard(&window, layout, before);
  window.show();
  // A widget reports focus only while its window is active, so the focus checks below depend on
  // this.
  QApplication::setActiveWindow(&window);

  // Focus by Tab leaves the cursor where it was, as in a multi-line box: nothing is selected.
  auto* other = qobject_cast<QLineEdit*>(board.CellBox(2, 2));
  ASSERT_NE(other, nullptr);
  other->setText(QStringLiteral("345"));
  other->setCursorPosition(1);
  // A plain QLineEdit selects its whole text when focus comes by Tab, and the next key would then
  // replace it. The cells must not do that.
  other->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(other->hasSelectedText());
  EXPECT_EQ(other->cursorPosition(), 1);

  QWidget* line = board.CellBox(4, 5);
  // Gives the cell a colour that is not the default, so that the check on the new box proves the
  // colour was carried over.
  platform::SetTextColour(line, platform::kRed);
  line->setFocus();
  QTest::keyClicks(line, QStringLiteral("12"));
  QTest::keyClick(line, Qt::Key_Return);
  // The board has to be asked again, since the variable line still points at the box that was
  // replaced.
  auto* box = qobject_cast<platform::MultiLineBox*>(board.CellBox(4, 5));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->objectName(), QStringLiteral("Text5(5)"));
  EXPECT_EQ(box->geometry(), platform::ToPixels({4080, 3240, 615, 375}));
  EXPECT_EQ(platform::TextColour(box), platform::kRed);
  EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 9.0);
  EXPECT_TRUE(box->hasFocus());
  EXPECT_TRUE(box->isVisible());
  // The old box is hidden at once but deleted later, which is why it can still be asked here.
  EXPECT_FALSE(line->isVisible());
  QTest::keyClicks(box, QStringLiteral("3"));  // typed on, on the new line
  EXPECT_EQ(platform::BoxText(box), QStringLiteral("12\r\n3"));
  // It keeps its place in the focus order.
  const auto nextFocus = [](QWidget* w) {
    // Hidden widgets are skipped because the replaced box may still be in the chain until it is
    // deleted.
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible());
    return w;
  };
  // Tab goes from right to left within a row, so the new box must come after column 6 and before
  // column 4.
  EXPECT_EQ(nextFocus(board.CellBox(4, 6)), box);
  EXPECT_EQ(nextFocus(box), board.CellBox(4, 4));

  // A text with a line break written into a cell turns it too; the old box goes.
  platform::SetBoxText(board.CellBox(0, 0), QStringLiteral("7\r\n8"));
  EXPECT_NE(qobject_cast<platform::MultiLineBox*>(board.CellBox(0, 0)), nullptr);
  EXPECT_EQ(platform::BoxText(board.CellBox(0, 0)), QStringLiteral("7\r\n8"));
  // Boxes given to deleteLater go when their DeferredDelete event is handled. No event loop is
  // running in this test, so the events are delivered by hand before counting.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // A count of 2 would mean that the replaced box was still there under the same name.
  EXPECT_EQ(window.findChildren<QWidget*>(QStringLiteral("Text5(5)")).size(), 1);
}

// --- the box limit ---

// Every kind of box holds at most the limit, whatever road a text comes in by: written, pasted,
// or through the accessibility interface as a screen reader or a switch device writes it. The
// cells of both boards are one-line boxes until their first line break, multi-line boxes after.
TEST_F(HundredSquareDrillTest, EveryKindOfBoxHoldsAtMostTheLimitByEveryRoad) {
  // The board takes a callback, which has nothing to do in this test.
  drills::WordProblemBoard wordProblems([] {});
  wordProblems.Show();
  QWidget other;
  platform::MultiLineBox* multi =
      platform::AddMultiLineBox(&other, QStringLiteral("Text1(0)"), {120, 120, 2000, 375});
  // The windows are shown so that the boxes can take the key strokes of the paste cases.
  other.show();

  struct Kind {
    const char* what;
    bool oneLineOnly;                    // holds a line break as it came, one character
    bool turned;                         // a cell turned into a multi-line box first
    // A function rather than a pointer, because putting a text with line breaks into a one-line
    // cell replaces the widget.
    std::function<QWidget*(int)> boxAt;  // the box for the n-th case, as it stands now
  };
  // Turns a running number into a cell, row by row: 14 is row 1, column 4.
  const auto gameCell = [this](int n) { return Cell(n / kBoardSize, n % kBoardSize); };
  const auto wordProblemCell = [&wordProblems](int n) {
    return wordProblems.CellBox(n / kBoardSize, n % kBoardSize);
  };
  // Three texts by five roads make 15 cases for each kind. One-line cells use numbers 0 to 14 and
  // turned ones 50 to 64, so a one-line case does not meet a cell that an earlier case has turned.
  const Kind kinds[] = {
      {"one-line box (the name box)", true, false, [this](int) { return Control("Text11", 2); }},
      {"multi-line box", false, false, [multi](int) { return multi; }},
      {"one-line cell", false, false, gameCell},
      {"multi-line cell", false, true, [&](int n) { return gameCell(n + 50); }},
      {"word-problem one-line cell", false, false, wordProblemCell},
      {"word-problem multi-line cell", false, true, [&](int n) { return wordProblemCell(n + 50); }},
  };

  struct Road {
    const char* what;
    std::function<void(QWidget*, const QString&)> put;  // into the box, which holds "xy"
  };
  const auto accessible = [](QWidget* box) { return QAccessible::queryAccessibleInterface(box); };
  const Road roads[] = {
      {"written", [](QWidget* box, const QString& text) { platform::SetBoxText(box, text); }},
      {"pasted over the whole text",
       [](QWidget* box, const QString& text) {
         // Selects the whole text before pasting, so "xy" is replaced and the full limit is free
         // for the new text.
         QGuiApplication::clipboard()->setText(text);
         QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
       }},
      {"accessible value",
       [&](QWidget* box, const QString& text) {
         accessible(box)->setText(QAccessible::Value, text);
       }},
      {"accessible replacement",
       [&](QWidget* box, const QString& text) {
         // The range 0 to 2 is the whole of "xy", so this too must end with the new text alone.
         accessible(box)->editableTextInterface()->replaceText(0, 2, text);
       }},
      {"accessible insertion into the emptied box",
       [&](QWidget* box, const QString& text) {
         // The insertion follows a deletion, so the box is empty and the road is tested without a
         // selection or a range to replace.
         accessible(box)->editableTextInterface()->deleteText(0, 2);
         accessible(box)->editableTextInterface()->insertText(0, text);
       }},
  };

  QString digits;
  for (int i = 0; digits.size() < 40000; ++i) digits += QString::number(i % 10);
  // Each text is longer than the limit of 32767: 40000 digits, 13334 × 3 = 40002 characters, and
  // 20000 × 2 = 40000, which grow to 60000 once each break counts two.
  const QString texts[] = {digits, QStringLiteral("1\r\n").repeated(13334),
                           QStringLiteral("1\n").repeated(20000)};

  for (const Kind& kind : kinds) {
    int n = 0;
    for (const QString& text : texts) {
      // What a multi-line box holds: its line breaks CR LF, each counting two.
      QString multiLine = text;
      multiLine.replace(QRegularExpression(QStringLiteral("\r?\n")), QStringLiteral("\r\n"));
      // The breaks are converted before the cut, since the limit counts CR LF as two. For lines of
      // "1" the cut falls after 10922 × 3 = 32766 characters and one more "1". The name box keeps
      // its breaks as they came and is cut without conversion.
      const QString expected = (kind.oneLineOnly ? text : multiLine).left(kBoxCharacterLimit);
      for (const Road& road : roads) {
        SCOPED_TRACE(std::string(kind.what) + ", " + road.what + ", text " +
                     text.left(3).toStdString());
        // A text with a line break turns the cell. The "xy" written next has none, and the box
        // must still be multi-line.
        if (kind.turned) platform::SetBoxText(kind.boxAt(n), QStringLiteral("1\r\n2"));
        platform::SetBoxText(kind.boxAt(n), QStringLiteral("xy"));
        road.put(kind.boxAt(n), text);
        // The box is fetched again, because the road may just have replaced it.
        EXPECT_EQ(platform::BoxText(kind.boxAt(n)), expected);
        ++n;
      }
    }
  }
  QGuiApplication::clipboard()->clear();
}

// A line break costs a multi-line box two characters: a one-line cell takes Enter only with
// room for both, and of lines that come in, the end of what came in is cut, never the text the
// cell held already.
TEST_F(HundredSquareDrillTest, ALineBreakInACellNeverCutsWhatItAlreadyHeld) {
  // One character below the limit, which leaves too little room for a line break.
  const QString eights(kBoxCharacterLimit - 1, QLatin1Char('8'));
  const auto enter = [](QWidget* cell) { QTest::keyClick(cell, Qt::Key_Return); };
  struct Case {
    const char* what;
    QString before;  // the one-line text, the cursor at its end or start
    bool atStart;
    std::function<void(QWidget*)> act;
    QString after;
    bool turns;  // into a multi-line box
  };
  // With 32766 characters Enter does nothing and the cell stays a one-line box. With 32765 the
  // break fills the limit exactly and the cell turns.
  const Case cases[] = {
      {"Enter with room for one", eights, false, enter, eights, false},
      {"Enter with room for two", eights.left(kBoxCharacterLimit - 2), false, enter,
       eights.left(kBoxCharacterLimit - 2) + QStringLiteral("\r\n"), true},
      // Of 32 765 characters of room, 10 921 lines of "1" and CR LF and one more "1" fit.
      {"lines pasted before the text", QStringLiteral("ab"), true,
       [](QWidget* cell) {
         // 10921 × 3 + 1 = 32764 of the 32765 free places are used. The last stays empty, since
         // half a line break may not go in, and "ab" survives whole at the end.
         QGuiApplication::clipboard()->setText(QStringLiteral("1\n").repeated(20000));
         QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
         QGuiApplication::clipboard()->clear();
       },
       QStringLiteral("1\r\n").repeated(10921) + QStringLiteral("1ab"), true},
  };
  int column = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* line = qobject_cast<QLineEdit*>(Cell(1, column));
    ASSERT_NE(line, nullptr);
    // Set directly, as typing some 32000 keys would take long and is not what is tested.
    line->setText(c.before);
    line->setCursorPosition(c.atStart ? 0 : static_cast<int>(c.before.size()));
    c.act(line);
    EXPECT_EQ(CellText(1, column), c.after);
    // The cast gives null once the cell has become a multi-line box.
    EXPECT_EQ(qobject_cast<QLineEdit*>(Cell(1, column)) == nullptr, c.turns);
    // Each case gets a fresh cell of row 1, so it starts from a one-line box whatever the case
    // before did.
    ++column;
  }
}

// --- start ---

// Every operation and level: the corner's sign, the instruction, and both ends of each range
// in the headers.
struct StartCase {
  int operation;
  int level;
  // Only the pointers are kept, so the texts must outlive the cases; string literals and the
  // arrays below do.
  const char16_t* corner;
  const char16_t* instruction;
  // In division the column fields are products of factor and row number, for example 98 × 49 =
  // 4802 at level 3.
  int smallestColumn, smallestRow, largestColumn, largestRow;
};

// Gives names such as "AdditionLevel1". GoogleTest needs each one to be unique within the suite,
// and operation with level is.
std::string CaseName(const StartCase& c) {
  return OperationName(c.operation) + "Level" + std::to_string(c.level);
}
// GoogleTest finds this by the argument's type. Without it a failure would show the bytes of the
// struct.
void PrintTo(const StartCase& c, std::ostream* os) { *os << CaseName(c); }

class HundredSquareStarts : public HundredSquareDrillTest,
                            public ::testing::WithParamInterface<StartCase> {};

TEST_P(HundredSquareStarts, StartWritesSignInstructionAndHeaders) {
  const StartCase& c = GetParam();
  // Both starts run in the same window, so the second also shows that a start overwrites the
  // headers of the one before.
  for (const float r : {0.0f, kTop}) {
    Start(c.operation, c.level, std::vector<float>(20, r));
    EXPECT_EQ(U16(drill().CornerLabel()->text()), c.corner);
    EXPECT_EQ(U16(drill().InstructionLabel()->text()), c.instruction);
    const int column = r == 0.0f ? c.smallestColumn : c.largestColumn;
    const int row = r == 0.0f ? c.smallestRow : c.largestRow;
    for (int i = 0; i < kBoardSize; ++i) {
      EXPECT_EQ(ColumnHeader(i), QString::number(column)) << i;
      EXPECT_EQ(RowHeader(i), QString::number(row)) << i;
    }
  }
}

const char16_t kAdd[] = u"みどり色のカズと き色のカズを たしてください。";
const char16_t kSubtract[] = u"みどりのカズからき色のカズを ひいてください。";
const char16_t kMultiply[] = u"みどり色のカズと き色のカズを かけてください。";
// The three division texts differ in their blanks (U+3000 is the ideographic blank).
const char16_t kDivide1[] = u" わり算、  答えだけ\u3000あまりはいらない！\u3000";
// This text opens with two blanks, the level 1 text with one and the level 3 text with three. The
// comparison is exact, so trimming or tidying them would fail the test.
const char16_t kDivide2[] = u"  わり算、  答えだけ\u3000あまりはいらない！";
const char16_t kDivide3[] = u"   わり算、答えだけ\u3000あまりはいらない！";

// The first number is the operation in the order of the enum above. Addition and subtraction show
// the full-width signs U+FF0B and U+FF0D, not the ASCII ones.
INSTANTIATE_TEST_SUITE_P(EveryOperationAndLevel, HundredSquareStarts,
                         ::testing::Values(StartCase{0, 1, u"\uFF0B", kAdd, 1, 1, 199, 99},
                                           StartCase{0, 2, u"\uFF0B", kAdd, 101, 101, 499, 499},
                                           StartCase{0, 3, u"\uFF0B", kAdd, 101, 101, 999, 999},
                                           StartCase{1, 1, u"\uFF0D", kSubtract, 101, 1, 399, 99},
                                           StartCase{1, 2, u"\uFF0D", kSubtract, 301, 1, 599, 249},
                                           StartCase{1, 3, u"\uFF0D", kSubtract, 501, 1, 999, 499},
                                           StartCase{2, 1, u"\u00D7", kMultiply, 1, 1, 99, 9},
                                           StartCase{2, 2, u"\u00D7", kMultiply, 1, 1, 99, 99},
                                           StartCase{2, 3, u"\u00D7", kMultiply, 1, 1, 399, 249},
                                           StartCase{3, 1, u"\u00F7", kDivide1, 22, 2, 171, 9},
                                           StartCase{3, 2, u"\u00F7", kDivide2, 40, 2, 722, 19},
                                           StartCase{3, 3, u"\u00F7", kDivide3, 50, 1, 4802, 49}),
                         [](const auto& test) { return CaseName(test.param); });

TEST_F(HundredSquareDrillTest, EachHeaderShowsItsOwnNumber) {
  // Columns show 1 to 10 and rows 11 to 20. With no number in common, headers that were swapped or
  // shifted would be noticed.
  StartWith(kAddition, 1, {0, 199, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 99, 1},
            {11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
  for (int i = 0; i < kBoardSize; ++i) {
    EXPECT_EQ(ColumnHeader(i), QString::number(i + 1));
    EXPECT_EQ(RowHeader(i), QString::number(i + 11));
  }
  // In division each column header shows its factor times the row number of its index.
  ChooseOption(kDivision);
  // Factor and row number alternate, each with its own range: factors 11 to 19 from {9, 11}, row
  // numbers 2 to 9 from {8, 2}.
  test_support::ScriptDraws({{19, 9, 11}, {9, 8, 2},   {11, 9, 11}, {2, 8, 2},   {12, 9, 11},
                             {3, 8, 2},   {13, 9, 11}, {4, 8, 2},   {14, 9, 11}, {5, 8, 2},
                             {15, 9, 11}, {6, 8, 2},   {16, 9, 11}, {7, 8, 2},   {17, 9, 11},
                             {8, 8, 2},   {18, 9, 11}, {9, 8, 2},   {19, 9, 11}, {2, 8, 2}});
  // Presses start without choosing a level, so level 1 from the first start still applies, and the
  // scripted ranges belong to it.
  DrillFixture::Start();
  EXPECT_EQ(ColumnHeader(0), QStringLiteral("171"));
  EXPECT_EQ(RowHeader(0), QStringLiteral("9"));
  // The last pair is 19 and 2, so the header shows 38 and not the factor.
  EXPECT_EQ(ColumnHeader(9), QStringLiteral("38"));
  EXPECT_EQ(RowHeader(9), QStringLiteral("2"));
  Grade();
  EXPECT_EQ(CellText(1, 0), QStringLiteral("85"));  // 171 by 2, the remainder dropped
  EXPECT_EQ(CellText(0, 0), QStringLiteral("19"));  // the diagonal gives the factor
}

TEST_F(HundredSquareDrillTest, StartEmptiesAndRecoloursEveryCell) {
  // A draw of 0.5 gives column 50 and row 5, so the right value is 250 and the "1" typed below is
  // wrong.
  Start(kMultiplication, 1, std::vector<float>(20, 0.5f));
  TypeKeys(0, 1, "1");
  Grade();
  // The cell must be red and a score must be showing, or the second start would have nothing to
  // undo.
  ASSERT_EQ(platform::TextColour(Cell(0, 1)), platform::kRed);
  ASSERT_FALSE(ScoreText().isEmpty());

  Start(kAddition, 2, std::vector<float>(20, 0.5f));
  for (int k = 0; k < kBoardSize; ++k) {
    for (int i = 0; i < kBoardSize; ++i) {
      EXPECT_TRUE(CellText(k, i).isEmpty());
      EXPECT_EQ(platform::TextColour(Cell(k, i)), kStartColour);
      // The right values of the last grading must go as well, not just what the cells show.
      EXPECT_EQ(
          drill().Sheet().CorrectAnswers[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)],
          0.0f);
    }
  }
  EXPECT_TRUE(ScoreText().isEmpty());
}

// --- grading ---

TEST_F(HundredSquareDrillTest, RightCellsStayAndWrongOnesAreOverwrittenInRed) {
  // Every column number 12, row 0's number 1: the first row's right value is 12 everywhere.
  StartWith(kMultiplication, 1, {0, 99, 1}, std::vector<int>(10, 12), {0, 9, 1},
            {1, 2, 3, 4, 5, 6, 7, 8, 9, 2});
  struct Entry {
    const char* text;
    bool right;
  };
  const Entry entries[kBoardSize] = {{"12", true},  {"12.0", true},  {" 12", true}, {"  12 ", true},
                                     {"+12", true}, {"12.5", false}, {"", false},   {" ", false},
                                     {"13", false}, {"1 2", true}};
  for (int i = 0; i < kBoardSize; ++i) TypeKeys(0, i, entries[i].text);
  Grade();
  int right = 0;
  for (int i = 0; i < kBoardSize; ++i) {
    if (entries[i].right) {
      ++right;
      // A right answer is left as the pupil spelled it, with its blanks, sign or ".0", and is not
      // rewritten as 12.
      EXPECT_EQ(CellText(0, i), QString::fromLatin1(entries[i].text)) << i;
      EXPECT_EQ(platform::TextColour(Cell(0, i)), kStartColour) << i;
    } else {
      EXPECT_EQ(CellText(0, i), QStringLiteral("12")) << i;
      EXPECT_EQ(platform::TextColour(Cell(0, i)), platform::kRed) << i;
    }
  }
  EXPECT_EQ(drill().Score, right);
  // A cell outside the typed row: it was left blank, so grading wrote 12 × 2 = 24 into it.
  EXPECT_EQ(CellText(9, 3), QStringLiteral("24"));
  EXPECT_EQ(U16(ScoreText()), QString::number(right).toStdU16String() + u"  てん ");

  // The corrections now stand in the cells: a second grading scores them all.
  Grade();
  // This also shows that the corrections are written in a form that the grader itself reads as
  // right.
  EXPECT_EQ(U16(ScoreText()), u"100  てん ");
}

TEST_F(HundredSquareDrillTest, ACorrectionOverALongEntryStandsInView) {
  Start(kMultiplication, 1, std::vector<float>(20, 0.0f));  // every right value 1
  // Sixty digits are wider than the cell, so typing them scrolls the view to the end. A correction
  // written without resetting that could stand out of sight.
  TypeKeys(2, 2, std::string(60, '7'));
  // The first Return replaces the one-line box, so the cell is looked up again for the second. The
  // "5" then lands on the third line, below the first.
  QTest::keyClick(Cell(3, 3), Qt::Key_Return);
  QTest::keyClick(Cell(3, 3), Qt::Key_Return);
  TypeKeys(3, 3, "5");
  Grade();
  // The one-line cell shows the start of its text, the multi-line one its first line.
  auto* line = qobject_cast<QLineEdit*>(Cell(2, 2));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(), QStringLiteral("1"));
  // A one-line box scrolls to keep its cursor in view, so a cursor at 0 means that the start of
  // the text is shown.
  EXPECT_EQ(line->cursorPosition(), 0);
  auto* box = qobject_cast<QPlainTextEdit*>(Cell(3, 3));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->toPlainText(), QStringLiteral("1"));
  EXPECT_EQ(box->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(box->verticalScrollBar()->value(), 0);
}

TEST_F(HundredSquareDrillTest, GradingAppliesTheOperationSelectedNow) {
  Start(kAddition, 3, std::vector<float>(20, kTop));  // 999 and 999
  // Changed after the start and without a new one, so the headers still hold 999 and 999 while
  // grading multiplies them.
  ChooseOption(kMultiplication);
  TypeKeys(2, 2, "998001");
  TypeKeys(3, 3, "1998");
  Grade();
  EXPECT_EQ(drill().Score, 1);
  // The sum 1998 would have been right for the sheet as drawn, yet it is replaced by 999 × 999.
  EXPECT_EQ(CellText(3, 3), QStringLiteral("998001"));
  EXPECT_EQ(U16(drill().CornerLabel()->text()), u"\uFF0B");  // the start's sign stays
  EXPECT_EQ(U16(drill().InstructionLabel()->text()), kAdd);
}

// Grading before the first start, when every header number is 0.
struct UnstartedCase {
  int operation;
  int score;
  // True where an untouched cell counts as wrong, so that grading writes the right value 0 into
  // it.
  bool zerosWritten;
};

void PrintTo(const UnstartedCase& c, std::ostream* os) { *os << OperationName(c.operation); }

class HundredSquareUnstarted : public HundredSquareDrillTest,
                               public ::testing::WithParamInterface<UnstartedCase> {};

TEST_P(HundredSquareUnstarted, EveryRightValueIsZero) {
  const UnstartedCase& c = GetParam();
  // There is no start here, so the cells still have their design look when they are graded.
  ChooseOption(c.operation);
  Grade();
  EXPECT_EQ(drill().Score, c.score);
  EXPECT_EQ(ScoreText(), QString::number(c.score) + QStringLiteral("  てん "));
  for (int k = 0; k < kBoardSize; ++k) {
    for (int i = 0; i < kBoardSize; ++i) {
      EXPECT_EQ(CellText(k, i), c.zerosWritten ? QStringLiteral("0") : QString());
    }
  }
  // Where nothing is written, the first cell keeps its design colours.
  EXPECT_EQ(platform::TextColour(Cell(0, 0)), platform::kRed);
}

// An untouched cell is wrong for a sum or difference, which gives 0 points and a board of zeros.
// For a product or quotient it is right, which gives 100 points and leaves the board blank.
INSTANTIATE_TEST_SUITE_P(EveryOperation, HundredSquareUnstarted,
                         ::testing::Values(UnstartedCase{kAddition, 0, true},
                                           UnstartedCase{kSubtraction, 0, true},
                                           UnstartedCase{kMultiplication, 100, false},
                                           UnstartedCase{kDivision, 100, false}),
                         [](const auto& test) { return OperationName(test.param.operation); });

TEST_F(HundredSquareDrillTest, BeforeAnyStartAZeroOrABlankIsARightSum) {
  TypeKeys(3, 3, "0");
  // A blank typed by the pupil is not the same as an untouched cell: it reads as 0 and is right,
  // and so is the word below.
  TypeKeys(4, 4, " ");
  TypeKeys(5, 5, "abc");
  Grade();
  EXPECT_EQ(drill().Score, 3);
  // Being right, the cell keeps its blank, while the untouched cell at 6, 6 gets a written 0.
  EXPECT_EQ(CellText(4, 4), QStringLiteral(" "));
  EXPECT_EQ(CellText(6, 6), QStringLiteral("0"));
}

TEST_F(HundredSquareDrillTest, AReopenedWindowGradesItsBlankCellsAgainstTheLastHeaders) {
  StartWith(kAddition, 1, {0, 199, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 99, 1},
            {10, 20, 30, 40, 50, 60, 70, 80, 90, 99});
  Reopen();
  // The labels and cells come back blank, but the drawn numbers remain and grading still uses
  // them: 1 + 10 = 11 in the first cell and 10 + 99 = 109 in the last.
  EXPECT_TRUE(ColumnHeader(0).isEmpty());
  EXPECT_TRUE(drill().CornerLabel()->text().isEmpty());
  EXPECT_TRUE(CellText(0, 0).isEmpty());
  Grade();
  EXPECT_EQ(drill().Score, 0);
  EXPECT_EQ(CellText(0, 0), QStringLiteral("11"));
  EXPECT_EQ(CellText(9, 9), QStringLiteral("109"));
}

TEST_F(HundredSquareDrillTest, APupilWhoTypesEveryRightValueGetsFullMarks) {
  ChooseOption(kMultiplication);
  ChooseLevel(3);
  // A fixed seed in place of a script: the sheet is an ordinary mixed one, yet the same on every
  // run.
  platform::ReseedRandom(23);
  DrillFixture::Start();
  for (int k = 0; k < kBoardSize; ++k) {
    for (int i = 0; i < kBoardSize; ++i) {
      // Worked out from the header texts that the pupil sees, not from the sheet's own numbers, so
      // a header showing a wrong number would cost marks. The largest product is 399 × 249 =
      // 99351.
      const long long product = ColumnHeader(i).toLongLong() * RowHeader(k).toLongLong();
      TypeKeys(k, i, std::to_string(product));
    }
  }
  Grade();
  EXPECT_EQ(U16(ScoreText()), u"100  てん ");
  // The last cell still has the start colour, so grading did not mark a right answer as a
  // correction.
  EXPECT_EQ(platform::TextColour(Cell(9, 9)), kStartColour);
}

}  // namespace
