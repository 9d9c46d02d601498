// Vertical multiplication: opening the window, a start and a grading, against a bare Qt window
// shown by the same harness (the hundred-square boards are in hundred_square_bench). Each
// repetition times one run, so the median and the max below are those of single runs.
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

// An odd count makes the median one of the measured runs, not the mean of two.
constexpr int kRuns = 101;

// Needs at least one value, as the end iterator of an empty list must not be dereferenced; the
// repetitions supply kRuns of them.
double Worst(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void Settle() { QCoreApplication::processEvents(); }

// Finds the button by its object name. The result is used unchecked, so the name must belong to a
// radio button of this window.
void SelectOption(platform::WindowObject& form, const char* name) {
  form.Widget()->findChild<QRadioButton*>(QString::fromLatin1(name))->setChecked(true);
}

// --- reference: a bare window of the same size ---

void BM_BareWindowOpen(benchmark::State& state) {
  // The window is made and destroyed inside the timed loop, so its construction and destruction
  // count as well as its showing.
  for (auto _ : state) {
    QWidget window;
    window.resize(626, 563);
    window.show();
    Settle();
    window.close();
  }
}

// --- VerticalMultiplicationDrill ---

void BM_Form4Open(benchmark::State& state) {
  // Built outside the loop, so the timing covers Show and the events it causes, not the
  // constructor.
  drills::VerticalMultiplicationDrill form([] {});
  for (auto _ : state) {
    form.Show();
    Settle();
    state.PauseTiming();
    form.Close();
    Settle();
    state.ResumeTiming();
  }
}

void BM_Form4Start(benchmark::State& state) {
  drills::VerticalMultiplicationDrill form([] {});
  form.Show();
  SelectOption(form, "Option7");
  Settle();
  // No Settle here: the figure is the StartDrill call alone, without the repaint it may queue.
  for (auto _ : state) form.StartDrill();
  form.Close();
}

void BM_Form4Grade(benchmark::State& state) {
  drills::VerticalMultiplicationDrill form([] {});
  form.Show();
  SelectOption(form, "Option7");
  form.StartDrill();
  for (int i = 0; i < drills::VerticalMultiplicationDrill::kProblems; ++i)
    platform::SetBoxText(form.Text1(i), QStringLiteral("12.345"));
  // Handles the events left by filling the boxes before the clock starts, so they do not count as
  // grading.
  Settle();
  for (auto _ : state) form.GradeDrill();
  form.Close();
}

// Each repetition calls the benchmark function afresh, so every run of a drill gets a new window
// and its setup stays untimed.
#define PERNO_RUNS(bm)                                                                  \
  BENCHMARK(bm)                                                                         \
      ->Iterations(1)                                                                   \
      ->Repetitions(kRuns)                                                              \
      ->ComputeStatistics("max", Worst)                                                 \
      ->ReportAggregatesOnly(true)                                                      \
      ->Unit(benchmark::kMicrosecond)

PERNO_RUNS(BM_BareWindowOpen);
PERNO_RUNS(BM_Form4Open);
PERNO_RUNS(BM_Form4Start);
PERNO_RUNS(BM_Form4Grade);

}  // namespace

int main(int argc, char** argv) {
  // Replaces any platform already chosen in the environment, and must come before the application
  // is constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication app(argc, argv);
  platform::ReseedRandom(1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
