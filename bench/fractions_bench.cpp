// The fraction drills FractionAdditionDrill, FractionSubtractionDrill and FractionToDecimalDrill:
// opening each window, a start and a grading of each, beside a bare window opened and closed by the
// same harness. Every sample is one operation, so the median and the max ("worst") are those of
// single operations.
#include <QWidget>

#include "bench/bench_harness.h"
#include "drills/fractions/fraction_addition.h"
#include "drills/fractions/fraction_subtraction.h"
#include "drills/fractions/fraction_to_decimal.h"
#include "platform/controls.h"

namespace {

constexpr int kSamples = 200;

using bench::BM_Open;

// Single operations, more of them than the other programs take.
void SingleOperations(benchmark::internal::Benchmark* b) {
  bench::SingleRuns(b);
  b->Repetitions(kSamples);
}

// A bare top-level window with one label, shown and closed.
void BM_BareWindowOpen(benchmark::State& state) {
  bench::BareWindowOpen(state, 600, 500, /*label=*/true);
}

// At the level the window opens with. A start replaces a sheet just drawn; a grading grades a
// freshly drawn sheet whose boxes hold an answer each.
template <typename Drill>
bench::DrillRuns<Drill> Runs() {
  return {.fill =
              [](Drill& drill) {
                for (QWidget* w : drill.Widget()->template findChildren<QWidget*>()) {
                  if (w->objectName().startsWith(QStringLiteral("Text1(")) ||
                      w->objectName().startsWith(QStringLiteral("Text2("))) {
                    platform::SetBoxText(w, QStringLiteral("12"));
                  }
                }
              },
          .startAfterGrading = false,
          .gradeNewSheet = true};
}

template <typename Drill>
void BM_Start(benchmark::State& state) {
  bench::DrillStarts(state, Runs<Drill>());
}

template <typename Drill>
void BM_Grade(benchmark::State& state) {
  bench::DrillGradings(state, Runs<Drill>());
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
