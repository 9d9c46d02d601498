// The long-division window: its grid of four problems, what a start shows and hides, and
// grading as the pupil meets it.
#include "drills/decimals/long_division.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "tests/drills/decimals/decimal_window_support.h"
#include "tests/support/code_points.h"
#include "tests/support/drill_fixture.h"
#include "tests/support/places.h"

namespace {

using decimal_window_test::Appearance;
using decimal_window_test::ExpectAppearance;
using drills::DivisionRow;
using drills::LongDivisionDrill;
using platform::Typeface;
using test_support::Draw;

// Checks the window around the long-division rules: four problems, each with seven boxes for the
// pupil and seven red ones for the correct rows. A test scripts the random draws, starts a sheet
// at a level, fills in boxes and grades. The start decides which rows are visible and clears the
// earlier work, while grading reads the selected level again, so the two can disagree and the
// tests cover that case. WorkOut derives the rows from the printed divisor and dividend in whole
// numbers, independently of the drill's own arithmetic.
constexpr int kProblems = LongDivisionDrill::kProblems;
// Only a level 3 quotient has the third digit that needs these rows; a start at level 1 or 2 hides
// them.
constexpr DivisionRow kThirdRows[] = {DivisionRow::ThirdProduct, DivisionRow::ThirdRemainder};
// These rows stay visible at every level and serve as the contrast to the third ones.
constexpr DivisionRow kSecondRows[] = {DivisionRow::SecondProduct, DivisionRow::SecondRemainder};

// One problem as drawn: the divisor in tenths and the quotient's digits (h at level 3 only).
struct Problem {
  // SheetDraws ignores h below level 3, where the quotient has only the digits t and o.
  int divisorTenths, h, t, o;
};

// The order must match the drill's: all divisors first, then o, t and, at level 3, h for each
// problem. Swapping o and t would turn a quotient of 47 into 74. Four problems take 4 + 4 × 2 = 12
// draws at levels 1 and 2, and 4 + 4 × 3 = 16 at level 3.
std::vector<Draw> SheetDraws(int level, const std::vector<Problem>& problems) {
  std::vector<Draw> draws;
  // The middle number is the upper bound of the draw, so divisors reach 0.9 at level 1 and 9.9 at
  // the other levels.
  for (const Problem& p : problems) draws.push_back({p.divisorTenths, level == 1 ? 9 : 99, 1});
  for (const Problem& p : problems) {
    draws.push_back({p.o, 9, 1});
    draws.push_back({p.t, 9, 1});
    if (level == 3) draws.push_back({p.h, 4, 1});
  }
  return draws;
}

class LongDivisionWindow : public test_support::DrillFixture<LongDivisionDrill> {
 protected:
  // The script must be in place before Start, which takes its numbers from it. Pass four problems,
  // one for each place in the grid.
  void StartSheet(int level, const std::vector<Problem>& problems) {
    ChooseLevel(level);
    test_support::ScriptDraws(SheetDraws(level, problems));
    Start();
  }
  QLineEdit* Pupil(DivisionRow row, int k) { return drill().PupilBox(row, k); }
  QLineEdit* Red(DivisionRow row, int k) { return drill().CorrectBox(row, k); }
};

// --- the sheet at design ---

TEST_F(LongDivisionWindow, ProblemsStandInATwoByTwoGrid) {
  // The right column lies 3360 twips from the left one and the lower row 2760 below the upper:
  // Text9 goes from 1440 to 4800 across and from 2520 to 5280 down. A sample of controls from each
  // problem is enough to catch a shifted block.
  test_support::ExpectPlaces(
      drill().Widget(),
      {
          // Problem 0, top left: the quotient above the bar, the divisor, bracket and dividend,
          // the six working rows and the red boxes beside them.
          {"Text9", 0, {1440, 2520, 855, 300}},
          {"Text22", 0, {2400, 2520, 615, 255}},
          {"Label11", 0, {720, 2880, 495, 300}},
          {"Label1", 0, {1320, 2880, 135, 255}},
          {"Label10", 0, {1440, 2880, 855, 300}},
          {"Text10", 0, {1440, 3180, 855, 300}},
          {"Text11", 0, {1440, 3480, 855, 300}},
          {"Text12", 0, {1440, 3780, 855, 300}},
          {"Text13", 0, {1440, 4080, 855, 300}},
          {"Text14", 0, {1440, 4380, 855, 300}},
          {"Text15", 0, {1440, 4680, 855, 300}},
          {"Text16", 0, {2400, 3240, 615, 240}},
          {"Text17", 0, {2400, 3480, 615, 240}},
          {"Text18", 0, {2400, 3840, 615, 240}},
          {"Text19", 0, {2400, 4080, 615, 240}},
          {"Text20", 0, {2400, 4440, 615, 240}},
          {"Text21", 0, {2400, 4680, 615, 225}},
          // Problem 1 top right, 2 bottom left (a taller quotient box), 3 bottom right.
          {"Text9", 1, {4800, 2520, 855, 300}},
          {"Label11", 1, {4080, 2880, 495, 300}},
          {"Text17", 1, {5760, 3480, 615, 240}},
          {"Text9", 2, {1440, 5280, 855, 330}},
          {"Label10", 2, {1440, 5640, 855, 300}},
          {"Text13", 2, {1440, 6840, 855, 300}},
          {"Text9", 3, {4800, 5280, 855, 330}},
          {"Text22", 3, {5760, 5280, 615, 255}},
          {"Label1", 3, {4680, 5640, 135, 255}},
          {"Text11", 3, {4800, 6240, 855, 300}},
          {"Text15", 3, {4800, 7440, 855, 300}},
          {"Text21", 3, {5760, 7440, 615, 225}},
          // The instruction; members 4 to 6 of Text11 are the header's day, name and month.
          {"Label9", -1, {120, 1200, 3855, 855}},
          {"Text11", 4, {2160, 600, 495, 375}},
          {"Text11", 5, {4800, 600, 2055, 375}},
          {"Text11", 6, {840, 600, 495, 360}},
      });
  // The division bars run over the dividends from the bracket; the bottom left one is longer.
  struct Bar {
    // A bar is level, so one y serves both ends; all values are in twips.
    int k, x1, y, x2;
  };
  for (const Bar& bar : {Bar{0, 1320, 2880, 2280}, Bar{1, 4680, 2880, 5640},
                         Bar{2, 1320, 5640, 2400}, Bar{3, 4680, 5640, 5640}}) {
    // The control reaches 2 pixels beyond its line on each side, so the margin is taken off before
    // comparing.
    const QRect drawn = Control("Line6", bar.k)->geometry().adjusted(2, 2, -2, -2);
    // This QRect constructor takes two corners and includes both. As they share the same y, the
    // expected rectangle is one pixel high.
    EXPECT_EQ(drawn, QRect(platform::ToPixels({bar.x1, bar.y, 0, 0}).topLeft(),
                           platform::ToPixels({bar.x2, bar.y, 0, 0}).topLeft()))
        << bar.k;
  }
  for (const QString name : {"Label6(3)", "Label7(1)"}) {
    const platform::Twips at = platform::PlaceOf(Control(name));
    EXPECT_EQ(at.top, name == "Label6(3)" ? 120 : 2160);
    EXPECT_EQ(at.left, 120);
  }
}

TEST_F(LongDivisionWindow, ControlsHaveTheirLooks) {
  const QColor white = platform::kWhite, black = platform::kBlack, red = platform::kRed;
  const Appearance pupil{Typeface::Gothic, 9.75, Qt::AlignLeft, true, white, black};
  for (int k = 0; k < kProblems; ++k) {
    for (DivisionRow row : drills::kAllDivisionRows) {
      SCOPED_TRACE(Pupil(row, k)->objectName().toStdString());
      // The first remainder box of problem 3 is the one exception, with a Mincho face and centred
      // text.
      if (row == DivisionRow::FirstRemainder && k == 3) {
        ExpectAppearance(Pupil(row, k),
                         {Typeface::Mincho, 9.75, Qt::AlignHCenter, true, white, black});
      } else {
        ExpectAppearance(Pupil(row, k), pupil);
      }
      ExpectAppearance(Red(row, k), {Typeface::Gothic, 9.75, Qt::AlignLeft, false, white, red});
      // The red boxes accept typing like the pupil's own, which is why later tests can put an "x"
      // into them.
      EXPECT_TRUE(Red(row, k)->isEnabled() && !Red(row, k)->isReadOnly());
      // Before any start all seven rows are visible, the third ones included.
      EXPECT_TRUE(Pupil(row, k)->isVisible() && Red(row, k)->isVisible());
    }
    ExpectAppearance(drill().DivisorLabel(k),
                     {Typeface::Gothic, 9.75, Qt::AlignRight, true, white, black});
    ExpectAppearance(drill().DividendLabel(k),
                     {Typeface::Gothic, 9.75, Qt::AlignLeft, true, white, black});
    ExpectAppearance(drill().BracketLabel(k),
                     {Typeface::Gothic, 14.25, Qt::AlignLeft, false, white, black});
    EXPECT_EQ(drill().BracketLabel(k)->text(), ")");
  }
  ExpectAppearance(drill().InstructionLabel(),
                   {Typeface::Gothic, 9.75, Qt::AlignLeft, true, white, black});
  EXPECT_EQ(drill().HintLabel()->font().family(), platform::FamilyName(Typeface::Mincho));
  EXPECT_DOUBLE_EQ(drill().HintLabel()->font().pointSizeF(), 9.0);
  EXPECT_EQ(platform::TextColour(drill().HintLabel()), red);
}

TEST_F(LongDivisionWindow, TextsKeepTheirBlanksAndTheInstructionChangesAtStart) {
  EXPECT_SAME_CODE_POINTS(Text("Label6", 3), "\u3000５年生 \u3000小数 の わり算\u3000");
  EXPECT_SAME_CODE_POINTS(drill().HintLabel()->text(),
                          "\u3000 けた合わせは  スペースｷｰを押してね！");
  const char* design = "レベル を えらんで スタート を おしてね！";
  EXPECT_SAME_CODE_POINTS(drill().InstructionLabel()->text(), design);
  // Any sheet would do here, since only the change of instruction matters.
  StartSheet(1, {{3, 0, 4, 7}, {3, 0, 4, 7}, {3, 0, 4, 7}, {3, 0, 4, 7}});
  EXPECT_SAME_CODE_POINTS(drill().InstructionLabel()->text(),
                          " 小数点の位置をずらして わる数を 整数として計算しよう。");
  Reopen();
  EXPECT_SAME_CODE_POINTS(drill().InstructionLabel()->text(), design);
}

TEST_F(LongDivisionWindow, TabRunsDownEachProblemsWorkingThenToTheNextProblem) {
  std::vector<QString> seen;
  // The walk collects fifteen stops: the seven boxes of two problems and one more, to show that
  // the order carries on into the third problem.
  for (QWidget* w = Pupil(DivisionRow::Quotient, 0); seen.size() < 2 * 7 + 1;
       w = w->nextInFocusChain()) {
    // The focus chain also holds widgets that Tab skips, and these must not be counted. A red box
    // reachable by Tab between the working rows would show up here as an extra name.
    if (w->focusPolicy() & Qt::TabFocus) seen.push_back(w->objectName());
  }
  const std::vector<QString> wanted = {"Text9(0)",  "Text10(0)", "Text11(0)", "Text12(0)",
                                       "Text13(0)", "Text14(0)", "Text15(0)", "Text9(1)",
                                       "Text10(1)", "Text11(1)", "Text12(1)", "Text13(1)",
                                       "Text14(1)", "Text15(1)", "Text9(2)"};
  EXPECT_EQ(seen, wanted);
}

// --- start ---

TEST_F(LongDivisionWindow, OnlyAStartChangesWhichWorkingRowsShow) {
  // The second rows are expected to be visible in every call, so a failure there means that too
  // much was hidden.
  auto expectRows = [&](bool third, const char* when) {
    for (int k = 0; k < kProblems; ++k) {
      for (DivisionRow row : kSecondRows) {
        EXPECT_TRUE(Pupil(row, k)->isVisible() && Red(row, k)->isVisible()) << when << k;
      }
      for (DivisionRow row : kThirdRows) {
        EXPECT_EQ(Pupil(row, k)->isVisible(), third) << when << k;
        EXPECT_EQ(Red(row, k)->isVisible(), third) << when << k;
      }
    }
  };
  const std::vector<Problem> sheet(4, {23, 3, 4, 7});
  expectRows(true, "at opening ");
  StartSheet(2, sheet);
  expectRows(false, "level 2 ");
  // Choosing level 3 and grading must not bring the third rows back; that takes a new start.
  ChooseLevel(3);
  Grade();
  expectRows(false, "graded under level 3 ");
  StartSheet(3, sheet);
  expectRows(true, "level 3 ");
  StartSheet(1, sheet);
  expectRows(false, "level 1 ");
  Reopen();
  expectRows(true, "reopened ");
}

TEST_F(LongDivisionWindow, StartEmptiesEveryBoxAndShowsTheDrawnNumbers) {
  StartSheet(3, {{23, 3, 4, 7}, {2, 1, 1, 5}, {99, 4, 9, 9}, {1, 1, 1, 1}});
  // Text goes into a pupil's box, a red box and a header box, and grading then fills the remaining
  // red ones and the score. The next start thus has something of each kind to clear or to leave
  // alone.
  Type(Pupil(DivisionRow::Quotient, 0), "34.7");
  Type(Red(DivisionRow::ThirdRemainder, 2), "x");
  Type("Text11", 4, "12");  // the header's day box
  Grade();
  // This level 1 start hides the third rows but must empty them as well, or the "x" would reappear
  // at the next level 3 start.
  StartSheet(1, {{3, 0, 4, 7}, {9, 0, 9, 9}, {1, 0, 1, 1}, {5, 0, 2, 8}});
  for (int k = 0; k < kProblems; ++k) {
    for (DivisionRow row : drills::kAllDivisionRows) {
      EXPECT_EQ(Pupil(row, k)->text(), "");
      EXPECT_EQ(Red(row, k)->text(), "");
    }
  }
  // The header's day box shares the name Text11 with the working boxes 0 to 3, so emptying must
  // stop short of member 4.
  EXPECT_EQ(Text("Text11", 4), "12");
  const char* divisors[] = {"0.3", "0.9", "0.1", "0.5"};
  // Each dividend is divisor times quotient: 0.3 × 47 = 14.1 and 0.9 × 99 = 89.1. The last, 0.5 ×
  // 28, is shown as 14 without a trailing zero.
  const char* dividends[] = {"14.1", "89.1", "1.1", "14"};
  for (int k = 0; k < kProblems; ++k) {
    EXPECT_EQ(drill().DivisorLabel(k)->text(), divisors[k]);
    EXPECT_EQ(drill().DividendLabel(k)->text(), dividends[k]);
  }
  EXPECT_EQ(ScoreText(), "");
}

// --- grading ---

// What the pupil writes for a shown problem: the divisor made whole, then the long division of
// the shifted dividend, row by row, in whole numbers.
std::vector<std::string> WorkOut(int level, const QString& divisor, const QString& dividend) {
  auto digits = [](const QString& text, int places) {  // text × 10^places, as a whole number
    const qsizetype point = text.indexOf('.');
    QString whole = text;
    qsizetype decimals = 0;
    if (point >= 0) {
      whole.remove(point, 1);
      decimals = text.size() - point - 1;
    }
    long long n = whole.toLongLong();
    // Makes up for zeros the label does not show: "14" at one place must become 140, not 14.
    for (qsizetype p = decimals; p < places; ++p) n *= 10;
    return n;
  };
  const long long d = digits(divisor, 1);
  // Both numbers are scaled by the same power of ten, apart from the quotient's own decimal place.
  // At level 3, 79.81 ÷ 2.3 becomes 7981 / 23 = 347, whose digits are h = 3, t = 4 and o = 7.
  const long long n = digits(dividend, level == 1 ? 1 : 2);
  const long long q = n / d;
  const long long h = q / 100, t = q / 10 % 10, o = q % 10;
  auto text = [](long long v) { return std::to_string(v); };
  // The quotient is whole at level 1 and has one decimal at the others, so 347 is written "34.7".
  const std::string quotient = level == 1 ? text(q) : text(q / 10) + "." + text(q % 10);
  if (level < 3) {
    // For 14.1 ÷ 0.3 this is 141 − 10 × 4 × 3 = 21, with the next digit already brought down. The
    // blanks typed in front imitate a pupil lining up columns and must not cost marks.
    const long long r1 = n - 10 * t * d;
    return {quotient, text(t * d), "  " + text(r1), text(o * d), text(r1 - o * d), "", ""};
  }
  // The last digit is held back until the second step. For 7981 / 23, r1 = 798 − 690 = 108, then
  // r2 = (108 − 92) × 10 + 1 = 161, and 7 × 23 = 161 leaves 0.
  const long long r1 = n / 10 - 10 * h * d, r2 = (r1 - t * d) * 10 + n % 10;
  return {quotient,       text(h * d), text(r1),        text(t * d),
          " " + text(r2), text(o * d), text(r2 - o * d)};
}

struct PupilSheet {
  int level;
  std::vector<Problem> problems;
  const char* score;
};

TEST_F(LongDivisionWindow, APupilWorkingEveryProblemGetsThePredictedScore) {
  const PupilSheet sheets[] = {
      {1, {{3, 0, 4, 7}, {9, 0, 9, 9}, {1, 0, 1, 1}, {7, 0, 5, 3}}, "100てん／100てん"},
      {2, {{23, 0, 4, 7}, {99, 0, 9, 9}, {1, 0, 1, 1}, {56, 0, 3, 8}}, "100てん／100てん"},
      // 2.3 ÷ 0.2: the true first remainder 3 is refused, the second and third (10, 0) are
      // right, for 22 of the problem's 25 points.
      {3, {{23, 3, 4, 7}, {2, 1, 1, 5}, {99, 4, 9, 9}, {17, 2, 6, 4}}, "97てん／100てん"},
  };
  for (const PupilSheet& sheet : sheets) {
    SCOPED_TRACE(sheet.level);
    StartSheet(sheet.level, sheet.problems);
    for (int k = 0; k < kProblems; ++k) {
      const std::vector<std::string> rows =
          WorkOut(sheet.level, drill().DivisorLabel(k)->text(), drill().DividendLabel(k)->text());
      for (DivisionRow row : drills::kAllDivisionRows) {
        // Rows hidden at this level have no text in WorkOut and are out of the pupil's reach.
        if (!Pupil(row, k)->isVisible()) continue;
        const std::string& typed = rows[static_cast<std::size_t>(row)];
        QTest::keyClicks(Pupil(row, k), QString::fromStdString(typed));
      }
    }
    Grade();
    EXPECT_SAME_CODE_POINTS(ScoreText(), sheet.score);
    // Every red box of the level shows its row, right or wrong; the quotient of 2.3 ÷ 0.2 too.
    if (sheet.level == 3) {
      EXPECT_EQ(Red(DivisionRow::Quotient, 1)->text(), "11.5");
      // In whole numbers the remainder is 23 − 20 = 3, which is what the pupil typed. The drill
      // computes in single precision and cuts to 2, so the row is refused and the sheet gets 3 ×
      // 25 + 22 = 97.
      EXPECT_EQ(Red(DivisionRow::FirstRemainder, 1)->text(), "2");
      EXPECT_EQ(Red(DivisionRow::SecondRemainder, 1)->text(), "10");
      EXPECT_EQ(Red(DivisionRow::ThirdRemainder, 1)->text(), "0");
      EXPECT_TRUE(decimal_window_test::Paints(Red(DivisionRow::ThirdRemainder, 1), platform::kRed));
    }
  }
}

// Grading applies the rows of the level selected now to the numbers drawn earlier, so one sheet
// can be graded in two ways.
TEST_F(LongDivisionWindow, GradingReadsTheLevelAgainAndLeavesTheThirdRowsOfLevelsOneAndTwo) {
  StartSheet(3, std::vector<Problem>(4, {23, 3, 4, 7}));  // 79.81 ÷ 2.3 = 34.7
  Type(Red(DivisionRow::ThirdProduct, 0), "x");           // the pupil wrote into a red box
  ChooseLevel(2);
  Grade();
  // Level 2's rows on the level-3 sheet: P1 = t × 23 = 92, R1 = 7981 − 920.
  EXPECT_EQ(Red(DivisionRow::FirstProduct, 0)->text(), "92");
  EXPECT_EQ(Red(DivisionRow::FirstRemainder, 0)->text(), "7061");
  // The quotient matches the sheet although level 2 works without the hundreds digit in its rows.
  EXPECT_EQ(Red(DivisionRow::Quotient, 0)->text(), "34.7");
  // Level 2 writes nothing into the third red boxes, so the pupil's "x" survives and the other box
  // stays empty.
  EXPECT_EQ(Red(DivisionRow::ThirdProduct, 0)->text(), "x");
  EXPECT_EQ(Red(DivisionRow::ThirdRemainder, 0)->text(), "");
  ChooseLevel(3);
  Grade();
  EXPECT_EQ(Red(DivisionRow::FirstProduct, 0)->text(), "69");
  // Back at level 3 the row is filled again, 7 × 23 = 161, and replaces the "x".
  EXPECT_EQ(Red(DivisionRow::ThirdProduct, 0)->text(), "161");
}

// With nothing drawn every correct row is 0, and an empty box reads as 0, so all the boxes count
// as right.
TEST_F(LongDivisionWindow, AWindowThatNeverDrewASheetGradesFullMarksWithQuotientsOfZero) {
  Grade();
  EXPECT_SAME_CODE_POINTS(ScoreText(), "100てん／100てん");
  for (int k = 0; k < kProblems; ++k) {
    for (DivisionRow row : drills::kAllDivisionRows) {
      const bool third = row == DivisionRow::ThirdProduct || row == DivisionRow::ThirdRemainder;
      EXPECT_EQ(Red(row, k)->text(), third ? "" : "0");  // level 1 fills no third rows
    }
  }
}

// Reopening clears what is shown but not the drawn sheet, so grading still fills in the rows of
// 14.1 ÷ 0.3.
TEST_F(LongDivisionWindow, AReopenedWindowGradesItsEmptyBoxesAgainstTheLastSheet) {
  StartSheet(1, std::vector<Problem>(4, {3, 0, 4, 7}));  // 14.1 ÷ 0.3 = 47
  Reopen();
  EXPECT_EQ(drill().DividendLabel(0)->text(), "");
  Grade();
  const char* rows[] = {"47", "12", "21", "21", "0"};
  for (int k = 0; k < kProblems; ++k)
    for (int r = 0; r < 5; ++r) EXPECT_EQ(Red(drills::kAllDivisionRows[r], k)->text(), rows[r]);
  // The empty last remainder reads 0, but counts only with the quotient.
  EXPECT_SAME_CODE_POINTS(ScoreText(), "0てん／100てん");
}

}  // namespace
