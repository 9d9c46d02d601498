// Memory over many openings and closings of every drill window, and the time a huge paste into
// a box takes. The cycles run in a fresh process of this same binary ("--child cycles N ..."),
// so that the figures start from a clean heap: one cycle opens all eleven drill windows, draws
// each once and closes each with its close box.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_harness.h"
#include "drills/drill_list.h"
#include "platform/controls.h"
#include "platform/look.h"
#include "shell/program.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::MiB;
using bench::Milliseconds;
using bench::StatusKiB;
using bench::Worst;

// Lets closed windows go, with the deletions they cause.
void Settle() { bench::Settle(3); }

// One cycle: every drill window opened, drawn once, then closed by its close box.
void OpenAndCloseEveryDrill(shell::Program& program) {
  for (const drills::DrillEntry& entry : drills::Drills()) {
    platform::WindowObject& drill = program.Drill(entry.kind);
    drill.Show();
    drill.Widget()->repaint();
    QCoreApplication::processEvents();
    drill.Close();
    Settle();
  }
}

// Prints "cycle rss_kib milliseconds" after every cycle.
int CyclesChild(int cycles) {
  shell::Program program([] {});
  for (int i = 1; i <= cycles; ++i) {
    const auto start = Clock::now();
    OpenAndCloseEveryDrill(program);
    const double ms = Milliseconds(Clock::now() - start);
    std::printf("%d %ld %.3f\n", i, StatusKiB("VmRSS"), ms);
  }
  std::fflush(stdout);
  return 0;
}

// Runs this binary as a child; returns whether it ended well, fills its output.
bool RunChild(const std::vector<std::string>& childArgs, std::string* output) {
  return bench::RunChild(childArgs, output) >= 0;
}

// --- the benchmarks ---

// Memory after 1, 100, 500 and 1000 cycles in a fresh process, and the time of one cycle.
// `cache` names the child's drawing: "program" as the program draws, "qt-cache" with Qt's
// style image cache left on, for comparison.
void Cycles(benchmark::State& state, const char* cache) {
  constexpr int kCycles = 1000;
  std::vector<long> rss(kCycles + 1, 0);
  std::vector<double> times;
  for (auto _ : state) {
    std::string out;
    if (!RunChild({"cycles", std::to_string(kCycles), cache}, &out)) {
      state.SkipWithError("the child process failed");
      return;
    }
    times.clear();
    int cycle = 0;
    long kib = 0;
    double ms = 0;
    for (const char* line = out.c_str();
         line && std::sscanf(line, "%d %ld %lf", &cycle, &kib, &ms) == 3;) {
      if (cycle >= 1 && cycle <= kCycles) rss[static_cast<size_t>(cycle)] = kib;
      times.push_back(ms);
      line = std::strchr(line, '\n');
      if (line) ++line;
    }
    if (cycle != kCycles) {
      state.SkipWithError("the child process stopped early");
      return;
    }
    double total = 0;
    for (const double t : times) total += t;
    state.SetIterationTime(total / 1000);
  }
  state.counters["rss_after_1_MiB"] = MiB(rss[1]);
  state.counters["rss_after_100_MiB"] = MiB(rss[100]);
  state.counters["rss_after_500_MiB"] = MiB(rss[500]);
  state.counters["rss_after_1000_MiB"] = MiB(rss[1000]);
  state.counters["growth_100_to_1000_MiB"] = MiB(rss[1000] - rss[100]);
  state.counters["cycle_median_ms"] = Median(times);
  state.counters["cycle_worst_ms"] = Worst(times);
  std::fprintf(stderr, "%s: resident after cycles", cache);
  for (int c : {1, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000})
    std::fprintf(stderr, " %d: %.1f MiB;", c, MiB(rss[static_cast<size_t>(c)]));
  std::fprintf(stderr, "\n");
}

void BM_OpenCloseEveryDrill1000Cycles(benchmark::State& state) { Cycles(state, "program"); }
void BM_OpenCloseEveryDrill1000CyclesQtStyleImageCache(benchmark::State& state) {
  Cycles(state, "qt-cache");
}

// A 1.5 MB paste into a box, the box drawn again afterwards: the window must answer soon. The
// text is one line of digits (range 0) or lines of ten characters (range 1).
void Paste(benchmark::State& state, QWidget* box) {
  const QString line = state.range(0) == 0 ? QStringLiteral("7") : QStringLiteral("123456789\n");
  QGuiApplication::clipboard()->setText(line.repeated(1500000 / line.size()));
  std::vector<double> times;
  for (auto _ : state) {
    platform::SetBoxText(box, QString());
    const auto start = Clock::now();
    if (auto* single = qobject_cast<QLineEdit*>(box)) {
      single->paste();
    } else if (auto* multi = qobject_cast<platform::MultiLineBox*>(box)) {
      multi->paste();
    }
    box->repaint();
    QCoreApplication::processEvents();
    const double ms = Milliseconds(Clock::now() - start);
    times.push_back(ms);
    state.SetIterationTime(ms / 1000);
  }
  state.counters["median_ms"] = Median(times);
  state.counters["worst_ms"] = Worst(times);
  state.counters["chars_kept"] = static_cast<double>(platform::BoxText(box).size());
}

void BM_PasteMegabytesIntoSingleLineBox(benchmark::State& state) {
  QWidget window;
  QWidget* box = platform::AddTextBox(&window, QStringLiteral("Text1"), {120, 120, 2000, 375});
  window.show();
  Paste(state, box);
}

void BM_PasteMegabytesIntoMultiLineBox(benchmark::State& state) {
  QWidget window;
  QWidget* box = platform::AddMultiLineBox(&window, QStringLiteral("Text1"), {120, 120, 2000, 375});
  window.show();
  Paste(state, box);
}

BENCHMARK(BM_OpenCloseEveryDrill1000Cycles)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_OpenCloseEveryDrill1000CyclesQtStyleImageCache)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_PasteMegabytesIntoSingleLineBox)
    ->DenseRange(0, 1)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteMegabytesIntoMultiLineBox)
    ->DenseRange(0, 1)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::Setup setup;
  setup.programStyle = true;
  // A child: "--child cycles N program|qt-cache".
  if (argc == 5 && bench::IsChild(argc, argv) && std::strcmp(argv[2], "cycles") == 0) {
    setup.styleImageCache = std::strcmp(argv[4], "qt-cache") == 0;
    setup.child = [cycles = std::atoi(argv[3])] { return CyclesChild(cycles); };
  } else {
    setup.styleImageCache = false;
  }
  return bench::Main(argc, argv, setup);
}
