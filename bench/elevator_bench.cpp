// The two elevator drills: opening each window, a start and a grading of each (each followed by
// the repaint it causes), against a bare Qt window shown by the same harness. Each repetition
// times one run, so the median and the max below are those of single runs.

#include "bench/bench_harness.h"
#include "drills/elevator/elevator_add_subtract.h"
#include "drills/elevator/elevator_multiply_divide.h"
#include "platform/controls.h"

namespace {

using bench::BM_Open;

// --- reference: a bare window of the addition window's size ---

void BM_BareWindowOpen(benchmark::State& state) { bench::BareWindowOpen(state, 602, 538); }

// Level 3 (subtraction in the addition window); every box full. A start empties a graded sheet
// and draws a new one; a grading reads every box and writes every correction.
template <typename Drill>
bench::DrillRuns<Drill> Runs() {
  return {.choose =
              [](Drill& drill) {
                if (drill.OptionGroup()->isVisible()) drill.GroupOption(1)->setChecked(true);
                drill.LevelOption(2)->setChecked(true);
              },
          .fill =
              [](Drill& drill) {
                for (int k = 0; k < Drill::kBoxes; ++k) {
                  platform::SetBoxText(drill.AnswerBox(k), QStringLiteral("123456.7"));
                }
              }};
}

template <typename Drill>
void BM_Start(benchmark::State& state) {
  bench::DrillStarts(state, Runs<Drill>());
}

template <typename Drill>
void BM_Grade(benchmark::State& state) {
  bench::DrillGradings(state, Runs<Drill>());
}

using drills::ElevatorAddSubtractDrill;
using drills::ElevatorMultiplyDivideDrill;

// The first drill window of the process also loads the faces, the style and the bear: timed once,
// before everything else, so that the runs after it are those of a program already going.
BENCHMARK(BM_Open<ElevatorAddSubtractDrill>)
    ->Name("BM_FirstOpenInProcess<ElevatorAddSubtractDrill>")
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMicrosecond);
PERNO_RUNS(BM_BareWindowOpen);
PERNO_RUNS(BM_Open<ElevatorAddSubtractDrill>);
PERNO_RUNS(BM_Start<ElevatorAddSubtractDrill>);
PERNO_RUNS(BM_Grade<ElevatorAddSubtractDrill>);
PERNO_RUNS(BM_Open<ElevatorMultiplyDivideDrill>);
PERNO_RUNS(BM_Start<ElevatorMultiplyDivideDrill>);
PERNO_RUNS(BM_Grade<ElevatorMultiplyDivideDrill>);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
