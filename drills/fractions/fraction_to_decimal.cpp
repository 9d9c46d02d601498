#include "drills/fractions/fraction_to_decimal.h"

#include <cfloat>
#include <cmath>

#include "drills/common/frame_table.h"
#include "drills/common/numbers.h"
#include "platform/look.h"

namespace drills {

using platform::AddLabel;
using platform::AddLine;
using platform::AddTextBox;
using platform::ArrayName;
using platform::Gothic;
using platform::Look;
using platform::Mincho;

namespace {

struct FractionPlace {
  int x, y, barEnd;
};
constexpr std::array<FractionPlace, 10> kFractionPlaces = {{{480, 1560, 1200},
                                                       {3600, 1560, 4320},
                                                       {480, 2760, 1200},
                                                       {3600, 2760, 4320},
                                                       {480, 3840, 1320},
                                                       {1920, 3840, 2760},
                                                       {720, 4920, 1440},
                                                       {3720, 4920, 4560},
                                                       {480, 6000, 1200},
                                                       {1920, 6000, 2640}}};

struct BoxPlace {
  int x, y, width, redX, redY;
};
constexpr std::array<BoxPlace, 13> kBoxPlaces = {{{1920, 1800, 855, 1920, 2280},
                                              {5040, 1800, 855, 5040, 2280},
                                              {1920, 3000, 855, 1920, 3480},
                                              {5040, 3000, 855, 5040, 3480},
                                              {3240, 4080, 615, 3240, 4440},
                                              {4320, 4080, 615, 4320, 4440},
                                              {5400, 4080, 615, 5400, 4440},
                                              {1920, 5160, 855, 1920, 5520},
                                              {5040, 5160, 855, 5040, 5520},
                                              {3240, 6240, 615, 3240, 6600},
                                              {4320, 6240, 615, 4320, 6600},
                                              {5400, 6240, 615, 5400, 6600},
                                              {6480, 7320, 975, 7560, 7320}}};

struct SignPlace {
  const char* caption;
  int x, y;
};
constexpr std::array<SignPlace, 14> kSigns = {{{"＝", 1440, 1800},
                                               {"＝", 4560, 1800},
                                               {"＝", 1440, 3000},
                                               {"＝", 4560, 3000},
                                               {"＋", 1440, 4080},
                                               {"＝", 2880, 4080},
                                               {"＋", 3960, 4080},
                                               {"＝", 5040, 4080},
                                               {"＝", 1440, 5160},
                                               {"＝", 4560, 5160},
                                               {"＋", 1440, 6240},
                                               {"＝", 2880, 6240},
                                               {"＋", 3960, 6240},
                                               {"＝", 5040, 6240}}};

// The applied problem's sentence of each kind: three fragments around its two numbers.
struct Sentence {
  const char* before;
  const char* between;
  const char* after;
  bool partFirst;  // kinds 1 and 2 name the part first, kinds 3 and 4 the total
};
const std::array<Sentence, 4> kSentences = {{
    {"  あたりが ", " 枚　あります 、　ぜんぶ　で　",
     "　枚　あるとして　当たる　確率をもとめなさい。　", true},
    {"  今月の　出費 ", " 万円です、 先月は　", " 万円　先月比　を　求めよ", true},
    {"  定価 ", " 円の商品を　", "　円 ねさげして　うります　何パーセントオフになりますか　　",
     false},
    {"   定員  ", " 人の　のりものに  ",
     "　にん　のせたばあい　じょうしゃりつ　何パーセントか　もとめなさい。", false},
}};

// The fractions of each level: value DrawWhole(n, 1) / scale, denominator
// DrawWhole(m, 1) * factor.
struct LevelDraws {
  int valueRange;
  double valueScale;
  int denominatorRange;
  double denominatorFactor;
};
constexpr std::array<LevelDraws, 3> kLevels = {{{5, 10.0, 9, 10.0},
                                                {9, 10.0, 99, 10.0},
                                                {99, 100.0, 999, 100.0}}};

constexpr std::int16_t kBoxPoints = 7;
constexpr std::int16_t kAppliedPoints = 16;

QString Text(float v) { return QString::fromStdString(NumberText(v)); }

}  // namespace

FractionToDecimalDrill::FractionToDecimalDrill(std::function<void()> showMenu) : DrillWindow(FractionToDecimalFrame(), std::move(showMenu)) {}

void FractionToDecimalDrill::BuildSheet(platform::FormWidget* w) {
  Look title;
  title.font = Mincho(12);
  title.face = platform::kWhite;
  AddLabel(w, ArrayName("Label6", 14), {480, 120, 3615, 255},
           QString::fromUtf8("５年生   分数から小数"), title);

  Look heading;
  heading.font = Mincho(9.75);
  heading.face = platform::kWhite;
  heading.autoSize = true;
  heading.wrap = false;
  AddLabel(w, ArrayName("Label7", 0), {120, 1200, 0, 0},
           QString::fromUtf8("１）　分数を小数におきかえてこたえを  ますにいれてください。"), heading);
  AddLabel(w, ArrayName("Label7", 1), {240, 6960, 0, 0},
           QString::fromUtf8("2)　応用問題  こたえ を  ますにいれてください。"), heading);

  Look operand;
  operand.font = Gothic(12);
  operand.face = platform::kWhite;
  operand.align = Qt::AlignRight;
  for (int i = 0; i < kFractions; ++i) {
    const FractionPlace& f = kFractionPlaces[i];
    const int width = i == 7 ? 855 : 735;
    label1_[i] = AddLabel(w, ArrayName("Label1", i), {f.x, f.y, width, 255}, {}, operand);
    AddLine(w, ArrayName("Line1", i), f.x, f.y + 360, f.barEnd, f.y + 360, platform::kBlack);
    label2_[i] = AddLabel(w, ArrayName("Label2", i), {f.x, f.y + 480, width, 255}, {}, operand);
  }
  Look whole = operand;
  whole.align = Qt::AlignLeft;
  label3_[0] = AddLabel(w, ArrayName("Label3", 0), {480, 5160, 255, 375}, {}, whole);
  label3_[1] = AddLabel(w, ArrayName("Label3", 1), {3600, 5160, 255, 375}, {}, whole);

  Look sign;
  sign.font = Gothic(14.25, false);
  sign.face = platform::kWhite;
  for (int s = 0; s < static_cast<int>(kSigns.size()); ++s) {
    const bool wide = s <= 3 || s == 8 || s == 9;
    AddLabel(w, ArrayName("Label6", s), {kSigns[s].x, kSigns[s].y, wide ? 375 : 255, 255},
             QString::fromUtf8(kSigns[s].caption), sign);
  }

  Look box;
  box.font = Gothic(12);
  box.face = platform::kWhite;
  box.align = Qt::AlignRight;
  Look red;
  red.font = Gothic(9.75);
  red.face = platform::kWhite;
  red.text = platform::kRed;
  red.autoSize = true;
  red.wrap = false;
  for (int j = 0; j < kBoxes; ++j) {
    const BoxPlace& b = kBoxPlaces[j];
    text1_[j] = AddTextBox(w, ArrayName("Text1", j), {b.x, b.y, b.width, 345}, box);
    label8_[j] = AddLabel(w, ArrayName("Label8", j), {b.redX, b.redY, 0, 0}, {}, red);
  }

  Look applied;
  applied.font = Gothic(9.75);
  applied.face = platform::kWhite;
  label16_ = AddLabel(w, ArrayName("Label16", 0), {480, 7320, 5775, 855}, {}, applied);
}

void FractionToDecimalDrill::ForgetSheet() {
  label1_.fill(nullptr);
  label2_.fill(nullptr);
  label3_.fill(nullptr);
  label8_.fill(nullptr);
  text1_.fill(nullptr);
  label16_ = nullptr;
}

void FractionToDecimalDrill::StartBody() {
  for (int i = 0; i < kFractions; ++i) {
    label1_[i]->SetCaption({});
    label2_[i]->SetCaption({});
  }
  label3_[0]->SetCaption({});
  label3_[1]->SetCaption({});
  label16_->SetCaption({});
  for (int j = 0; j < kBoxes; ++j) {
    text1_[j]->clear();
    label8_[j]->SetCaption({});
  }
  DrawFractions(SelectedLevel());
  PoseAppliedProblem();
}

void FractionToDecimalDrill::DrawFractions(int level) {
  const LevelDraws& d = kLevels[static_cast<std::size_t>(level - 1)];
  // The ten values, then each fraction's denominator with its numerator, then the two wholes.
  for (int i = 0; i < kFractions; ++i) {
    DecimalValues[i] = static_cast<float>(DrawWhole(d.valueRange, 1) / d.valueScale);
  }
  for (int i = 0; i < kFractions; ++i) {
    Denominators[i] = static_cast<float>(DrawWhole(d.denominatorRange, 1) * d.denominatorFactor);
    Numerators[i] = static_cast<float>(double{DecimalValues[i]} * double{Denominators[i]});
    label2_[i]->SetCaption(Text(Denominators[i]));
    label1_[i]->SetCaption(Text(Numerators[i]));
  }
  for (int n = 0; n < 2; ++n) {
    WholeParts[n] = static_cast<float>(DrawWhole(9, 1));
    label3_[n]->SetCaption(Text(WholeParts[n]));
  }
}

void FractionToDecimalDrill::PoseAppliedProblem() {
  for (int kind = 0; kind < 4; ++kind) {
    const float ratio = static_cast<float>(DrawWhole(9, 1) / 10.0);
    AppliedTotals[kind] = static_cast<float>(DrawWhole(9, 1) * 10.0);
    AppliedParts[kind] = static_cast<float>(double{AppliedTotals[kind]} * double{ratio});
  }
  AppliedKind = static_cast<std::int16_t>(DrawWhole(4, 1));
  const int at = AppliedKind - 1;
  const Sentence& s = kSentences[static_cast<std::size_t>(at)];
  const QString part = Text(AppliedParts[at]);
  const QString total = Text(AppliedTotals[at]);
  AppliedTexts[at] = QString::fromUtf8(s.before) + (s.partFirst ? part : total) +
                     QString::fromUtf8(s.between) + (s.partFirst ? total : part) +
                     QString::fromUtf8(s.after);
  label16_->SetCaption(AppliedTexts[at]);
  const double ratioOfTotal = double{AppliedParts[at]} / double{AppliedTotals[at]};
  DecimalValues[12] = static_cast<float>(AppliedKind <= 2 ? ratioOfTotal : ratioOfTotal * 100.0);
}

void FractionToDecimalDrill::GradeBody() {
  for (int j = 0; j < kBoxes; ++j) {
    PupilAnswers[j] = StoreSingle(ReadAnswer(platform::BoxUtf8(text1_[j])));
  }
  // The sums and the mixed numbers' values, formed from the fractions as drawn: grading leaves
  // the sheet as it was, so grading it again shows and accepts the same answers.
  DecimalValues[10] = static_cast<float>(double{DecimalValues[4]} + double{DecimalValues[5]});
  DecimalValues[11] = static_cast<float>(double{DecimalValues[8]} + double{DecimalValues[9]});
  MixedValues[0] = static_cast<float>(double{WholeParts[0]} + double{DecimalValues[6]});
  MixedValues[1] = static_cast<float>(double{WholeParts[1]} + double{DecimalValues[7]});

  // The correct value of each box, in the order of the boxes.
  const std::array<float, kBoxes> correct = {
      DecimalValues[0], DecimalValues[1], DecimalValues[2],  DecimalValues[3], DecimalValues[4],
      DecimalValues[5], DecimalValues[10], MixedValues[0],   MixedValues[1],   DecimalValues[8],
      DecimalValues[9], DecimalValues[11], DecimalValues[12]};
  for (int j = 0; j < kBoxes; ++j) {
    if (AnswerMatches(platform::BoxUtf8(text1_[j]), correct[j])) {
      Score = static_cast<std::int16_t>(Score + (j == 12 ? kAppliedPoints : kBoxPoints));
    }
    label8_[j]->SetCaption(Text(correct[j]));
  }
}

}  // namespace drills
