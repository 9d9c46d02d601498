// Vertical multiplication: opening the window, a start and a grading, against a bare Qt window
// shown by the same harness. Each repetition times one run, so the median and the max below
// are those of single runs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "drills/decimals/vertical_multiplication.h"
#include "platform/controls.h"
#include "platform/look.h"
#include "platform/random.h"

namespace {

constexpr int kRuns = 101;

double Worst(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void Settle() { QCoreApplication::processEvents(); }

// --- reference: a bare window of the same size ---

void BM_BareWindowOpen(benchmark::State& state) {
  for (auto _ : state) {
    QWidget window;
    window.resize(626, 563);
    window.show();
    Settle();
    window.close();
  }
}

// --- VerticalMultiplicationDrill ---

void BM_VerticalMultiplicationOpen(benchmark::State& state) {
  drills::VerticalMultiplicationDrill drill([] {});
  for (auto _ : state) {
    drill.Show();
    Settle();
    state.PauseTiming();
    drill.Close();
    Settle();
    state.ResumeTiming();
  }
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

#define PERNO_RUNS(bm)                  \
  BENCHMARK(bm)                         \
      ->Iterations(1)                   \
      ->Repetitions(kRuns)              \
      ->ComputeStatistics("max", Worst) \
      ->ReportAggregatesOnly(true)      \
      ->Unit(benchmark::kMicrosecond)

PERNO_RUNS(BM_BareWindowOpen);
PERNO_RUNS(BM_VerticalMultiplicationOpen);
PERNO_RUNS(BM_VerticalMultiplicationStart);
PERNO_RUNS(BM_VerticalMultiplicationGrade);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication app(argc, argv);
  platform::ReseedRandom(1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
