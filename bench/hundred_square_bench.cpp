// The two hundred-square boards: opening the hundred-square game and the word-problem board, a
// start and a grading of each, and a click that poses a word problem (each in turn, and the
// longest, which is written smaller to fit), against a bare Qt window shown by the same harness.
// Each repetition times one run, so the median and the max below are those of single runs.
#include <QRadioButton>
#include <QTest>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "bench/bench_harness.h"
#include "drills/hundred_square/hundred_square.h"
#include "drills/hundred_square/word_problem_board.h"
#include "drills/hundred_square/word_problem_templates.h"
#include "platform/controls.h"
#include "platform/random.h"

namespace {

using bench::Settle;

// Closes the window and lets its controls go, as the event loop would.
template <typename Board>
void CloseAndDelete(Board& board) {
  board.Close();
  Settle();
}

void SelectOption(platform::WindowObject& window, const char* name) {
  window.Widget()->findChild<QRadioButton*>(QString::fromLatin1(name))->setChecked(true);
}

// Every cell holds a text that grading finds wrong.
template <typename Board>
void FillWrong(Board& board) {
  for (int r = 0; r < drills::kBoardSize; ++r) {
    for (int c = 0; c < drills::kBoardSize; ++c) {
      platform::SetBoxText(board.CellBox(r, c), QStringLiteral("1.5"));
    }
  }
}

// `options` chosen first. The heaviest start: the last sheet was graded with every cell wrong, so
// every cell holds a red correction that the start empties and recolours. The heaviest grading:
// every one of the hundred cells of a new sheet is wrong and is overwritten in red.
template <typename Board>
bench::DrillRuns<Board> Runs(std::initializer_list<const char*> options) {
  return {.choose =
              [names = std::vector<const char*>(options)](Board& board) {
                for (const char* name : names) SelectOption(board, name);
              },
          .fill = FillWrong<Board>,
          .gradeNewSheet = true};
}

// --- reference: a bare window of the same size ---

void BM_BareWindowOpen(benchmark::State& state) { bench::BareWindowOpen(state, 626, 563); }

// --- the hundred-square game ---

void BM_HundredSquareOpen(benchmark::State& state) {
  bench::BM_Open<drills::HundredSquareDrill>(state);
}

void BM_HundredSquareStart(benchmark::State& state) {
  bench::DrillStarts(state, Runs<drills::HundredSquareDrill>({"Option4", "Option7"}));
}

void BM_HundredSquareGrade(benchmark::State& state) {
  bench::DrillGradings(state, Runs<drills::HundredSquareDrill>({"Option3", "Option7"}));
}

// --- the word-problem board ---

void BM_WordProblemOpen(benchmark::State& state) {
  bench::BM_Open<drills::WordProblemBoard>(state);
}

// A click on a cell: new numbers, the sentence in the problem label, the answer stored. The
// cells are taken in turn, so every template is posed.
void BM_WordProblemPose(benchmark::State& state) {
  drills::WordProblemBoard board([] {});
  board.Show();
  board.StartDrill();
  Settle();
  int cell = 0;
  for (auto _ : state) {
    QTest::mouseClick(drills::CellLayer::MouseTarget(board.CellBox(cell / 10, cell % 10)),
                      Qt::LeftButton);
    Settle();
    cell = (cell + 1) % 100;
  }
  CloseAndDelete(board);
}

// The longest sentence (row 7, column 7, at its largest numbers), which the problem label holds
// only in a smaller size: the click with the most fitting to do.
void BM_WordProblemPoseLongest(benchmark::State& state) {
  drills::WordProblemBoard board([] {});
  board.Show();
  board.StartDrill();
  Settle();
  const drills::WordProblemTemplate& longest = drills::WordProblemTemplates()[7][7];
  std::vector<float> largest;
  for (const drills::NumberMaking& m : {longest.a, longest.b}) {
    if (m.source == drills::NumberMaking::Source::kDrawn) largest.push_back(0.9999f);
  }
  for (auto _ : state) {
    platform::ScriptRandom(largest);
    QTest::mouseClick(drills::CellLayer::MouseTarget(board.CellBox(7, 7)), Qt::LeftButton);
    Settle();
  }
  platform::ClearRandomScript();
  CloseAndDelete(board);
}

void BM_WordProblemStart(benchmark::State& state) {
  bench::DrillStarts(state, Runs<drills::WordProblemBoard>({}));
}

void BM_WordProblemGrade(benchmark::State& state) {
  bench::DrillGradings(state, Runs<drills::WordProblemBoard>({}));
}

PERNO_RUNS(BM_BareWindowOpen);
PERNO_RUNS(BM_HundredSquareOpen);
PERNO_RUNS(BM_HundredSquareStart);
PERNO_RUNS(BM_HundredSquareGrade);
PERNO_RUNS(BM_WordProblemOpen);
PERNO_RUNS(BM_WordProblemPose);
PERNO_RUNS(BM_WordProblemPoseLongest);
PERNO_RUNS(BM_WordProblemStart);
PERNO_RUNS(BM_WordProblemGrade);

}  // namespace

// The first opening of a board in the process also loads the faces, the style's caches and the
// picture, which in the program the splash window and the menu have mostly done before any
// board opens. It is timed once here, apart, and the repeated runs below start warm.
int main(int argc, char** argv) {
  bench::Setup setup;
  setup.programStyle = true;
  setup.before = [] {
    std::printf("first opening in the process, %s: %.1f ms\n", "hundred-square game",
                bench::OpenOnce<drills::HundredSquareDrill>());
    std::printf("first opening in the process, %s: %.1f ms\n", "word-problem board",
                bench::OpenOnce<drills::WordProblemBoard>());
  };
  return bench::Main(argc, argv, setup);
}
