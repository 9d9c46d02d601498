// The long-division, horizontal multiplication and division, and order-of-operations windows:
// opening each window, a start and a grading of each, against a bare Qt window shown by the same
// harness. Each repetition times one run, so the median and the max below are those of single
// runs; a window is opened once before them, so that no figure holds the process's first-window
// costs.
#include <QLineEdit>

#include "bench/bench_harness.h"
#include "drills/decimals/horizontal.h"
#include "drills/decimals/long_division.h"
#include "drills/decimals/order_of_operations.h"
#include "platform/controls.h"

namespace {

using bench::BM_Open;

// Every answer box of the sheet holds a number; the red boxes of the long division are left.
void FillAnswers(drills::DrillWindow& drill) {
  for (auto* box : drill.Widget()->findChildren<platform::MultiLineBox*>())
    box->SetText(QStringLiteral("12.5"));
  if (auto* division = dynamic_cast<drills::LongDivisionDrill*>(&drill)) {
    for (int k = 0; k < drills::LongDivisionDrill::kProblems; ++k)
      for (drills::DivisionRow row : drills::kAllDivisionRows)
        division->PupilBox(row, k)->setText(QStringLiteral("161"));
  }
}

// --- reference: a bare window of the same size ---

void BM_BareWindowOpen(benchmark::State& state) { bench::BareWindowOpen(state, 635, 562); }

// --- each drill: open, start at level 3, grade a sheet whose every box holds a number ---

// Level 3; `option` is the operation of the horizontal drill (1: division). A start empties a
// graded sheet, every red label and box filled.
template <typename Drill, int option>
bench::DrillRuns<Drill> Runs() {
  return {.choose =
              [](Drill& drill) {
                drill.LevelOption(2)->setChecked(true);
                if (option > 0) drill.GroupOption(option)->setChecked(true);
              },
          .fill = [](Drill& drill) { FillAnswers(drill); }};
}

template <typename Drill, int option = 0>
void BM_Start(benchmark::State& state) {
  bench::DrillStarts(state, Runs<Drill, option>());
}

template <typename Drill, int option = 0>
void BM_Grade(benchmark::State& state) {
  bench::DrillGradings(state, Runs<Drill, option>());
}

using drills::HorizontalMultiplyDivideDrill;
using drills::LongDivisionDrill;
using drills::OrderOfOperationsDrill;

PERNO_RUNS(BM_BareWindowOpen);
PERNO_RUNS(BM_Open<LongDivisionDrill>);
PERNO_RUNS(BM_Start<LongDivisionDrill>);
PERNO_RUNS(BM_Grade<LongDivisionDrill>);
PERNO_RUNS(BM_Open<HorizontalMultiplyDivideDrill>);
PERNO_RUNS(BM_Start<HorizontalMultiplyDivideDrill, 0>);
PERNO_RUNS(BM_Start<HorizontalMultiplyDivideDrill, 1>);
PERNO_RUNS(BM_Grade<HorizontalMultiplyDivideDrill, 0>);
PERNO_RUNS(BM_Grade<HorizontalMultiplyDivideDrill, 1>);
PERNO_RUNS(BM_Open<OrderOfOperationsDrill>);
PERNO_RUNS(BM_Start<OrderOfOperationsDrill>);
PERNO_RUNS(BM_Grade<OrderOfOperationsDrill>);

}  // namespace

int main(int argc, char** argv) {
  bench::Setup setup;
  // The process's first window pays once for the faces, the style and the bear's picture, as the
  // program's splash and menu do before any drill opens; that cost is not a drill's.
  setup.before = [] { bench::OpenOnce<drills::LongDivisionDrill>(); };
  return bench::Main(argc, argv, setup);
}
