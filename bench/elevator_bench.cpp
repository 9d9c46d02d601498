// The two elevator drills: opening each window, a start and a grading of each (each followed by
// the repaint it causes), against a bare Qt window shown by the same harness. Each repetition
// times one run, so the median and the max below are those of single runs.

#include "bench/bench_harness.h"
#include "drills/elevator/elevator_add_subtract.h"
#include "drills/elevator/elevator_multiply_divide.h"
#include "platform/controls.h"

namespace {

using bench::BM_Open;
using bench::Settle;

// --- reference: a bare window of the addition window's size ---

void BM_BareWindowOpen(benchmark::State& state) { bench::BareWindowOpen(state, 602, 538); }

// Level 3 (subtraction in the addition window), every box and correction full before the start.
template <typename Drill>
void Prepare(Drill& drill) {
  drill.Show();
  if (drill.OptionGroup()->isVisible()) drill.GroupOption(1)->setChecked(true);
  drill.LevelOption(2)->setChecked(true);
  drill.StartDrill();
  Settle();
}

template <typename Drill>
void FillBoxes(Drill& drill) {
  for (int k = 0; k < Drill::kBoxes; ++k) {
    platform::SetBoxText(drill.AnswerBox(k), QStringLiteral("123456.7"));
  }
}

// A start that empties a graded sheet and draws a new one.
template <typename Drill>
void BM_Start(benchmark::State& state) {
  Drill drill([] {});
  Prepare(drill);
  for (auto _ : state) {
    state.PauseTiming();
    FillBoxes(drill);
    drill.GradeDrill();
    Settle();
    state.ResumeTiming();
    drill.StartDrill();
    Settle();
  }
  drill.Close();
}

// A grading of a full sheet: every box read, every correction written.
template <typename Drill>
void BM_Grade(benchmark::State& state) {
  Drill drill([] {});
  Prepare(drill);
  FillBoxes(drill);
  Settle();
  for (auto _ : state) {
    drill.GradeDrill();
    Settle();
  }
  drill.Close();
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
