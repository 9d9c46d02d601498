#include "drills/hundred_square/word_problem_board.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <utility>

#include "drills/common/frame_table.h"
#include "drills/common/numbers.h"
#include "platform/text_fit.h"

namespace drills {

// Watches the cells' mouse events: a left-button press and its release within the same cell
// make a click, whether or not the cell had the focus already. The events go on to the cell,
// which places its cursor as usual.
class CellClicks final : public QObject {
 public:
  CellClicks(CellLayer* cells, std::function<void(int, int)> click)
      : QObject(cells), cells_(cells), click_(std::move(click)) {
    cells->WatchMouse(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    if (type == QEvent::MouseButtonPress) {
      pressed_ = watched;
      return false;
    }
    const bool within =
        static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
    const bool click = pressed_ == watched && within;
    pressed_ = nullptr;
    int row = 0, column = 0;
    if (click && cells_->CellOf(watched, row, column)) click_(row, column);
    return false;
  }

 private:
  CellLayer* cells_;
  std::function<void(int, int)> click_;
  QObject* pressed_ = nullptr;
};

namespace {

using platform::Gothic;
using platform::Mincho;

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

const QColor kCellCyan(192, 255, 255);

// The column and row headers: bare numbers over the window.
const platform::Look kHeaderLook{
    .font = Gothic(14.25), .face = {}, .text = {}, .align = Qt::AlignHCenter, .transparent = true};

// The board of the hundred-square game with its own title, lighter cells, bare headers and a
// larger red problem label.
const BoardLayout& WordProblemLayout() {
  static const BoardLayout layout{
      .title = QStringLiteral("5年生 の 百ます　応用問題"),  // U+3000 before 応用問題
      .titleWidth = 4935,
      .headerTop = 1200,
      .cellFace = kCellCyan,
      .firstCellRedOnWhite = false,
      .cellSizes = {{1, 4, 615, 405}, {1, 7, 600, 405}, {8, 6, 600, 405}, {6, 0, 600, 375}},
      .columnHeaderLook = kHeaderLook,
      .rowHeaderLook = kHeaderLook,
      .cornerLook = {.font = Gothic(15.75), .face = {}, .text = {}, .transparent = true},
      .columnHeaderSizes = {{0, 3, 735, 375}},
      .rowHeaderSizes = {{0, 7, 615, 495}, {0, 9, 615, 495}},
      .labelAt = {1080, 5400, 4200, 1320},
      .labelLook = {.font = Mincho(9.75),
                    .face = platform::kWhite,
                    .text = platform::kRed,
                    .border = true},
  };
  return layout;
}

// Writes a text into the problem label whole. The label keeps its designed size; a sentence that
// needs more lines than the label holds in the designed font is written smaller, just enough
// for every line to show, so the end of a long problem is never cut off.
void ShowWhole(platform::Label* label, const QString& text) {
  platform::SetWholeCaption(label, text, WordProblemLayout().labelLook.font,
                            platform::CaptionShape::kWrapped);
}

// The problem label's text after a start.
const char* const kStartText =
    "あおい はこを　おすともんだいが　でます、     このはこに　こたえてね！";

}  // namespace

WordProblemBoard::WordProblemBoard(std::function<void()> showMenu)
    : DrillWindow(WordProblemBoardFrame(), std::move(showMenu)) {}

void WordProblemBoard::BuildSheet(platform::WindowWidget* window) {
  controls_.board = BuildBoard(window, WordProblemLayout(), StartButton());
  controls_.clicks = new CellClicks(controls_.board.cells,
                                    [this](int row, int column) { PoseWordProblem(row, column); });
}

void WordProblemBoard::ForgetSheet() { controls_ = {}; }

void WordProblemBoard::StartBody() {
  const HundredBoard& board = controls_.board;
  board.ClearCells(kCellTextColour);
  StartWordProblems(sheet_);
  board.corner->SetCaption(QString());
  ShowWhole(board.label, QString::fromUtf8(kStartText));
  for (std::size_t c = 0; c < kBoardSize; ++c) {
    board.columnHeaders[c]->SetCaption(Utf8(NumberText(sheet_.FirstNumbers[c])));
  }
  for (std::size_t c = 0; c < kBoardSize; ++c) {
    board.rowHeaders[c]->SetCaption(Utf8(NumberText(sheet_.SecondNumbers[c])));
  }
}

void WordProblemBoard::PoseWordProblem(int row, int column) {
  const std::string sentence = PoseProblem(sheet_, row, column);
  if (ProblemLabel()) ShowWhole(ProblemLabel(), Utf8(sentence));
}

std::int16_t WordProblemBoard::GradeBody() {
  const BoardGrading grading = GradeWordProblems(sheet_, controls_.board.Texts());
  controls_.board.WriteCorrections(sheet_.CorrectAnswers, grading);
  return grading.points;
}

}  // namespace drills
