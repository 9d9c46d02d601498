#pragma once
// What every benchmark program here shares: single-run repetitions with their median and worst,
// the settling of the event loop between runs, the bare Qt window every window is set against,
// the opening of a drill window, a drill's start and grading, this binary's child processes and
// their memory, and main().

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// Repetitions of one run each, so that the median and the max are those of single runs.
constexpr int kRuns = 101;

double Worst(const std::vector<double>& v);
double Median(std::vector<double> v);

using Clock = std::chrono::steady_clock;
double Milliseconds(Clock::duration d);
double MiB(long kib);

// Lets the windows lay themselves out and paint, and lets closed windows' controls go: a closed
// window is deleted later, which the event loop does but processEvents alone does not, and
// without it closed windows pile up from run to run and slow every later opening down. Nested
// deletions (a control deleting another later) need more `rounds`.
void Settle(int rounds = 1);

// Applied to a benchmark: kRuns repetitions of one iteration, reported as median and max.
void SingleRuns(benchmark::internal::Benchmark* b);

// A bare window of the given size, shown, drawn and closed; with `label`, it holds one label.
void BareWindowOpen(benchmark::State& state, int width, int height, bool label = false);

// Opening: the controls built in their design state, the load handler, the first paint. The
// close and its settling are not timed.
template <typename Drill>
void BM_Open(benchmark::State& state) {
  Drill drill([] {});
  for (auto _ : state) {
    drill.Show();
    Settle();
    state.PauseTiming();
    drill.Close();
    Settle();
    state.ResumeTiming();
  }
}

// Opens and closes the window once; returns the opening's milliseconds. The first window of a
// process pays for the faces, the style's caches and the bear's picture, which in the program the
// splash and the menu have mostly paid before any drill opens.
template <typename Drill>
double OpenOnce() {
  Drill drill([] {});
  const auto start = Clock::now();
  drill.Show();
  Settle();
  const double ms = Milliseconds(Clock::now() - start);
  drill.Close();
  Settle();
  return ms;
}

// How a drill's start and grading benchmarks ready the window.
template <typename Drill>
struct DrillRuns {
  // Picks the options of the sheet (a level, an operation) once the window is open.
  std::function<void(Drill&)> choose = [](Drill&) {};
  // Types an answer into the boxes that grading reads.
  std::function<void(Drill&)> fill = [](Drill&) {};
  // Before each start the sheet is filled and graded, so that the start empties every box and
  // every correction: the heaviest start. Otherwise a start replaces a sheet just drawn.
  bool startAfterGrading = true;
  // Before each grading a new sheet is drawn and filled, so that grading writes every correction
  // anew. Otherwise the same filled sheet is graded again and again.
  bool gradeNewSheet = false;
};

// A start, followed by the repaint it causes. The preparation and the close are not timed.
template <typename Drill>
void DrillStarts(benchmark::State& state, const DrillRuns<Drill>& runs) {
  Drill drill([] {});
  drill.Show();
  runs.choose(drill);
  drill.StartDrill();
  Settle();
  for (auto _ : state) {
    if (runs.startAfterGrading) {
      state.PauseTiming();
      runs.fill(drill);
      drill.GradeDrill();
      Settle();
      state.ResumeTiming();
    }
    drill.StartDrill();
    Settle();
  }
  drill.Close();
  Settle();
}

// A grading, followed by the repaint it causes. The preparation and the close are not timed.
template <typename Drill>
void DrillGradings(benchmark::State& state, const DrillRuns<Drill>& runs) {
  Drill drill([] {});
  drill.Show();
  runs.choose(drill);
  drill.StartDrill();
  runs.fill(drill);
  Settle();
  for (auto _ : state) {
    if (runs.gradeNewSheet) {
      state.PauseTiming();
      drill.StartDrill();
      runs.fill(drill);
      Settle();
      state.ResumeTiming();
    }
    drill.GradeDrill();
    Settle();
  }
  drill.Close();
  Settle();
}

// "VmRSS" (resident memory) or "VmHWM" (its peak) of this process, in KiB; -1 if unknown.
long StatusKiB(const char* field);

// Runs this binary as "--child ARGS..."; returns its wall time in milliseconds, or -1 if it did
// not end well. Its standard output goes to `output`.
double RunChild(const std::vector<std::string>& args, std::string* output = nullptr);

// Whether this process was started by RunChild.
bool IsChild(int argc, char** argv);

struct Setup {
  bool programStyle = false;     // the program's style rather than bare Fusion
  bool styleImageCache = true;   // false: Qt's style image cache turned off, as the program does
  std::function<void()> before;  // after the application is made, before the benchmarks
  std::function<void()> after;   // after the benchmarks, while the application lives
  std::function<int()> child;    // set: a child process, which runs this and no benchmark
};

// Offscreen unless a platform is chosen (here and in the children); the application made with
// its style; the random numbers seeded with 1; then the benchmarks named on the command line.
int Main(int argc, char** argv, const Setup& setup = {});

}  // namespace bench

#define PERNO_RUNS(...) BENCHMARK(__VA_ARGS__)->Apply(bench::SingleRuns)
