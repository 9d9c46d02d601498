/*
 * Runs the multiplication and division window: builds the elevator column and the ladder, shows a
 * new sheet and passes the answers on for grading. The column comes from the shared elevator
 * builder, while the ladder is laid out here row by row. Boxes and corrections are numbered in one
 * run, column first, and the lookup methods turn an index back into the part that holds the
 * control. sheet_ carries the numbers from StartBody to GradeBody, so a start belongs before a
 * grading.
 */
#include "drills/elevator/elevator_multiply_divide.h"

#include <cstddef>
#include <string>
#include <utility>

#include "drills/common/frame_table.h"
#include "drills/common/numbers.h"

namespace drills {
namespace {

using platform::Gothic;
using platform::Twips;

using Fields = MultiplyDivideSheet;
constexpr int kRows = ElevatorMultiplyDivideDrill::kLadderRows;
constexpr int kColumnBoxes = Fields::kColumnBoxes;

std::size_t Element(int i) { return static_cast<std::size_t>(i); }

QString Text(float x) { return QString::fromStdString(NumberText(x)); }

// The multiplication elevator: the addition window's left elevator with wider boxes moved 120
// to the left, 14.25-point faces, "×" signs and boxes named "かけ算の%1段目".
ElevatorLayout MultiplicationElevator() {
  // Only the differences from the left elevator are set, so its indices stay: numbers 0 to 6, and
  // 0 to 5 for boxes, signs and lines. The boxes grow to the left alone: 720 + 1335 = 2055 is the
  // right edge they had at 840 + 1215.
  ElevatorLayout e = LeftElevator();
  e.boxLeft = 720;
  e.boxWidth = 1335;
  e.numberFont = e.signFont = e.boxFont = Gothic(14.25);
  e.signCaption = "×";
  e.boxName = "かけ算の%1段目";
  return e;
}

// The division ladder: row r (0 to 7) at y 2280 + 480 r divides its number by r + 2.
int RowTop(int r) { return 2280 + 480 * r; }
constexpr int kDivisorLeft = 3360;
constexpr int kBracketLeft = 3720;
constexpr int kNumberLeft = 3960;  // the dividend and the quotient boxes
constexpr int kRuleRight = 5520;
constexpr int kCorrectionLeft = 5640;
// It stands where a row 8 would start, 2280 + 480 × 8 = 6120, and its right edge, 4680 + 735 =
// 5415, lines up with that of the quotient boxes, 3960 + 1455.
constexpr Twips kFinalQuotientPlace = {4680, 6120, 735, 375};
// The brackets of rows 0 to 7 have these indices in their object names; row 6's is taller.
constexpr std::array<int, kRows> kBracketIndex = {11, 10, 9, 8, 7, 6, 12, 13};
// The quotient corrections 6 to 12 stand at these heights.
constexpr std::array<int, kRows - 1> kQuotientCorrectionTop = {2760, 3240, 3720, 4320,
                                                               4680, 5160, 5760};
// The ladder's ruled lines follow the column's six.
constexpr int kFirstLadderRule = kElevatorSteps;

}  // namespace

ElevatorMultiplyDivideDrill::ElevatorMultiplyDivideDrill(std::function<void()> showMenu)
    : DrillWindow(ElevatorMultiplyDivideFrame(), std::move(showMenu)) {}

void ElevatorMultiplyDivideDrill::BuildSheet(platform::WindowWidget* window) {
  controls_.title = AddElevatorTitle(window, "エレベーターかけ算、わり算");
  controls_.instruction = AddElevatorInstruction(window);
  controls_.column = AddElevator(window, MultiplicationElevator());

  const platform::Look number = NumberLook(Gothic(14.25));
  const platform::Look bracket{.font = Gothic(18), .face = platform::kWhite};
  const platform::Look box = AnswerBoxLook(Gothic(14.25));
  const platform::Look correction = CorrectionLook();
  controls_.dividend = platform::AddLabel(window, platform::ArrayName("Label1", Fields::kDividend),
                                          {kNumberLeft, RowTop(0), 1455, 375}, {}, number);
  for (int r = 0; r < kRows; ++r) {
    const std::size_t u = Element(r);
    controls_.divisors[u] =
        platform::AddLabel(window, platform::ArrayName("Label1", Fields::kFirstDivisor + r),
                           {kDivisorLeft, RowTop(r), 375, 375}, {}, number);
    controls_.brackets[u] = platform::AddLabel(
        window, platform::ArrayName("Label2", kBracketIndex[u]),
        {kBracketLeft, RowTop(r), 255, r == 6 ? 495 : 375}, QStringLiteral("）"), bracket);
    if (r > 0) {  // rows 1 to 7 hold the quotients of the rows above
      // Row 3, for example, takes box 6 + 3 - 1 = 8 and element 2 of the quotient arrays. The
      // number written there is the quotient of row 2 and the dividend of row 3.
      const int k = kColumnBoxes + r - 1;
      controls_.quotientBoxes[u - 1] = platform::AddMultiLineBox(
          window, platform::ArrayName("Text1", k), {kNumberLeft, RowTop(r), 1455, 345}, box);
      controls_.quotientBoxes[u - 1]->setAccessibleName(QStringLiteral("わり算の%1段目").arg(r));
      // The corrections of rows 4 and 7 stand 120 below their row's top (4320 against 4200, 5760
      // against 5640), so RowTop(r) cannot replace the table.
      controls_.quotientCorrections[u - 1] = platform::AddLabel(
          window, platform::ArrayName("Label9", k),
          {kCorrectionLeft, kQuotientCorrectionTop[u - 1], 975, 255}, {}, correction);
    }
  }
  controls_.finalQuotient =
      platform::AddLabel(window, platform::ArrayName("Label1", Fields::kFinalQuotient),
                         kFinalQuotientPlace, {}, number);
  for (int r = 0; r < kRows; ++r) {
    AddRule(window, kFirstLadderRule + r, kBracketLeft, kRuleRight, RowTop(r) + 360);
  }
}

platform::Label* ElevatorMultiplyDivideDrill::MultiplierLabel(int step) const {
  return controls_.column.operands.at(Element(step - 1));
}
platform::Label* ElevatorMultiplyDivideDrill::SignLabel(int step) const {
  return controls_.column.signs.at(Element(step - 1));
}
platform::Label* ElevatorMultiplyDivideDrill::DivisorLabel(int row) const {
  return controls_.divisors.at(Element(row));
}
platform::Label* ElevatorMultiplyDivideDrill::BracketLabel(int row) const {
  return controls_.brackets.at(Element(row));
}
// Box 8 lies past the column's six, so it is element 2 of the quotient boxes, in row 3. An index
// outside 0 to 12 makes at() throw.
platform::MultiLineBox* ElevatorMultiplyDivideDrill::AnswerBox(int k) const {
  return k < kColumnBoxes ? controls_.column.answerBoxes.at(Element(k))
                          : controls_.quotientBoxes.at(Element(k - kColumnBoxes));
}
platform::Label* ElevatorMultiplyDivideDrill::CorrectionLabel(int k) const {
  return k < kColumnBoxes ? controls_.column.corrections.at(Element(k))
                          : controls_.quotientCorrections.at(Element(k - kColumnBoxes));
}

platform::Label* ElevatorMultiplyDivideDrill::NumberLabel(int k) const {
  // The order of the tests carries the ranges: the start number is taken out first, since
  // multiplier steps count from 1 and step 0 would ask for element -1. Each later test relies on
  // those above it, and what remains is the final quotient.
  if (k == Fields::kStart) return StartNumberLabel();
  if (k < Fields::kDividend) return MultiplierLabel(k);
  if (k == Fields::kDividend) return DividendLabel();
  if (k < Fields::kFinalQuotient) return DivisorLabel(k - Fields::kFirstDivisor);
  return FinalQuotientLabel();
}

void ElevatorMultiplyDivideDrill::StartBody() {
  // Empty the numbers, then the boxes and corrections; the score label keeps the last score.
  for (int k = 0; k < Fields::kShown; ++k) NumberLabel(k)->SetCaption({});
  for (int k = 0; k < kBoxes; ++k) {
    AnswerBox(k)->SetText({});
    CorrectionLabel(k)->SetCaption({});
  }

  // The level is read once, so the instruction and the numbers belong to the same level.
  const int level = SelectedLevel();
  controls_.instruction->SetCaption(QString::fromUtf8(MultiplyDivideInstruction(level)));
  StartMultiplyDivide(sheet_, level);
  // The captions are read from sheet_, so the draw has to come before this loop. NumberLabel and
  // Operands share the index k.
  for (int k = 0; k < Fields::kShown; ++k)
    NumberLabel(k)->SetCaption(Text(sheet_.Operands[Element(k)]));
}

std::int16_t ElevatorMultiplyDivideDrill::GradeBody() {
  std::array<std::string, kBoxes> boxes;
  for (int k = 0; k < kBoxes; ++k) boxes[Element(k)] = platform::BoxUtf8(AnswerBox(k));

  // Box texts and corrections pass by plain index, so the order of AnswerBox, column first and
  // then ladder, must stay the one the rules use.
  const MultiplyDivideGrading grading = GradeMultiplyDivide(sheet_, boxes);
  for (int k = 0; k < kBoxes; ++k) {
    CorrectionLabel(k)->SetCaption(QString::fromStdString(grading.corrections[Element(k)]));
  }
  return grading.points;
}

}  // namespace drills
