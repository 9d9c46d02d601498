// Vertical multiplication: opening the window, a start and a grading, against a bare Qt window
// shown by the same harness. Each repetition times one run, so the median and the max below
// are those of single runs.
#include <QRadioButton>

#include "bench/bench_harness.h"
#include "drills/decimals/vertical_multiplication.h"
#include "platform/controls.h"

namespace {

using bench::Settle;

// --- reference: a bare window of the same size ---

void BM_BareWindowOpen(benchmark::State& state) { bench::BareWindowOpen(state, 626, 563); }

// --- VerticalMultiplicationDrill ---

void BM_VerticalMultiplicationOpen(benchmark::State& state) {
  bench::BM_Open<drills::VerticalMultiplicationDrill>(state);
}

void BM_VerticalMultiplicationStart(benchmark::State& state) {
  drills::VerticalMultiplicationDrill drill([] {});
  drill.Show();
  drill.LevelOption(2)->setChecked(true);
  Settle();
  for (auto _ : state) drill.StartDrill();
  drill.Close();
}

void BM_VerticalMultiplicationGrade(benchmark::State& state) {
  drills::VerticalMultiplicationDrill drill([] {});
  drill.Show();
  drill.LevelOption(2)->setChecked(true);
  drill.StartDrill();
  for (int i = 0; i < drills::VerticalMultiplicationDrill::kProblems; ++i)
    platform::SetBoxText(drill.ProductBox(i), QStringLiteral("12.345"));
  Settle();
  for (auto _ : state) drill.GradeDrill();
  drill.Close();
}

PERNO_RUNS(BM_BareWindowOpen);
PERNO_RUNS(BM_VerticalMultiplicationOpen);
PERNO_RUNS(BM_VerticalMultiplicationStart);
PERNO_RUNS(BM_VerticalMultiplicationGrade);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
