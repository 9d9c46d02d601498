// Start-up to the splash window shown, against a bare Qt window started the same way; opening
// the main menu, the guide and every drill window; the picture show at full speed (its drawing
// cost alone, without the pace it has on screen); peak memory with the menu and all eleven drill
// windows open; a press of "印刷" while the print server accepts and never answers. Start-up and
// memory are measured in fresh processes of this same binary ("--child").
#include <fcntl.h>
#include <unistd.h>

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_harness.h"
#include "drills/drill_list.h"
#include "platform/look.h"
#include "platform/seams.h"
#include "shell/picture_show.h"
#include "shell/program.h"
#include "tests/support/silent_print_server.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::Milliseconds;
using bench::StatusKiB;
using bench::Worst;

// Lets closed windows go, with the deletions they cause.
void Settle() { bench::Settle(3); }

// Makes the window draw itself once, as it does when it first appears.
void Paint(QWidget* w) {
  if (w) w->repaint();
  QCoreApplication::processEvents();
}

// --- the child processes ---

int Child(const std::string& mode) {
  if (mode == "bare" || mode == "bare-text") {
    QWidget window;
    window.resize(492, 283);  // the splash window's size
    // With one line of text, the window also pays for the font database, as every window
    // with text does.
    if (mode == "bare-text") (new QLabel(QStringLiteral("Korvi"), &window))->move(10, 10);
    window.show();
    Paint(&window);
    _exit(0);
  }
  shell::Program program([] {});
  if (mode == "splash") {
    program.Start();
    Paint(program.Splash().Widget());
    _exit(0);
  }
  if (mode == "memory") {
    const long before = StatusKiB("VmHWM");
    program.ShowMenu();
    Paint(program.Menu().Widget());
    for (const drills::DrillEntry& entry : drills::Drills()) {
      program.Drill(entry.kind).Show();
      Paint(program.Drill(entry.kind).Widget());
    }
    std::printf("%ld %ld %ld\n", before, StatusKiB("VmHWM"), StatusKiB("VmRSS"));
    std::fflush(stdout);
    _exit(0);
  }
  return 2;
}

// Runs this binary as a child in the given mode; returns its wall time, fills its output.
double RunChild(const char* mode, std::string* output = nullptr) {
  return bench::RunChild({mode}, output);
}

// --- the benchmarks ---

std::map<std::string, std::vector<double>> startups;

void Startup(benchmark::State& state, const char* mode) {
  std::vector<double>& times = startups[mode];
  for (auto _ : state) {
    const double ms = RunChild(mode);
    if (ms < 0) {
      state.SkipWithError("the child process failed");
      return;
    }
    times.push_back(ms);
    state.SetIterationTime(ms / 1000);
  }
  state.counters["median_ms"] = Median(times);
  state.counters["worst_ms"] = Worst(times);
  if (std::string(mode) == "splash") {
    if (!startups["bare"].empty())
      state.counters["ratio_to_bare"] = Median(times) / Median(startups["bare"]);
    if (!startups["bare-text"].empty())
      state.counters["ratio_to_bare_text"] = Median(times) / Median(startups["bare-text"]);
  }
}

shell::Program* program = nullptr;

void Open(benchmark::State& state, platform::WindowObject& window) {
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = Clock::now();
    window.Show();
    Paint(window.Widget());
    const double ms = Milliseconds(Clock::now() - start);
    times.push_back(ms);
    state.SetIterationTime(ms / 1000);
    window.Discard();
    Settle();
  }
  state.counters["median_ms"] = Median(times);
  state.counters["worst_ms"] = Worst(times);
}

void BM_StartupBareWindow(benchmark::State& state) { Startup(state, "bare"); }
void BM_StartupBareWindowWithText(benchmark::State& state) { Startup(state, "bare-text"); }
void BM_StartupToSplash(benchmark::State& state) { Startup(state, "splash"); }
void BM_OpenMenu(benchmark::State& state) { Open(state, program->Menu()); }
void BM_OpenGuide(benchmark::State& state) { Open(state, program->Guide()); }

// One whole show on the open menu, unpaced, and the repaint that shows its end.
void BM_PictureShowUnpaced(benchmark::State& state) {
  shell::MainMenu& menu = program->Menu();
  shell::FullSpeed fullSpeed;
  menu.SetShowPacer(&fullSpeed);
  menu.Show();
  Paint(menu.Widget());
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = Clock::now();
    menu.PlayPictureShow();
    Paint(menu.Widget());
    const double ms = Milliseconds(Clock::now() - start);
    times.push_back(ms);
    state.SetIterationTime(ms / 1000);
  }
  menu.SetShowPacer(nullptr);
  menu.Discard();
  Settle();
  state.counters["median_ms"] = Median(times);
  state.counters["worst_ms"] = Worst(times);
}

// A print server that takes connections and never answers; CUPS_SERVER points the CUPS client
// at it while it lives.
class SilentPrintServerInUse {
 public:
  SilentPrintServerInUse() {
    if (server_.Listening()) qputenv("CUPS_SERVER", server_.Address());
  }
  // The server goes away: the job waiting for it ends.
  ~SilentPrintServerInUse() {
    server_.GoAway();
    platform::WaitForPrintJobs();
    qunsetenv("CUPS_SERVER");
  }

 private:
  test_support::SilentPrintServer server_;
};

// Standard error goes nowhere while it lives (each job says it could not print).
class QuietStandardError {
 public:
  QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDERR_FILENO);
    close(null);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

// A press of "印刷" on the open menu until it returns to the event loop, the print server silent:
// the press that hands the job over, then a second press while that job waits.
void BM_PressPrintServerSilent(benchmark::State& state) {
  shell::MainMenu& menu = program->Menu();
  menu.Show();
  Paint(menu.Widget());
  QuietStandardError quiet;
  std::vector<double> first, second;
  for (auto _ : state) {
    SilentPrintServerInUse server;
    auto start = Clock::now();
    menu.PrintButton()->click();
    first.push_back(Milliseconds(Clock::now() - start));
    start = Clock::now();
    menu.PrintButton()->click();
    second.push_back(Milliseconds(Clock::now() - start));
    state.SetIterationTime(first.back() / 1000);
  }
  menu.Discard();
  Settle();
  state.counters["median_ms"] = Median(first);
  state.counters["worst_ms"] = Worst(first);
  state.counters["second_press_median_ms"] = Median(second);
  state.counters["second_press_worst_ms"] = Worst(second);
}

void BM_OpenDrill(benchmark::State& state, drills::DrillKind kind) {
  Open(state, program->Drill(kind));
}

void BM_PeakMemoryAllWindowsOpen(benchmark::State& state) {
  long before = 0, peak = 0, resident = 0;
  for (auto _ : state) {
    std::string out;
    if (RunChild("memory", &out) < 0 ||
        std::sscanf(out.c_str(), "%ld %ld %ld", &before, &peak, &resident) != 3) {
      state.SkipWithError("the child process failed");
      return;
    }
  }
  state.counters["VmHWM_MiB"] = static_cast<double>(peak) / 1024.0;
  state.counters["VmRSS_MiB"] = static_cast<double>(resident) / 1024.0;
  state.counters["VmHWM_before_windows_MiB"] = static_cast<double>(before) / 1024.0;
}

BENCHMARK(BM_StartupBareWindow)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupBareWindowWithText)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToSplash)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenMenu)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGuide)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureShowUnpaced)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PressPrintServerSilent)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// BM_OpenDrill/FractionAddition and on, one a drill.
const bool openDrillRegistered = [] {
  for (const drills::DrillEntry& entry : drills::Drills()) {
    benchmark::RegisterBenchmark((std::string("BM_OpenDrill/") + entry.name).c_str(), BM_OpenDrill,
                                 entry.kind)
        ->Iterations(30)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();
BENCHMARK(BM_PeakMemoryAllWindowsOpen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::Setup setup;
  setup.styleImageCache = false;
  if (bench::IsChild(argc, argv)) {
    setup.child = [mode = std::string(argv[2])] { return Child(mode); };
    return bench::Main(argc, argv, setup);
  }
  std::unique_ptr<shell::Program> theProgram;
  setup.before = [&theProgram] {
    theProgram = std::make_unique<shell::Program>([] {});
    program = theProgram.get();
  };
  setup.after = [&theProgram] {
    theProgram.reset();
    program = nullptr;
    const double bare = Median(startups["bare"]);
    const double bareText = Median(startups["bare-text"]);
    const double splash = Median(startups["splash"]);
    if (bare > 0 && bareText > 0 && splash > 0) {
      std::printf(
          "start-up to the splash shown: %.1f ms; bare Qt window: %.1f ms (ratio %.2f); "
          "bare Qt window with one label: %.1f ms (ratio %.2f)\n",
          splash, bare, splash / bare, bareText, splash / bareText);
    }
  };
  return bench::Main(argc, argv, setup);
}
