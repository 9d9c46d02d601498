/*
 * Gives each benchmark program its start-up, its timing settings and its measuring helpers. Main
 * prepares the platform, the message handler, the style and the application, then either hands
 * over to a child's function or runs the registered benchmarks between the before and after hooks.
 * RunChild starts the same binary again with a marker argument that IsChild recognises, and
 * collects what the child prints. StatusKiB reads the memory of whichever process calls it, so a
 * child has to report its own.
 */
#include "bench/bench_harness.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/controls.h"
#include "platform/look.h"
#include "platform/random.h"
#include "platform/style.h"

extern char** environ;

namespace bench {

double Worst(const std::vector<double>& v) {
  return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// Sorts its own copy, so the caller's order is kept. An even count averages the middle two: {10,
// 1, 4, 2} gives 3. An empty list gives 0.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double MiB(long kib) { return static_cast<double>(kib) / 1024.0; }

void Settle(int rounds) {
  for (int i = 0; i < rounds; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void SingleRuns(benchmark::internal::Benchmark* b) {
  b->Iterations(1)
      ->Repetitions(kRuns)
      ->ComputeStatistics("max", Worst)
      ->ReportAggregatesOnly(true)
      ->Unit(benchmark::kMicrosecond);
}

void BareWindowOpen(benchmark::State& state, int width, int height, bool label) {
  for (auto _ : state) {
    QWidget window;
    if (label) {
      platform::AddLabel(&window, QStringLiteral("Label1"), {0, 0, 1000, 255}, QStringLiteral("x"));
    }
    window.resize(width, height);
    window.show();
    Settle();
    window.close();
  }
}

long StatusKiB(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
  // The colon ends the key, so a field never matches a longer name that begins the same way.
  const QByteArray key = QByteArray(field) + ':';
  // /proc files have no size: read them to the end, not up to their size.
  for (const QByteArray& line : status.readAll().split('\n')) {
    // "VmRSS:   5120 kB" gives 5120: the padding is trimmed and the unit cut off.
    if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').first().toLong();
  }
  return -1;
}

double RunChild(const std::vector<std::string>& childArgs, std::string* output) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<std::string> words = {"/proc/self/exe", "--child"};
  words.insert(words.end(), childArgs.begin(), childArgs.end());
  std::vector<char*> args;
  // These pointers lead into the strings of `words`, which must stay unchanged until the spawn.
  for (std::string& w : words) args.push_back(w.data());
  args.push_back(nullptr);
  pid_t pid = 0;
  const auto start = Clock::now();
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end has to go before the reading starts; while it is open, read would never
  // report the end of the output.
  close(pipeFds[1]);
  std::string out;
  char buffer[4096];
  ssize_t got;
  // The pipe is drained before the wait, since a child that filled it would block and never exit.
  while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
    out.append(buffer, static_cast<size_t>(got));
  }
  close(pipeFds[0]);
  int status = 0;
  if (spawned == 0) waitpid(pid, &status, 0);
  const auto elapsed = Clock::now() - start;
  if (output) *output = out;
  const bool ok = spawned == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return ok ? Milliseconds(elapsed) : -1;
}

bool IsChild(int argc, char** argv) { return argc >= 3 && std::strcmp(argv[1], "--child") == 0; }

namespace {

// The offscreen platform cannot raise windows; that is no news for a benchmark.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg && message.contains(QStringLiteral("does not support raise"))) return;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

int Main(int argc, char** argv, const Setup& setup) {
  // Set before the application is made, which reads it; spawned children inherit it through
  // `environ`.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietMessages);
  // A child's own arguments are not Qt's.
  int qtArgc = setup.child ? 1 : argc;
  if (setup.programStyle) {
    platform::InstallProgramStyle();
  } else {
    QApplication::setStyle(QStringLiteral("Fusion"));
  }
  QApplication app(qtArgc, argv);
  if (!setup.styleImageCache) platform::TurnOffStyleImageCache();
  platform::ReseedRandom(1);
  // A child leaves here, before the benchmark library could take its arguments for unknown flags.
  if (setup.child) return setup.child();
  if (setup.before) setup.before();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (setup.after) setup.after();
  return 0;
}

}  // namespace bench
