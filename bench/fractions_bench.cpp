// The fraction drills FractionAdditionDrill, FractionSubtractionDrill and FractionToDecimalDrill:
// opening each window, a start and a grading of each, beside a bare window opened and closed by the
// same harness. Every sample is one operation, so the median and the max ("worst") are those of
// single operations.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <functional>
#include <memory>

#include "drills/fractions/fraction_addition.h"
#include "drills/fractions/fraction_subtraction.h"
#include "drills/fractions/fraction_to_decimal.h"
#include "platform/controls.h"
#include "platform/look.h"

namespace {

constexpr int kSamples = 200;

double Worst(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void SingleOperations(benchmark::internal::Benchmark* b) {
  b->Iterations(1)
      ->Repetitions(kSamples)
      ->ComputeStatistics("max", Worst)
      ->ReportAggregatesOnly(true)
      ->Unit(benchmark::kMicrosecond);
}

template <class Form>
std::unique_ptr<Form> MakeForm() {
  return std::make_unique<Form>(std::function<void()>{});
}

// A bare top-level window with one label, shown and destroyed.
void BM_BareWindowOpen(benchmark::State& state) {
  for (auto _ : state) {
    auto* w = new QWidget;
    platform::AddLabel(w, QStringLiteral("Label1"), {0, 0, 1000, 255}, QStringLiteral("x"));
    w->resize(600, 500);
    w->show();
    QCoreApplication::processEvents();
    delete w;
  }
}

// Opening: the controls built in their design state, the load handler and the first show.
template <class Form>
void BM_Open(benchmark::State& state) {
  auto form = MakeForm<Form>();
  for (auto _ : state) {
    form->Show();
    QCoreApplication::processEvents();
    state.PauseTiming();
    form->Discard();
    state.ResumeTiming();
  }
}

template <class Form>
void BM_Start(benchmark::State& state) {
  auto form = MakeForm<Form>();
  form->Show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    form->StartDrill();
    QCoreApplication::processEvents();
  }
  form->Discard();
}

// Grading of a freshly drawn sheet whose boxes hold an answer each.
template <class Form>
void BM_Grade(benchmark::State& state) {
  auto form = MakeForm<Form>();
  form->Show();
  QCoreApplication::processEvents();
  const auto boxes = form->Widget()->template findChildren<QWidget*>();
  for (auto _ : state) {
    state.PauseTiming();
    form->StartDrill();
    for (QWidget* w : boxes) {
      if (w->objectName().startsWith(QStringLiteral("Text1(")) ||
          w->objectName().startsWith(QStringLiteral("Text2("))) {
        platform::SetBoxText(w, QStringLiteral("12"));
      }
    }
    QCoreApplication::processEvents();
    state.ResumeTiming();
    form->GradeDrill();
    QCoreApplication::processEvents();
  }
  form->Discard();
}

BENCHMARK(BM_BareWindowOpen)->Apply(SingleOperations);
BENCHMARK(BM_Open<drills::FractionAdditionDrill>)->Apply(SingleOperations);
BENCHMARK(BM_Open<drills::FractionSubtractionDrill>)->Apply(SingleOperations);
BENCHMARK(BM_Open<drills::FractionToDecimalDrill>)->Apply(SingleOperations);
BENCHMARK(BM_Start<drills::FractionAdditionDrill>)->Apply(SingleOperations);
BENCHMARK(BM_Start<drills::FractionSubtractionDrill>)->Apply(SingleOperations);
BENCHMARK(BM_Start<drills::FractionToDecimalDrill>)->Apply(SingleOperations);
BENCHMARK(BM_Grade<drills::FractionAdditionDrill>)->Apply(SingleOperations);
BENCHMARK(BM_Grade<drills::FractionSubtractionDrill>)->Apply(SingleOperations);
BENCHMARK(BM_Grade<drills::FractionToDecimalDrill>)->Apply(SingleOperations);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
