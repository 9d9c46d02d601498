// The fraction drills FractionAdditionDrill, FractionSubtractionDrill and FractionToDecimalDrill:
// opening each window, a start and a grading of each, beside a bare window opened and closed by the
// same harness. Every sample is one operation, so the median and the max ("worst") are those of
// single operations.
#include <QWidget>
#include <functional>
#include <memory>

#include "bench/bench_harness.h"
#include "drills/fractions/fraction_addition.h"
#include "drills/fractions/fraction_subtraction.h"
#include "drills/fractions/fraction_to_decimal.h"
#include "platform/controls.h"

namespace {

constexpr int kSamples = 200;

using bench::BM_Open;
using bench::Settle;

// Single operations, more of them than the other programs take.
void SingleOperations(benchmark::internal::Benchmark* b) {
  bench::SingleRuns(b);
  b->Repetitions(kSamples);
}

template <class Form>
std::unique_ptr<Form> MakeForm() {
  return std::make_unique<Form>(std::function<void()>{});
}

// A bare top-level window with one label, shown and closed.
void BM_BareWindowOpen(benchmark::State& state) {
  bench::BareWindowOpen(state, 600, 500, /*label=*/true);
}

template <class Form>
void BM_Start(benchmark::State& state) {
  auto form = MakeForm<Form>();
  form->Show();
  Settle();
  for (auto _ : state) {
    form->StartDrill();
    Settle();
  }
  form->Discard();
}

// Grading of a freshly drawn sheet whose boxes hold an answer each.
template <class Form>
void BM_Grade(benchmark::State& state) {
  auto form = MakeForm<Form>();
  form->Show();
  Settle();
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
    Settle();
    state.ResumeTiming();
    form->GradeDrill();
    Settle();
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

int main(int argc, char** argv) { return bench::Main(argc, argv); }
