#include "drills/hundred_square/hundred_board.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTextCursor>
#include <algorithm>
#include <ranges>

#include "drills/common/box_names.h"
#include "drills/common/numbers.h"
#include "platform/look.h"
#include "platform/style.h"

namespace drills {
namespace {

using platform::Gothic;
using platform::Mincho;
using platform::Twips;

// Neighbouring cells and headers overlap by 15 twips, so that they share their border lines.
constexpr int kLeft = 1080;       // column 0 of the cells
constexpr int kHeaderLeft = 480;  // the row headers and the corner
constexpr int kStepAcross = 600;
constexpr int kStepDown = 360;
constexpr int kCellWidth = 615;
constexpr int kCellHeight = 375;

Twips Sized(Twips at, const std::vector<SizeException>& sizes, int row, int column,
            bool byColumnOnly) {
  for (const SizeException& s : sizes) {
    if (s.column == column && (byColumnOnly || s.row == row)) {
      at.width = s.width;
      at.height = s.height;
    }
  }
  return at;
}

const QColor kSquarePink(255, 128, 128);

// The sheet title at the top left.
const platform::Look kTitleLook{.font = Mincho(12), .face = platform::kWhite, .text = {}};

// Recolouring a box changes its palette and repaints it: a box that has the colour already is
// left as it is.
void SetTextColourIfNew(QWidget* box, QColor colour) {
  if (platform::TextColour(box) != colour) platform::SetTextColour(box, colour);
}

bool HasLineBreak(const QString& text) {
  return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// The one-line cells draw the square frame of a multi-line box, so that neighbouring cells
// share their border lines as a grid (the program's one-line boxes have rounded corners).
// Everything else they draw in the program's style.
class SquareFrameStyle final : public QProxyStyle {
 public:
  SquareFrameStyle() : QProxyStyle(new platform::ProgramStyle) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_PanelLineEdit) {
      painter->fillRect(option->rect, option->palette.base());
      QProxyStyle::drawPrimitive(PE_Frame, option, painter, widget);
      return;
    }
    if (element == PE_FrameLineEdit) element = PE_Frame;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
};

// One style for every cell of every board, made with the first board.
QStyle* SquareFrames() {
  static QPointer<SquareFrameStyle> style;
  if (!style) {
    style = new SquareFrameStyle;
    style->setParent(qApp);
  }
  return style;
}

// A cell while its text is one line. Enter makes a line break, as in the multi-line box the
// cell then turns into; focus by Tab leaves the cursor where it was (a one-line box would
// select all its text), as a multi-line box does. It holds at most the limit of every box.
class LineCell final : public QLineEdit {
 public:
  explicit LineCell(QWidget* parent) : QLineEdit(parent) {
    setStyle(SquareFrames());
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setMaxLength(platform::kBoxCharacterLimit);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !isReadOnly()) {
      // The line break costs two characters of the limit, as CR LF in the multi-line box: a
      // cell without room for both takes no Enter, as a full multi-line box takes none.
      const qsizetype length = text().size() - selectedText().size();
      if (length + 2 <= platform::kBoxCharacterLimit) insert(QStringLiteral("\n"));
      return;
    }
    QLineEdit::keyPressEvent(event);
  }
  void focusInEvent(QFocusEvent* event) override {
    const int cursor = cursorPosition();
    const bool selected = hasSelectedText();
    QLineEdit::focusInEvent(event);
    if (!selected && hasSelectedText()) setCursorPosition(cursor);
  }
};

}  // namespace

// --- the cell layer ---

CellLayer::CellLayer(QWidget* window, const BoardLayout& layout) : QWidget(window) {
  setGeometry(window->rect());
  setFont(platform::MakeFont(Gothic(9)));
  // The cells inherit their face and text colours from the layer.
  platform::SetFaceColour(this, layout.cellFace.value_or(platform::kSystemWindow));
  platform::SetTextColour(this, platform::kSystemText);
  lower();
  const int cellTop = layout.headerTop + kStepDown;
  for (int r = 0; r < kBoardSize; ++r) {
    const QByteArray rowName = QByteArray("Text") + QByteArray::number(r + 1);
    for (int c = 0; c < kBoardSize; ++c) {
      const Twips at =
          Sized({kLeft + kStepAcross * c, cellTop + kStepDown * r, kCellWidth, kCellHeight},
                layout.cellSizes, r, c, false);
      auto* cell = new LineCell(this);
      cell->setObjectName(platform::ArrayName(rowName.constData(), c));
      cell->setAccessibleName(CellName(r, c));
      cell->setGeometry(platform::ToPixels(at));
      connect(cell, &QLineEdit::textChanged, this, [this, r, c](const QString& text) {
        if (HasLineBreak(text)) TurnMultiLine(r, c);
      });
      cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = cell;
    }
  }
  if (layout.firstCellRedOnWhite) {
    platform::SetFaceColour(Cell(0, 0), platform::kWhite);
    platform::SetTextColour(Cell(0, 0), platform::kRed);
  }
}

QWidget* CellLayer::MouseTarget(QWidget* cell) {
  if (auto* box = qobject_cast<QPlainTextEdit*>(cell)) return box->viewport();
  return cell;
}

bool CellLayer::CellOf(const QObject* target, int& row, int& column) const {
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      if (MouseTarget(Cell(r, c)) == target) {
        row = r;
        column = c;
        return true;
      }
    }
  }
  return false;
}

void CellLayer::WatchMouse(QObject* filter) {
  mouseFilters_.push_back(filter);
  for (QWidget* cell : cells_ | std::views::join) MouseTarget(cell)->installEventFilter(filter);
}

void CellLayer::ChainFocus(QWidget* after) {
  focusAfter_ = after;
  QWidget* previous = after;
  for (int r = kBoardSize - 1; r >= 0; --r) {
    for (int c = kBoardSize - 1; c >= 0; --c) {
      QWidget* cell = Cell(r, c);
      if (previous) QWidget::setTabOrder(previous, cell);
      previous = cell;
    }
  }
}

QString CellLayer::Text(const QWidget* cell) { return platform::BoxText(cell); }

void CellLayer::SetText(int row, int column, const QString& text) {
  QWidget* cell = Cell(row, column);
  if (auto* line = qobject_cast<QLineEdit*>(cell)) {
    line->setText(text);  // a line break turns the cell into a multi-line box
    if (qobject_cast<QLineEdit*>(Cell(row, column))) line->setCursorPosition(0);
    return;
  }
  // The box writes straight into its document: through the edit widget's own setPlainText a
  // hundred cells take about twice as long. The centring lives in the document and stays.
  static_cast<platform::MultiLineBox*>(cell)->SetText(text);
}

void CellLayer::TurnMultiLine(int row, int column) {
  auto* line = static_cast<QLineEdit*>(Cell(row, column));
  auto* box = new platform::MultiLineBox(this);
  box->setObjectName(line->objectName());
  box->setAccessibleName(line->accessibleName());
  box->setGeometry(line->geometry());
  box->SetAlignment(Qt::AlignHCenter);
  if (line->testAttribute(Qt::WA_SetPalette)) box->setPalette(line->palette());
  // The line breaks came in last, ending at the cursor; each costs the multi-line box two
  // characters of the limit where the one-line box counted one, so the end of what came in is
  // cut to make the whole text fit.
  QString text = line->text();
  const platform::TextSpan cut = platform::Overflow(text, line->cursorPosition());
  text.remove(cut.from, cut.to - cut.from);
  QString before = text.left(std::min<qsizetype>(line->cursorPosition(), cut.from));
  before.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  box->SetText(text);
  QTextCursor cursor = box->textCursor();
  cursor.setPosition(static_cast<int>(before.size()));
  box->setTextCursor(cursor);

  cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = box;
  for (QObject* filter : mouseFilters_) box->viewport()->installEventFilter(filter);
  ChainFocus(focusAfter_);
  box->show();
  if (line->hasFocus()) box->setFocus(Qt::OtherFocusReason);
  line->hide();
  line->disconnect(this);
  line->deleteLater();  // it may be in the middle of handling the key that made the break
}

// --- the board ---

HundredBoard BuildBoard(platform::WindowWidget* window, const BoardLayout& layout,
                        QWidget* tabAfter) {
  HundredBoard board;
  const int cellTop = layout.headerTop + kStepDown;

  board.title = platform::AddLabel(window, QStringLiteral("Label6"),
                                   {360, 120, layout.titleWidth, 255}, layout.title, kTitleLook);

  for (int c = 0; c < kBoardSize; ++c) {
    const Twips at = Sized({kLeft + kStepAcross * c, layout.headerTop, kCellWidth, kCellHeight},
                           layout.columnHeaderSizes, 0, c, true);
    board.columnHeaders[static_cast<std::size_t>(c)] = platform::AddLabel(
        window, platform::ArrayName("Label1", c), at, {}, layout.columnHeaderLook);
  }
  board.corner = platform::AddLabel(window, platform::ArrayName("Label1", kBoardSize),
                                    {kHeaderLeft, layout.headerTop, kCellWidth, kCellHeight}, {},
                                    layout.cornerLook);
  for (int r = 0; r < kBoardSize; ++r) {
    const Twips at = Sized({kHeaderLeft, cellTop + kStepDown * r, kCellWidth, kCellHeight},
                           layout.rowHeaderSizes, 0, r, true);
    board.rowHeaders[static_cast<std::size_t>(r)] =
        platform::AddLabel(window, platform::ArrayName("Label2", r), at, {}, layout.rowHeaderLook);
  }

  board.cells = new CellLayer(window, layout);

  board.label =
      platform::AddLabel(window, QStringLiteral("Label3"), layout.labelAt, {}, layout.labelLook);

  for (int n = 0; n < 5; ++n) {
    board.squares[static_cast<std::size_t>(n)] =
        platform::AddShape(window, platform::ArrayName("Shape5", n),
                           {1680 + 240 * n, n % 2 == 0 ? 7560 : 7320, 255, 255},
                           platform::Decoration::Kind::FilledSquare, kSquarePink);
  }

  board.cells->ChainFocus(tabAfter);
  return board;
}

CellTexts HundredBoard::Texts() const {
  CellTexts texts;
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      texts[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
          CellLayer::Text(CellBox(r, c)).toStdString();
    }
  }
  return texts;
}

void HundredBoard::ClearCells(QColor textColour) const {
  for (int c = 0; c < kBoardSize; ++c) {
    for (int r = 0; r < kBoardSize; ++r) {
      if (!CellLayer::Text(CellBox(r, c)).isEmpty()) cells->SetText(r, c, {});
    }
  }
  // Every cell takes the colour from the layer: the layer gets it, and a cell with a colour of
  // its own (a red correction, the game's first cell) gives its own up. The game's first cell
  // keeps a white face so: the system's window colour, which the layer gives.
  SetTextColourIfNew(cells, textColour);
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      QWidget* cell = CellBox(r, c);
      if (cell->testAttribute(Qt::WA_SetPalette)) cell->setPalette(QPalette());
    }
  }
}

void HundredBoard::WriteCorrections(const BoardOf<float>& answers,
                                    const BoardGrading& grading) const {
  for (int c = 0; c < kBoardSize; ++c) {
    for (int r = 0; r < kBoardSize; ++r) {
      const auto row = static_cast<std::size_t>(r);
      const auto column = static_cast<std::size_t>(c);
      if (grading.right[row][column]) continue;
      cells->SetText(r, c, QString::fromStdString(NumberText(answers[row][column])));
      SetTextColourIfNew(CellBox(r, c), platform::kCorrectionColour);
    }
  }
}

}  // namespace drills
