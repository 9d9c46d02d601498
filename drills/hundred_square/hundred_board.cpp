#include "drills/hundred_square/hundred_board.h"

#include <QPalette>
#include <QTextDocument>
#include <ranges>

#include "drills/common/numbers.h"

namespace drills {
namespace {

using platform::Gothic;
using platform::Look;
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

// A cell's text is written straight into its document: a hundred cells written through the
// edit widget's own setPlainText take about twice as long, enough to make a grading of the
// whole board cost most of a frame. The centring lives in the document and stays. A cell holds
// one line here, so there is no line break to convert.
void SetCellText(platform::MultiLineBox* cell, const QString& text) {
  cell->document()->setPlainText(text);
}

// Recolouring a box changes its palette and repaints it: a box that has the colour already is
// left as it is.
void SetCellColour(platform::MultiLineBox* cell, QColor colour) {
  if (platform::TextColour(cell) != colour) platform::SetTextColour(cell, colour);
}

// A text box's face and text colours, on the widget or on the layer its cells inherit them from.
void SetColours(QWidget* w, QColor face, QColor text) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::Base, face);
  palette.setColor(QPalette::Window, face);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::WindowText, text);
  w->setPalette(palette);
}

}  // namespace

HundredBoard BuildBoard(platform::FormWidget* window, const BoardLayout& layout,
                        QWidget* tabAfter) {
  HundredBoard board;
  const int cellTop = layout.headerTop + kStepDown;

  board.title =
      platform::AddLabel(window, QStringLiteral("Label6"), {360, 120, layout.titleWidth, 255},
                         layout.title, {.font = Mincho(12), .face = platform::kWhite, .text = {}});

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

  // The cells stand in one transparent layer over the whole window, beneath every other
  // control, which carries their font and colours: a hundred cells that inherit them are made
  // and shown in about three quarters of the time that a hundred cells with a font and a palette
  // of their own take.
  QWidget* layer = new QWidget(window);
  layer->setGeometry(window->rect());
  layer->setFont(platform::MakeFont(Gothic(9)));
  SetColours(layer, layout.cellFace.value_or(platform::kSystemWindow), platform::kSystemText);
  layer->lower();
  board.cellLayer = layer;
  for (int r = 0; r < kBoardSize; ++r) {
    const QByteArray rowName = QByteArray("Text") + QByteArray::number(r + 1);
    for (int c = 0; c < kBoardSize; ++c) {
      const Twips at =
          Sized({kLeft + kStepAcross * c, cellTop + kStepDown * r, kCellWidth, kCellHeight},
                layout.cellSizes, r, c, false);
      auto* cell = new platform::MultiLineBox(layer);
      cell->setObjectName(platform::ArrayName(rowName.constData(), c));
      cell->setGeometry(platform::ToPixels(at));
      cell->SetAlignment(Qt::AlignHCenter);
      board.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = cell;
    }
  }
  if (layout.firstCellRedOnWhite) SetColours(board.CellBox(0, 0), platform::kWhite, platform::kRed);

  board.label =
      platform::AddLabel(window, QStringLiteral("Label3"), layout.labelAt, {}, layout.labelLook);

  for (int n = 0; n < 5; ++n) {
    board.squares[static_cast<std::size_t>(n)] =
        platform::AddShape(window, platform::ArrayName("Shape5", n),
                           {1680 + 240 * n, n % 2 == 0 ? 7560 : 7320, 255, 255},
                           platform::Decoration::Kind::FilledSquare, QColor(255, 128, 128));
  }

  // Focus order: the bottom-right cell first, leftwards along each row, bottom row to top row.
  QWidget* previous = tabAfter;
  for (int r = kBoardSize - 1; r >= 0; --r) {
    for (int c = kBoardSize - 1; c >= 0; --c) {
      QWidget* cell = board.CellBox(r, c);
      if (previous) QWidget::setTabOrder(previous, cell);
      previous = cell;
    }
  }
  return board;
}

CellTexts HundredBoard::Texts() const {
  CellTexts texts;
  for (std::size_t r = 0; r < kBoardSize; ++r) {
    for (std::size_t c = 0; c < kBoardSize; ++c) texts[r][c] = platform::BoxUtf8(cells[r][c]);
  }
  return texts;
}

void HundredBoard::ClearCells(QColor textColour) const {
  for (int c = 0; c < kBoardSize; ++c) {
    for (int r = 0; r < kBoardSize; ++r) {
      if (!CellBox(r, c)->document()->isEmpty()) SetCellText(CellBox(r, c), {});
    }
  }
  // Every cell takes the colour from the layer: the layer gets it, and a cell with a colour of
  // its own (a red correction, the game's first cell) gives its own up. The game's first cell
  // keeps a white face so, the system's window colour that the layer gives.
  if (platform::TextColour(cellLayer) != textColour) {
    QPalette palette = cellLayer->palette();
    palette.setColor(QPalette::Text, textColour);
    palette.setColor(QPalette::WindowText, textColour);
    cellLayer->setPalette(palette);
  }
  for (platform::MultiLineBox* cell : cells | std::views::join) {
    if (cell->testAttribute(Qt::WA_SetPalette)) cell->setPalette(QPalette());
  }
}

void HundredBoard::WriteCorrections(const BoardOf<float>& answers,
                                    const BoardGrading& grading) const {
  const QColor red(kCorrectionColour.red, kCorrectionColour.green, kCorrectionColour.blue);
  for (std::size_t c = 0; c < kBoardSize; ++c) {
    for (std::size_t r = 0; r < kBoardSize; ++r) {
      if (grading.right[r][c]) continue;
      SetCellText(cells[r][c], QString::fromStdString(NumberText(answers[r][c])));
      SetCellColour(cells[r][c], red);
    }
  }
}

}  // namespace drills
