/*
 * Ties each drill kind to its name, the function that creates its window and its frame function.
 * The table's order carries the meaning: an entry's position is both its DrillKind value and its
 * menu row, which DrillAtMenuRow relies on, and a compile-time check keeps it so.
 */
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

// Each instance is a plain function with the same signature, so different window classes fit in
// one table column. Window must derive from DrillWindow and be constructible from the menu
// callback.
template <class Window>
std::unique_ptr<DrillWindow> Make(std::function<void()> showMenu) {
  return std::make_unique<Window>(std::move(showMenu));
}

using K = DrillKind;

constexpr std::array<DrillEntry, kDrillCount> kDrills = {{
    {K::FractionAddition, "FractionAddition", Make<FractionAdditionDrill>, FractionAdditionFrame},
    {K::FractionSubtraction, "FractionSubtraction", Make<FractionSubtractionDrill>,
     FractionSubtractionFrame},
    {K::VerticalMultiplication, "VerticalMultiplication", Make<VerticalMultiplicationDrill>,
     VerticalMultiplicationFrame},
    {K::LongDivision, "LongDivision", Make<LongDivisionDrill>, LongDivisionFrame},
    {K::HorizontalMultiplyDivide, "HorizontalMultiplyDivide", Make<HorizontalMultiplyDivideDrill>,
     HorizontalMultiplyDivideFrame},
    {K::OrderOfOperations, "OrderOfOperations", Make<OrderOfOperationsDrill>,
     OrderOfOperationsFrame},
    {K::FractionToDecimal, "FractionToDecimal", Make<FractionToDecimalDrill>,
     FractionToDecimalFrame},
    {K::ElevatorAddSubtract, "ElevatorAddSubtract", Make<ElevatorAddSubtractDrill>,
     ElevatorAddSubtractFrame},
    {K::HundredSquare, "HundredSquare", Make<HundredSquareDrill>, HundredSquareFrame},
    {K::WordProblemBoard, "WordProblemBoard", Make<WordProblemBoard>, WordProblemBoardFrame},
    {K::ElevatorMultiplyDivide, "ElevatorMultiplyDivide", Make<ElevatorMultiplyDivideDrill>,
     ElevatorMultiplyDivideFrame},
}};

// Every entry stands at its kind's place and has a name.
// (Whether a function pointer is null is no constant expression under the sanitizers.)
constexpr bool WellFormed() {
  // Swapping the entries at places 2 and 3 would put kind 3 at place 2 and stop the build. An
  // entry left out at the end is value-initialised and fails through its null name.
  for (std::size_t i = 0; i < kDrillCount; ++i) {
    const DrillEntry& e = kDrills[i];
    if (static_cast<std::size_t>(e.kind) != i || !e.name) return false;
  }
  return true;
}
static_assert(WellFormed(), "one entry per drill, in the order of DrillKind");

}  // namespace

const std::array<DrillEntry, kDrillCount>& Drills() { return kDrills; }

// Rows count from 0: row 10 gives ElevatorMultiplyDivide, while -1 and 11 give nullopt, so callers
// must test the result before using it.
std::optional<DrillKind> DrillAtMenuRow(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= kDrillCount) return std::nullopt;
  return kDrills[static_cast<std::size_t>(row)].kind;
}

}  // namespace drills
