// The two hundred-square boards: opening the hundred-square game and the word-problem board, a
// start and a grading of each, and a click that poses a word problem, against a bare Qt window
// shown by the same harness. Each repetition times one run, so the median and the max below
// are those of single runs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "drills/hundred_square/hundred_square.h"
#include "drills/hundred_square/word_problem_board.h"
#include "platform/controls.h"
#include "platform/random.h"
#include "platform/style.h"

namespace {

constexpr int kRuns = 101;

double Worst(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// Lets the window lay itself out and paint, as it does before the pupil sees it.
void Settle() { QCoreApplication::processEvents(); }

// Closes the window and lets its controls go, as the event loop would: a closed window's
// controls are deleted later, and without this they would pile up from run to run and slow
// every later opening down.
template <typename Board>
void CloseAndDelete(Board& form) {
  form.Close();
  Settle();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SelectOption(platform::WindowObject& form, const char* name) {
  form.Widget()->findChild<QRadioButton*>(QString::fromLatin1(name))->setChecked(true);
}

// Every cell holds a text that grading finds wrong.
template <typename Board>
void FillWrong(Board& form) {
  for (int r = 0; r < drills::kBoardSize; ++r) {
    for (int c = 0; c < drills::kBoardSize; ++c) {
      platform::SetBoxText(form.CellBox(r, c), QStringLiteral("1.5"));
    }
  }
}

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

// --- the hundred-square game ---

template <typename Board>
void OpenBoard(benchmark::State& state) {
  Board form([] {});
  for (auto _ : state) {
    form.Show();
    Settle();
    state.PauseTiming();
    CloseAndDelete(form);
    state.ResumeTiming();
  }
}

void BM_HundredSquareOpen(benchmark::State& state) { OpenBoard<drills::HundredSquareDrill>(state); }

// The heaviest start: every cell holds a red correction that the start empties and recolours.
void BM_HundredSquareStart(benchmark::State& state) {
  drills::HundredSquareDrill form([] {});
  form.Show();
  SelectOption(form, "Option4");
  SelectOption(form, "Option7");
  for (auto _ : state) {
    state.PauseTiming();
    form.GradeDrill();
    Settle();
    state.ResumeTiming();
    form.StartDrill();
    Settle();
  }
  CloseAndDelete(form);
}

// The heaviest grading: every one of the hundred cells is wrong and is overwritten in red.
void BM_HundredSquareGrade(benchmark::State& state) {
  drills::HundredSquareDrill form([] {});
  form.Show();
  SelectOption(form, "Option3");
  SelectOption(form, "Option7");
  form.StartDrill();
  for (auto _ : state) {
    state.PauseTiming();
    FillWrong(form);
    Settle();
    state.ResumeTiming();
    form.GradeDrill();
    Settle();
  }
  CloseAndDelete(form);
}

// --- the word-problem board ---

void BM_WordProblemOpen(benchmark::State& state) { OpenBoard<drills::WordProblemBoard>(state); }

// A click on a cell: new numbers, the sentence in the problem label, the answer stored. The
// cells are taken in turn, so every template is posed.
void BM_WordProblemPose(benchmark::State& state) {
  drills::WordProblemBoard form([] {});
  form.Show();
  form.StartDrill();
  Settle();
  int cell = 0;
  for (auto _ : state) {
    QTest::mouseClick(drills::CellLayer::MouseTarget(form.CellBox(cell / 10, cell % 10)),
                      Qt::LeftButton);
    Settle();
    cell = (cell + 1) % 100;
  }
  CloseAndDelete(form);
}

// The heaviest start: every cell holds a red correction.
void BM_WordProblemStart(benchmark::State& state) {
  drills::WordProblemBoard form([] {});
  form.Show();
  for (auto _ : state) {
    state.PauseTiming();
    form.GradeDrill();
    Settle();
    state.ResumeTiming();
    form.StartDrill();
    Settle();
  }
  CloseAndDelete(form);
}

// The heaviest grading: every cell is wrong and is overwritten in red.
void BM_WordProblemGrade(benchmark::State& state) {
  drills::WordProblemBoard form([] {});
  form.Show();
  form.StartDrill();
  for (auto _ : state) {
    state.PauseTiming();
    FillWrong(form);
    Settle();
    state.ResumeTiming();
    form.GradeDrill();
    Settle();
  }
  CloseAndDelete(form);
}

#define PERNO_RUNS(bm)                  \
  BENCHMARK(bm)                         \
      ->Iterations(1)                   \
      ->Repetitions(kRuns)              \
      ->ComputeStatistics("max", Worst) \
      ->ReportAggregatesOnly(true)      \
      ->Unit(benchmark::kMicrosecond)

PERNO_RUNS(BM_BareWindowOpen);
PERNO_RUNS(BM_HundredSquareOpen);
PERNO_RUNS(BM_HundredSquareStart);
PERNO_RUNS(BM_HundredSquareGrade);
PERNO_RUNS(BM_WordProblemOpen);
PERNO_RUNS(BM_WordProblemPose);
PERNO_RUNS(BM_WordProblemStart);
PERNO_RUNS(BM_WordProblemGrade);

}  // namespace

// The first opening of a board in the process also loads the faces, the style's caches and the
// picture, which in the program the splash window and the menu have mostly done before any
// board opens. It is timed once here, apart, and the repeated runs below start warm.
template <typename Board>
void FirstOpening(const char* name) {
  Board form([] {});
  QElapsedTimer timer;
  timer.start();
  form.Show();
  Settle();
  const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  std::printf("first opening in the process, %s: %.1f ms\n", name, ms);
  CloseAndDelete(form);
}

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::InstallProgramStyle();
  QApplication app(argc, argv);
  platform::ReseedRandom(1);
  FirstOpening<drills::HundredSquareDrill>("hundred-square game");
  FirstOpening<drills::WordProblemBoard>("word-problem board");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
