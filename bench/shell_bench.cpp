// Start-up to the splash window shown, against a bare Qt window started the same way; opening
// the main menu, the guide and every drill window; the picture show at full speed (its drawing
// cost alone, without the pace it has on screen); peak memory with the menu and all eleven drill
// windows open. Start-up and memory are measured in fresh processes of this same binary
// ("--child").
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/look.h"
#include "shell/picture_show.h"
#include "shell/program.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double Worst(const std::vector<double>& v) {
  return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// "VmHWM" (peak resident memory) or "VmRSS" of this process, in KiB.
long StatusKiB(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
  const QByteArray key = QByteArray(field) + ':';
  // /proc files have no size: read them to the end, not up to their size.
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').first().toLong();
  }
  return -1;
}

void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Makes the window draw itself once, as it does when it first appears.
void Paint(QWidget* w) {
  if (w) w->repaint();
  QCoreApplication::processEvents();
}

// --- the child processes ---

int Child(const std::string& mode, int argc, char** argv) {
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication app(argc, argv);
  platform::TurnOffStyleImageCache();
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
    for (int n = 2; n <= 12; ++n) {
      program.Drill(n).Show();
      Paint(program.Drill(n).Widget());
    }
    std::printf("%ld %ld %ld\n", before, StatusKiB("VmHWM"), StatusKiB("VmRSS"));
    std::fflush(stdout);
    _exit(0);
  }
  return 2;
}

// Runs this binary as a child in the given mode; returns its wall time, fills its output.
double RunChild(const char* mode, std::string* output = nullptr) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  char self[] = "/proc/self/exe";
  char child[] = "--child";
  std::string modeText = mode;
  char* args[] = {self, child, modeText.data(), nullptr};
  pid_t pid = 0;
  const auto start = Clock::now();
  const int spawned = posix_spawn(&pid, self, &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  std::string out;
  char buffer[256];
  ssize_t got;
  while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0) out.append(buffer, size_t(got));
  close(pipeFds[0]);
  int status = 0;
  if (spawned == 0) waitpid(pid, &status, 0);
  const auto elapsed = Clock::now() - start;
  if (output) *output = out;
  return spawned == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Milliseconds(elapsed) : -1;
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

void BM_OpenDrill(benchmark::State& state) {
  Open(state, program->Drill(static_cast<int>(state.range(0))));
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
BENCHMARK(BM_OpenDrill)
    ->DenseRange(2, 12)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemoryAllWindowsOpen)->Iterations(1)->Unit(benchmark::kMillisecond);

// The offscreen platform cannot raise windows; that is no news for a benchmark.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg && message.contains(QStringLiteral("does not support raise"))) return;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
  // Offscreen, here and in the children, unless a platform is chosen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietMessages);
  if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) return Child(argv[2], 1, argv);

  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication app(argc, argv);
  platform::TurnOffStyleImageCache();
  shell::Program theProgram([] {});
  program = &theProgram;

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  const double bare = Median(startups["bare"]);
  const double bareText = Median(startups["bare-text"]);
  const double splash = Median(startups["splash"]);
  if (bare > 0 && bareText > 0 && splash > 0) {
    std::printf(
        "start-up to the splash shown: %.1f ms; bare Qt window: %.1f ms (ratio %.2f); "
        "bare Qt window with one label: %.1f ms (ratio %.2f)\n",
        splash, bare, splash / bare, bareText, splash / bareText);
  }
  return 0;
}
