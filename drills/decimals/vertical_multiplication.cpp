/*
 * Builds a grid of column multiplications, fills it at a start and checks the typed products.
 * BuildSheet places the controls from the position and name tables below and keeps pointers to
 * those used later; StartBody and GradeBody go through them and need an open window. Both pass
 * sheet_ to the rules functions, which update it and return finished UTF-8 texts, so no number is
 * formatted here.
 */
#include "drills/decimals/vertical_multiplication.h"

#include <string>
#include <utility>

#include "drills/common/box_names.h"
#include "drills/common/frame_table.h"

namespace drills {
namespace {

using platform::Gothic;
using platform::Look;
using platform::Mincho;
using platform::Twips;

// Problem i stands in row i / 5 and column i % 5.
constexpr std::array<int, 5> kColumnLeft = {480, 1920, 3360, 4800, 6240};
// Columns are 1440 apart. A problem takes 1335 of that, 240 for its sign and 1095 for its boxes,
// which leaves 105 free.
constexpr std::array<int, 3> kRowTop = {2520, 4080, 5640};  // the multiplicand's top

// Problem 7, for example, is in column 2 and row 1, so it stands at 3360, 4080. The lookup is
// unchecked: i has to be 0 to 14.
int ProblemLeft(int i) { return kColumnLeft[static_cast<std::size_t>(i % 5)]; }
int ProblemTop(int i) { return kRowTop[static_cast<std::size_t>(i / 5)]; }

// The "×" signs share their object names' array with the title: 0 to 4 in the first row, 6 to 15
// below (5 is the title).
int TimesSignIndex(int i) { return i < 5 ? i : i + 1; }

// The object name of the rule over each answer box.
struct RuleName {
  const char* array;
  int index;
};
// Indexed by problem. The names follow no single formula: problems 0 and 2 use Line1, the others
// Line2, whose index is i - 2 from problem 3 on.
constexpr std::array<RuleName, kMultiplicationProblems> kRuleNames = {{
    {"Line1", 0},
    {"Line2", 0},
    {"Line1", 1},
    {"Line2", 1},
    {"Line2", 2},
    {"Line2", 3},
    {"Line2", 4},
    {"Line2", 5},
    {"Line2", 6},
    {"Line2", 7},
    {"Line2", 8},
    {"Line2", 9},
    {"Line2", 10},
    {"Line2", 11},
    {"Line2", 12},
}};

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

VerticalMultiplicationDrill::VerticalMultiplicationDrill(std::function<void()> showMenu)
    : DrillWindow(VerticalMultiplicationFrame(), std::move(showMenu)) {}

void VerticalMultiplicationDrill::BuildSheet(platform::WindowWidget* window) {
  const Look operand{.font = Gothic(12),
                     .face = platform::kSystemWindow,
                     .text = platform::kSystemText,
                     .align = Qt::AlignRight,
                     .border = true};
  const Look answerBox{
      .font = Gothic(12), .face = platform::kWhite, .text = {}, .align = Qt::AlignRight};
  const Look correction{.font = Gothic(9.75),
                        .face = platform::kWhite,
                        .text = platform::kCorrectionColour,
                        .align = Qt::AlignRight};
  const Look timesSign{.font = Mincho(12), .face = platform::kWhite, .text = {}};

  // Takes index 5 of Label6, the one TimesSignIndex skips.
  platform::AddLabel(window, platform::ArrayName("Label6", 5), {360, 120, 2655, 255},
                     QStringLiteral("５年生の かけ算（小数）"),
                     {.font = Mincho(12), .face = platform::kWhite, .text = {}, .autoSize = true});
  controls_.hint = platform::AddLabel(
      window, QStringLiteral("Label3"), {120, 1200, 3600, 720},
      QStringLiteral("　小数点　の　位置を　考えて　計算を 　しょう"),
      {.font = Mincho(9.75), .face = platform::kWhite, .text = platform::kRed, .border = true});

  for (int i = 0; i < kProblems; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const int x = ProblemLeft(i);
    const int y = ProblemTop(i);
    controls_.multiplicands[u] = platform::AddLabel(window, platform::ArrayName("Label1", i),
                                                    {x, y, 1095, 375}, {}, operand);
    // The step of 360 is 15 less than the label's height, so the borders of the two operands
    // overlap instead of leaving a gap.
    controls_.multipliers[u] = platform::AddLabel(window, platform::ArrayName("Label2", i),
                                                  {x, y + 360, 1095, 375}, {}, operand);
    // The last four boxes, problems 11 to 14, are 30 taller than the rest.
    controls_.productBoxes[u] =
        platform::AddMultiLineBox(window, platform::ArrayName("Text1", i),
                                  {x, y + 720, 1095, i >= 11 ? 405 : 375}, answerBox);
    controls_.productBoxes[u]->setAccessibleName(ProblemPartName(i, QStringLiteral("答え")));
    // From problem 8 on the red product stands 120 lower. With y at 2520 that of problem 0 is at
    // 3600; with y at 4080 that of problem 8 is at 5280.
    controls_.corrections[u] = platform::AddLabel(
        window, platform::ArrayName("Label14", i),
        {x, y + (i <= 7 ? 1080 : 1200), 975, i == 10 ? 255 : 375}, {}, correction);
    platform::AddLabel(window, platform::ArrayName("Label6", TimesSignIndex(i)),
                       {x - 240, y + 480, 240, 240}, QStringLiteral("×"), timesSign);
    // The rule is drawn over the top edge of the answer box, so that it shows under the sign.
    platform::AddLine(window, platform::ArrayName(kRuleNames[u].array, kRuleNames[u].index),
                      x - 240, y + 720, x + 960, y + 720, platform::kBlack)
        ->raise();
  }
}

void VerticalMultiplicationDrill::StartBody() {
  // The last sheet goes, then the level selected now draws the new one.
  for (sheet_.Counter = 0; sheet_.Counter < kProblems; ++sheet_.Counter) {
    // Counter is a field of the sheet, and the rules count in it as well. It is 15 when this loop
    // ends, and StartVerticalMultiplication then uses it again.
    const auto u = static_cast<std::size_t>(sheet_.Counter);
    controls_.corrections[u]->SetCaption({});
    controls_.productBoxes[u]->SetText({});
  }
  const VerticalMultiplicationShown shown = StartVerticalMultiplication(sheet_, SelectedLevel());
  // Counts in a local index, so that Counter keeps the value the rules left in it.
  for (std::size_t u = 0; u < kProblems; ++u) {
    controls_.multiplicands[u]->SetCaption(Text(shown.multiplicands[u]));
    controls_.multipliers[u]->SetCaption(Text(shown.multipliers[u]));
  }
}

// The level plays no part here: the products come from the operands stored in sheet_, so choosing
// another level after a start does not affect the grading. Boxes go in problem order, and each
// problem gets its red product, right or wrong.
std::int16_t VerticalMultiplicationDrill::GradeBody() {
  std::array<std::string, kProblems> boxes;
  for (std::size_t u = 0; u < kProblems; ++u)
    boxes[u] = platform::BoxUtf8(controls_.productBoxes[u]);
  const VerticalMultiplicationGrading grading = GradeVerticalMultiplication(sheet_, boxes);
  for (std::size_t u = 0; u < kProblems; ++u) {
    controls_.corrections[u]->SetCaption(Text(grading.corrections[u]));
  }
  return grading.points;
}

}  // namespace drills
