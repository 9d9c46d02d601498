/*
 * Lays out ten fractions, thirteen answer boxes and their red corrections, then carries text
 * between them and the drill's rules. A start has the rules draw numbers into sheet_ and writes
 * them to the labels; grading hands the box texts and that same sheet_ back to the rules and shows
 * the corrections they return. Both steps write through the pointers in controls_, so BuildSheet
 * must have filled them first. Positions are in twips.
 */
#include "drills/fractions/fraction_to_decimal.h"

#include <string>
#include <utility>

#include "drills/common/box_names.h"
#include "drills/common/frame_table.h"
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

// The numerator's top left corner is at x and y, and the bar runs from x to barEnd.
struct FractionPlace {
  int x, y, barEnd;
};
// Indexed by fraction. Fractions 4 and 5 share a row as one sum, as do 8 and 9; 6 and 7 start
// further right than the others in their columns, after a whole part. BuildSheet indexes this up
// to kDecimalFractions, so the sizes must agree.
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

// The correction at redX, redY stands below its box, except for box 12, where it stands to the
// right.
struct BoxPlace {
  int x, y, width, redX, redY;
};
// Indexed by box, which is not the fraction number after box 5: a sum row has two boxes for its
// terms and a third for the total. Box 6 takes the sum of fractions 4 and 5, so fractions 6 and 7
// answer into boxes 7 and 8.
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
// The order matters: BuildSheet names each sign by its index and picks the wide ones by it.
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

// The rules hand out UTF-8 in std::string, which fromStdString decodes for the labels.
QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

FractionToDecimalDrill::FractionToDecimalDrill(std::function<void()> showMenu)
    : DrillWindow(FractionToDecimalFrame(), std::move(showMenu)) {}

void FractionToDecimalDrill::BuildSheet(platform::WindowWidget* w) {
  const Look title{.font = Mincho(12), .face = platform::kWhite};
  // Index 14 because the fourteen signs below take Label6 0 to 13.
  AddLabel(w, ArrayName("Label6", 14), {480, 120, 3615, 255},
           QString::fromUtf8("５年生   分数から小数"), title);

  const Look heading{
      .font = Mincho(9.75), .face = platform::kWhite, .autoSize = true, .wrap = false};
  AddLabel(w, ArrayName("Label7", 0), {120, 1200, 0, 0},
           QString::fromUtf8("１）　分数を小数におきかえてこたえを  ますにいれてください。"),
           heading);
  AddLabel(w, ArrayName("Label7", 1), {240, 6960, 0, 0},
           QString::fromUtf8("2)　応用問題  こたえ を  ますにいれてください。"), heading);

  // The fractions' numbers and the answer boxes.
  const Look number{.font = Gothic(12), .face = platform::kWhite, .align = Qt::AlignRight};
  for (int i = 0; i < kDecimalFractions; ++i) {
    const FractionPlace& f = kFractionPlaces[i];
    // Fraction 7's bar ends at 4560; with width 735 its right-aligned numbers would stop at 4455.
    const int width = i == 7 ? 855 : 735;
    controls_.numerators[i] =
        AddLabel(w, ArrayName("Label1", i), {f.x, f.y, width, 255}, {}, number);
    // For fraction 0 the numerator covers 1560 to 1815, the bar lies at 1920 and the denominator
    // starts at 2040.
    AddLine(w, ArrayName("Line1", i), f.x, f.y + 360, f.barEnd, f.y + 360, platform::kBlack);
    controls_.denominators[i] =
        AddLabel(w, ArrayName("Label2", i), {f.x, f.y + 480, width, 255}, {}, number);
  }
  const Look whole{.font = Gothic(12), .face = platform::kWhite, .align = Qt::AlignLeft};
  controls_.wholes[0] = AddLabel(w, ArrayName("Label3", 0), {480, 5160, 255, 375}, {}, whole);
  controls_.wholes[1] = AddLabel(w, ArrayName("Label3", 1), {3600, 5160, 255, 375}, {}, whole);

  const Look sign{.font = Gothic(14.25, false), .face = platform::kWhite};
  for (int s = 0; s < static_cast<int>(kSigns.size()); ++s) {
    // Signs in the sum rows stay narrow: sign 6 at 3960 would end at 4335 with width 375, running
    // over box 5, which starts at 4320.
    const bool wide = s <= 3 || s == 8 || s == 9;
    AddLabel(w, ArrayName("Label6", s), {kSigns[s].x, kSigns[s].y, wide ? 375 : 255, 255},
             QString::fromUtf8(kSigns[s].caption), sign);
  }

  const Look red{.font = Gothic(9.75),
                 .face = platform::kWhite,
                 .text = platform::kCorrectionColour,
                 .autoSize = true,
                 .wrap = false};
  for (int j = 0; j < kDecimalBoxes; ++j) {
    const BoxPlace& b = kBoxPlaces[j];
    controls_.answerBoxes[j] =
        AddTextBox(w, ArrayName("Text1", j), {b.x, b.y, b.width, 345}, number);
    // The last box holds the applied problem's answer.
    controls_.answerBoxes[j]->setAccessibleName(j + 1 < kDecimalBoxes
                                                    ? QStringLiteral("答え%1").arg(j + 1)
                                                    : QStringLiteral("応用問題の答え"));
    // Without text until a grading fills it; autoSize fits it to the value, so no size is given.
    controls_.corrections[j] = AddLabel(w, ArrayName("Label8", j), {b.redX, b.redY, 0, 0}, {}, red);
  }

  const Look applied{.font = Gothic(9.75), .face = platform::kWhite};
  controls_.appliedProblem =
      AddLabel(w, ArrayName("Label16", 0), {480, 7320, 5775, 855}, {}, applied);
}

// The level counts only here. Grading works from the values kept in sheet_, so selecting another
// level afterwards does not change the expected answers.
void FractionToDecimalDrill::StartBody() {
  const FractionToDecimalShown shown = StartFractionToDecimal(sheet_, SelectedLevel());
  for (int i = 0; i < kDecimalFractions; ++i) {
    controls_.numerators[i]->SetCaption(Text(shown.numerators[i]));
    controls_.denominators[i]->SetCaption(Text(shown.denominators[i]));
  }
  for (int n = 0; n < 2; ++n) controls_.wholes[n]->SetCaption(Text(shown.wholes[n]));
  controls_.appliedProblem->SetCaption(Text(shown.appliedProblem));
  // The last sheet's answers and corrections go.
  for (int j = 0; j < kDecimalBoxes; ++j) {
    controls_.answerBoxes[j]->clear();
    controls_.corrections[j]->SetCaption({});
  }
}

// The boxes keep what the pupil typed, and the correct values appear beside or below them. A sheet
// with every box right gives 12 * 7 + 16 = 100 points.
std::int16_t FractionToDecimalDrill::GradeBody() {
  std::array<std::string, kDecimalBoxes> boxes;
  for (int j = 0; j < kDecimalBoxes; ++j) boxes[j] = platform::BoxUtf8(controls_.answerBoxes[j]);
  const FractionToDecimalGrading grading = GradeFractionToDecimal(sheet_, boxes);
  for (int j = 0; j < kDecimalBoxes; ++j) {
    controls_.corrections[j]->SetCaption(Text(grading.corrections[j]));
  }
  return grading.points;
}

}  // namespace drills
