#include "drills/decimals/vertical_multiplication.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "drills/common/frame_table.h"
#include "drills/common/numbers.h"

namespace drills {
namespace {

using platform::Gothic;
using platform::Look;
using platform::Mincho;
using platform::Twips;

// Problem i stands in row i / 5 and column i % 5.
constexpr std::array<int, 5> kColumnLeft = {480, 1920, 3360, 4800, 6240};
constexpr std::array<int, 3> kRowTop = {2520, 4080, 5640};  // the multiplicand's top

int ProblemLeft(int i) { return kColumnLeft[static_cast<std::size_t>(i % 5)]; }
int ProblemTop(int i) { return kRowTop[static_cast<std::size_t>(i / 5)]; }

// The "×" signs are members of Label6: 0 to 4 in the first row, 6 to 15 below (5 is the title).
int TimesSignIndex(int i) { return i < 5 ? i : i + 1; }

// The rule over each answer box: Line1(0), Line2(0), Line1(1), Line2(1), then Line2(2) onwards.
struct RuleName {
  const char* array;
  int index;
};
constexpr std::array<RuleName, VerticalMultiplicationDrill::kProblems> kRuleNames = {{
    {"Line1", 0}, {"Line2", 0}, {"Line1", 1}, {"Line2", 1}, {"Line2", 2},
    {"Line2", 3}, {"Line2", 4}, {"Line2", 5}, {"Line2", 6}, {"Line2", 7},
    {"Line2", 8}, {"Line2", 9}, {"Line2", 10}, {"Line2", 11}, {"Line2", 12},
}};

// One operand of a level's block: (DrawWhole(n, k) * times + plus) / over, in double precision.
struct OperandDraw {
  int n;
  int k;
  double times;
  double plus;
  double over;

  double Draw() const { return (DrawWhole(n, k) * times + plus) / over; }
};

struct BlockDraw {
  OperandDraw multiplicand;
  OperandDraw multiplier;
};

// Per level, the three blocks of five problems (0 to 4, 5 to 9, 10 to 14).
constexpr OperandDraw Tenths(int n) { return {n, 1, 1, 0, 10}; }
constexpr OperandDraw Hundredths(int n) { return {n, 1, 1, 0, 100}; }
constexpr std::array<std::array<BlockDraw, 3>, 3> kLevelDraws = {{
    // level 1: 0.1, 1.1 … 8.1 × 1..9; 0.1..2.9 × 0.1..0.9; 0.1..9.9 × 0.1..0.9
    {{{{9, 0, 10, 1, 10}, {9, 1, 1, 0, 1}},
      {Tenths(29), Tenths(9)},
      {Tenths(99), Tenths(9)}}},
    // level 2: 0.1..9.9 × 0.1..0.9; 0.01..0.99 × 0.1..0.9; 0.01..0.99 × 0.01..0.09
    {{{Tenths(99), Tenths(9)}, {Hundredths(99), Tenths(9)}, {Hundredths(99), Hundredths(9)}}},
    // level 3: 0.1..99.9 × 0.1..0.9; 0.01..9.99 × 0.1..0.9; 0.01..9.99 × 0.01..0.09
    {{{Tenths(999), Tenths(9)}, {Hundredths(999), Tenths(9)}, {Hundredths(999), Hundredths(9)}}},
}};

QString Text(float x) { return QString::fromStdString(NumberText(x)); }

}  // namespace

VerticalMultiplicationDrill::VerticalMultiplicationDrill(std::function<void()> showMenu) : DrillWindow(VerticalMultiplicationFrame(), std::move(showMenu)) {}

void VerticalMultiplicationDrill::BuildSheet(platform::FormWidget* window) {
  const Look operand{.font = Gothic(12), .face = platform::kSystemWindow,
                     .text = platform::kSystemText, .align = Qt::AlignRight, .border = true};
  const Look answerBox{.font = Gothic(12), .face = platform::kWhite, .text = {},
                       .align = Qt::AlignRight};
  const Look correction{.font = Gothic(9.75), .face = platform::kWhite, .text = platform::kRed,
                        .align = Qt::AlignRight};
  const Look timesSign{.font = Mincho(12), .face = platform::kWhite, .text = {}};

  platform::AddLabel(window, platform::ArrayName("Label6", 5), {360, 120, 2655, 255},
                     QStringLiteral("５年生の かけ算（小数）"),
                     {.font = Mincho(12), .face = platform::kWhite, .text = {}, .autoSize = true});
  label3_ = platform::AddLabel(window, QStringLiteral("Label3"), {120, 1200, 3600, 720},
                               QStringLiteral("　小数点　の　位置を　考えて　計算を 　しょう"),
                               {.font = Mincho(9.75), .face = platform::kWhite,
                                .text = platform::kRed, .border = true});

  for (int i = 0; i < kProblems; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const int x = ProblemLeft(i);
    const int y = ProblemTop(i);
    label1_[u] = platform::AddLabel(window, platform::ArrayName("Label1", i),
                                    {x, y, 1095, 375}, {}, operand);
    label2_[u] = platform::AddLabel(window, platform::ArrayName("Label2", i),
                                    {x, y + 360, 1095, 375}, {}, operand);
    text1_[u] = platform::AddMultiLineBox(window, platform::ArrayName("Text1", i),
                                          {x, y + 720, 1095, i >= 11 ? 405 : 375}, answerBox);
    label14_[u] = platform::AddLabel(window, platform::ArrayName("Label14", i),
                                     {x, y + (i <= 7 ? 1080 : 1200), 975, i == 10 ? 255 : 375},
                                     {}, correction);
    platform::AddLabel(window, platform::ArrayName("Label6", TimesSignIndex(i)),
                       {x - 240, y + 480, 240, 240}, QStringLiteral("×"), timesSign);
    // The rule is drawn over the top edge of the answer box, so that it shows under the sign.
    platform::AddLine(window, platform::ArrayName(kRuleNames[u].array, kRuleNames[u].index),
                      x - 240, y + 720, x + 960, y + 720, platform::kBlack)
        ->raise();
  }
}

void VerticalMultiplicationDrill::ForgetSheet() {
  label1_ = {};
  label2_ = {};
  text1_ = {};
  label14_ = {};
  label3_ = nullptr;
}

void VerticalMultiplicationDrill::StartBody() {
  for (Counter = 0; Counter < kProblems; ++Counter) {
    const auto u = static_cast<std::size_t>(Counter);
    label1_[u]->SetCaption({});
    label2_[u]->SetCaption({});
    label14_[u]->SetCaption({});
    text1_[u]->SetText({});
  }

  // Three blocks of five; in each, the five multiplicands are drawn first, then the multipliers.
  const int level = std::clamp(SelectedLevel(), 1, 3);
  const auto& blocks = kLevelDraws[static_cast<std::size_t>(level - 1)];
  for (int block = 0; block < 3; ++block) {
    const BlockDraw& draw = blocks[static_cast<std::size_t>(block)];
    for (Counter = static_cast<std::int16_t>(block * 5); Counter < block * 5 + 5; ++Counter) {
      const auto u = static_cast<std::size_t>(Counter);
      Multiplicands[u] = static_cast<float>(draw.multiplicand.Draw());
      label1_[u]->SetCaption(Text(Multiplicands[u]));
    }
    for (Counter = static_cast<std::int16_t>(block * 5); Counter < block * 5 + 5; ++Counter) {
      const auto u = static_cast<std::size_t>(Counter);
      Multipliers[u] = static_cast<float>(draw.multiplier.Draw());
      label2_[u]->SetCaption(Text(Multipliers[u]));
    }
  }
}

void VerticalMultiplicationDrill::GradeBody() {
  for (Counter = 0; Counter < kProblems; ++Counter) {
    const auto u = static_cast<std::size_t>(Counter);
    PupilAnswers[u] = StoreSingle(ReadAnswer(platform::BoxUtf8(text1_[u])));
  }

  Score = 0;
  for (Counter = 0; Counter < kProblems; ++Counter) {
    const auto u = static_cast<std::size_t>(Counter);
    const double product = static_cast<double>(Multiplicands[u]) * Multipliers[u];
    CorrectAnswers[u] = static_cast<float>(RoundToDecimals(product, 4));
    // Both are singles: the answer as read and rounded, and the rounded product.
    if (PupilAnswers[u] == CorrectAnswers[u]) Score = static_cast<std::int16_t>(Score + 6);
    label14_[u]->SetCaption(Text(CorrectAnswers[u]));
  }
}

}  // namespace drills
