/*
 * Lays out ten expression rows, fills them with drawn numbers and grades what the pupil types.
 * BuildSheet creates the controls and keeps pointers in controls_ to those whose text changes
 * later; StartBody and GradeBody write through these pointers, so both need a built window. The
 * numbers live in sheet_: a start fills it, a grading reads it. Signs and brackets are fixed
 * print, while the arithmetic, correct answers included, is done by DrawOrderOfOperations.
 */
#include "drills/decimals/order_of_operations.h"

#include <utility>

#include "drills/common/box_names.h"
#include "drills/common/frame_table.h"
#include "drills/decimals/number_caption.h"

namespace drills {
namespace {

using platform::Gothic;
using platform::Look;
using platform::Mincho;

constexpr const char* kTitle = "５年生 の 計算の\u3000順じょ （小数）";
// Mind the order of operations; now and then the computer overflows: pass such a problem.
constexpr const char* kStartInstruction =
    " 計算の\u3000順に\u3000注意して計算してください。時々パソコンもストをおこして数字がオーバー"
    "フローします！、そんな時はその問題をパスしてください。";

const QColor kSquarePink(255, 128, 128);

// BuildSheet creates the labels in these fonts and ShowNumber later gets the same ones as the
// designed font. The two uses must agree, or a number that fits would be drawn in another font
// than its label was built with.
const platform::Font kFirstFont = Gothic(11.25);  // A and B
const platform::Font kThirdFont = Mincho(11.25);  // C
const platform::Font kCorrectFont = Mincho(9);

// A pitch of 480 against boxes 375 high leaves 105 between rows: row 0 starts at 2160, row 9 at
// 6480.
int RowTop(int i) { return 2160 + 480 * i; }

// Each row's shape: its first and its second operator.
struct Shape {
  const char* first;
  const char* second;
};
// Indexed by row and used for printing alone. A sign changed here has to change in
// DrawOrderOfOperations too, or the row would show one expression and be graded on another.
constexpr std::array<Shape, OrderOfOperationsSheet::kRows> kShapes = {{
    {"＋", "－"},  // A ＋ B － C
    {"＋", "×"},   // A ＋ B × C
    {"×", "÷"},    // A × B ÷ C
    {"－", "＋"},  // A － B ＋ C
    {"＋", "÷"},   // （A ＋ B）÷ C
    {"÷", "－"},   // A ÷ B － C
    {"×", "－"},   // A ×（B － C）
    {"÷", "－"},   // A ÷（B － C）
    {"－", "÷"},   // A － B ÷ C
    {"÷", "＋"},   // A ÷ B ＋ C
}};

// The brackets of rows 4, 6 and 7, each with its index in the brackets' object names.
struct Bracket {
  int index;
  const char* text;
  int left;
  int row;
};
// Opening brackets take name indices 0 to 2, closing ones 3 to 5. Each is 255 wide and reaches 15
// into its operand's place: the one at 600 ends at 855, while A starts at 840.
constexpr std::array<Bracket, 6> kBrackets = {{
    {0, "（", 600, 4},
    {3, "）", 2880, 4},
    {2, "（", 2040, 6},
    {5, "）", 4320, 6},
    {1, "（", 2040, 7},
    {4, "）", 4320, 7},
}};

}  // namespace

OrderOfOperationsDrill::OrderOfOperationsDrill(std::function<void()> showMenu)
    : DrillWindow(OrderOfOperationsFrame(), std::move(showMenu)) {}

void OrderOfOperationsDrill::BuildSheet(platform::WindowWidget* window) {
  const Look firstOperand{.font = kFirstFont,
                          .face = platform::kWhite,
                          .text = platform::kBlack,
                          .align = Qt::AlignHCenter,
                          .border = true,
                          .wrap = false};
  const Look thirdOperand{.font = kThirdFont,
                          .face = platform::kWhite,
                          .text = platform::kBlack,
                          .border = true,
                          .wrap = false};
  const Look sign{.font = Mincho(12), .face = platform::kWhite, .text = platform::kBlack};
  const Look bracket{.font = Mincho(15.75), .face = platform::kWhite, .text = platform::kBlack};
  const Look answer{.font = kFirstFont,
                    .face = platform::kWhite,
                    .text = platform::kBlack,
                    .align = Qt::AlignHCenter};
  const Look correct{.font = kCorrectFont,
                     .face = platform::kWhite,
                     .text = platform::kCorrectionColour,
                     .wrap = false};

  platform::AddLabel(window, QStringLiteral("Label6"), {360, 120, 3615, 255},
                     QString::fromUtf8(kTitle),
                     {.font = Mincho(12), .face = platform::kWhite, .text = {}, .wrap = false});
  // LoadDrill writes the opening text into it.
  controls_.instruction = platform::AddLabel(
      window, QStringLiteral("Label3"), {240, 1200, 4920, 840}, QString(),
      {.font = Mincho(9.75), .face = platform::kWhite, .text = platform::kRed, .border = true});

  // The brackets first, so that the operands they touch lie over them.
  for (const Bracket& b : kBrackets) {
    platform::AddLabel(window, platform::ArrayName("Label14", b.index),
                       {b.left, RowTop(b.row), 255, 375}, QString::fromUtf8(b.text), bracket);
  }

  // Operands, answer boxes and red labels are kept by row for StartBody and GradeBody. The signs
  // are not kept, since their text stays as built.
  for (int i = 0; i < kRows; ++i) {
    const std::size_t u = At(i);
    const int y = RowTop(i);
    controls_.firsts[u] = platform::AddLabel(window, platform::ArrayName("Label1", i),
                                             {840, y, 615, 375}, {}, firstOperand);
    platform::AddLabel(window, platform::ArrayName("Label10", i), {1680, y, 255, 255},
                       QString::fromUtf8(kShapes[u].first), sign);
    controls_.seconds[u] = platform::AddLabel(window, platform::ArrayName("Label2", i),
                                              {2280, y, 615, 375}, {}, firstOperand);
    platform::AddLabel(window, platform::ArrayName("Label13", i), {3120, y, 255, 255},
                       QString::fromUtf8(kShapes[u].second), sign);
    controls_.thirds[u] = platform::AddLabel(window, platform::ArrayName("Label12", i),
                                             {3720, y, 615, 375}, {}, thirdOperand);
    // The equals signs share the Label10 names with the first operators, which hold 0 to 9; adding
    // 10 gives them 10 to 19 and keeps each name unique.
    platform::AddLabel(window, platform::ArrayName("Label10", 10 + i), {4680, y, 255, 255},
                       QStringLiteral("＝"), sign);
    controls_.answers[u] = platform::AddMultiLineBox(window, platform::ArrayName("Text1", i),
                                                     {5040, y, 615, 375}, answer);
    controls_.answers[u]->setAccessibleName(ProblemPartName(i, QStringLiteral("答え")));
    controls_.corrects[u] = platform::AddLabel(window, platform::ArrayName("Label11", i),
                                               {5760, y, 495, 255}, {}, correct);
  }
  // Five pink squares in a zig-zag at the bottom left; nothing touches them.
  for (int n = 0; n < 5; ++n) {
    // Each square is 255 wide on a step of 240, and the two heights also differ by 240, so
    // neighbours overlap by 15 at their corners.
    platform::AddShape(window, platform::ArrayName("Shape5", n),
                       {1680 + 240 * n, n % 2 == 0 ? 7560 : 7320, 255, 255},
                       platform::Decoration::Kind::FilledSquare, kSquarePink);
  }
}

// Empties the previous sheet's answers and corrections before new numbers appear, so that no old
// answer stands beside a new problem. The level is read at this moment, so a change of level shows
// at the next start.
void OrderOfOperationsDrill::StartBody() {
  for (int i = 0; i < kRows; ++i) {
    FirstOperandLabel(i)->SetCaption({});
    SecondOperandLabel(i)->SetCaption({});
    ThirdOperandLabel(i)->SetCaption({});
    AnswerBox(i)->SetText({});
    CorrectAnswerLabel(i)->SetCaption({});
  }
  controls_.instruction->SetCaption(QString::fromUtf8(kStartInstruction));
  // This also stores the ten correct answers, but their red labels stay empty until GradeBody
  // writes them.
  DrawOrderOfOperations(SelectedLevel(), sheet_);
  for (int i = 0; i < kRows; ++i) {
    ShowNumber(FirstOperandLabel(i), sheet_.FirstOperands[At(i)], kFirstFont);
    ShowNumber(SecondOperandLabel(i), sheet_.SecondOperands[At(i)], kFirstFont);
    ShowNumber(ThirdOperandLabel(i), sheet_.ThirdOperands[At(i)], kThirdFont);
  }
}

// Copies the boxes in row order, because the rules match box i with correct answer i. Every row
// then gets its correct value in red, whether the pupil was right or not. sheet_ is left
// unchanged, so grading the same answers again gives the same points.
std::int16_t OrderOfOperationsDrill::GradeBody() {
  OrderOfOperationsBoxes boxes;
  for (int i = 0; i < kRows; ++i) boxes[At(i)] = platform::BoxUtf8(AnswerBox(i));
  const OrderOfOperationsGrading grading = GradeOrderOfOperations(boxes, sheet_);
  for (int i = 0; i < kRows; ++i)
    ShowNumber(CorrectAnswerLabel(i), sheet_.CorrectAnswers[At(i)], kCorrectFont);
  return grading.points;
}

}  // namespace drills
