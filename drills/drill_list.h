#pragma once
// The one list of the drills: for every drill, its name, how its window is made and its frame
// data. The program, the main menu, the tests and the benchmarks read the drills from here and
// index them by DrillKind.

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "drills/common/drill_window.h"
#include "drills/common/frame_table.h"

namespace drills {

// The drills in the main menu's order: the main menu's row k (from 0) opens the drill of kind k.
enum class DrillKind {
  FractionAddition,
  FractionSubtraction,
  VerticalMultiplication,
  LongDivision,
  HorizontalMultiplyDivide,
  OrderOfOperations,
  FractionToDecimal,
  ElevatorAddSubtract,
  HundredSquare,
  WordProblemBoard,
  ElevatorMultiplyDivide,  // the last: a new drill comes after it and takes its place below
};

inline constexpr std::size_t kDrillCount =
    static_cast<std::size_t>(DrillKind::ElevatorMultiplyDivide) + 1;

struct DrillEntry {
  DrillKind kind;
  const char* name;  // by role, "FractionAddition": test and benchmark names
  // Makes the window object; showMenu is its way back to the main menu.
  std::unique_ptr<DrillWindow> (*make)(std::function<void()> showMenu);
  const FrameLayout& (*frame)();  // the frame data its window stands on
};

// Every drill, in the order of DrillKind.
const std::array<DrillEntry, kDrillCount>& Drills();

inline const DrillEntry& EntryOf(DrillKind kind) {
  return Drills()[static_cast<std::size_t>(kind)];
}

// The drill that the main menu's row opens; none for a row without a drill.
std::optional<DrillKind> DrillAtMenuRow(int row);

}  // namespace drills
