#include "drills/drill_list.h"

#include "drills/decimals/horizontal.h"
#include "drills/decimals/long_division.h"
#include "drills/decimals/order_of_operations.h"
#include "drills/decimals/vertical_multiplication.h"
#include "drills/elevator/elevator_add_subtract.h"
#include "drills/elevator/elevator_multiply_divide.h"
#include "drills/fractions/fraction_addition.h"
#include "drills/fractions/fraction_subtraction.h"
#include "drills/fractions/fraction_to_decimal.h"
#include "drills/hundred_square/hundred_square.h"
#include "drills/hundred_square/word_problem_board.h"

namespace drills {
namespace {

template <class Window>
std::unique_ptr<DrillWindow> Make(std::function<void()> showMenu) {
  return std::make_unique<Window>(std::move(showMenu));
}

using K = DrillKind;

constexpr std::array<DrillEntry, kDrillCount> kDrills = {{
    {K::FractionAddition, "FractionAddition", Make<FractionAdditionDrill>, 0,
     FractionAdditionFrame},
    {K::FractionSubtraction, "FractionSubtraction", Make<FractionSubtractionDrill>, 1,
     FractionSubtractionFrame},
    {K::VerticalMultiplication, "VerticalMultiplication", Make<VerticalMultiplicationDrill>, 2,
     VerticalMultiplicationFrame},
    {K::LongDivision, "LongDivision", Make<LongDivisionDrill>, 3, LongDivisionFrame},
    {K::HorizontalMultiplyDivide, "HorizontalMultiplyDivide", Make<HorizontalMultiplyDivideDrill>,
     4, HorizontalMultiplyDivideFrame},
    {K::OrderOfOperations, "OrderOfOperations", Make<OrderOfOperationsDrill>, 5,
     OrderOfOperationsFrame},
    {K::FractionToDecimal, "FractionToDecimal", Make<FractionToDecimalDrill>, 6,
     FractionToDecimalFrame},
    {K::ElevatorAddSubtract, "ElevatorAddSubtract", Make<ElevatorAddSubtractDrill>, 7,
     ElevatorAddSubtractFrame},
    {K::HundredSquare, "HundredSquare", Make<HundredSquareDrill>, 8, HundredSquareFrame},
    {K::WordProblemBoard, "WordProblemBoard", Make<WordProblemBoard>, 9, WordProblemBoardFrame},
    {K::ElevatorMultiplyDivide, "ElevatorMultiplyDivide", Make<ElevatorMultiplyDivideDrill>, 10,
     ElevatorMultiplyDivideFrame},
}};

// Every entry stands at its kind's place and has a name, and every menu row opens one drill.
// (Whether a function pointer is null is no constant expression under the sanitizers.)
constexpr bool WellFormed() {
  std::array<bool, kDrillCount> rowTaken{};
  for (std::size_t i = 0; i < kDrillCount; ++i) {
    const DrillEntry& e = kDrills[i];
    if (static_cast<std::size_t>(e.kind) != i || !e.name) return false;
    if (e.menuRow < 0 || static_cast<std::size_t>(e.menuRow) >= kDrillCount) return false;
    if (rowTaken[static_cast<std::size_t>(e.menuRow)]) return false;
    rowTaken[static_cast<std::size_t>(e.menuRow)] = true;
  }
  return true;
}
static_assert(WellFormed(), "one entry per drill, in the order of DrillKind, one per menu row");

}  // namespace

const std::array<DrillEntry, kDrillCount>& Drills() { return kDrills; }

std::optional<DrillKind> DrillAtMenuRow(int row) {
  for (const DrillEntry& e : kDrills) {
    if (e.menuRow == row) return e.kind;
  }
  return std::nullopt;
}

}  // namespace drills
