// Vertical multiplication: opening the window, a start and a grading (each followed by the
// repaint it causes), against a bare Qt window shown by the same harness. Each repetition times one
// run, so the median and the max below are those of single runs.
#include <QRadioButton>

#include "bench/bench_harness.h"
#include "drills/decimals/vertical_multiplication.h"
#include "platform/controls.h"

namespace {

// --- reference: a bare window of the same size ---

void BM_BareWindowOpen(benchmark::State& state) { bench::BareWindowOpen(state, 626, 563); }

// --- VerticalMultiplicationDrill ---

void BM_VerticalMultiplicationOpen(benchmark::State& state) {
  bench::BM_Open<drills::VerticalMultiplicationDrill>(state);
}

// Level 3, every product box full. A start empties a graded sheet, every product and correction
// filled; a grading reads every box and writes every correction.
bench::DrillRuns<drills::VerticalMultiplicationDrill> Runs() {
  return {.choose =
              [](drills::VerticalMultiplicationDrill& drill) {
                drill.LevelOption(2)->setChecked(true);
              },
          .fill =
              [](drills::VerticalMultiplicationDrill& drill) {
                for (int i = 0; i < drills::VerticalMultiplicationDrill::kProblems; ++i)
                  platform::SetBoxText(drill.ProductBox(i), QStringLiteral("12.345"));
              }};
}

void BM_VerticalMultiplicationStart(benchmark::State& state) { bench::DrillStarts(state, Runs()); }

void BM_VerticalMultiplicationGrade(benchmark::State& state) {
  bench::DrillGradings(state, Runs());
}

PERNO_RUNS(BM_BareWindowOpen);
PERNO_RUNS(BM_VerticalMultiplicationOpen);
PERNO_RUNS(BM_VerticalMultiplicationStart);
PERNO_RUNS(BM_VerticalMultiplicationGrade);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
