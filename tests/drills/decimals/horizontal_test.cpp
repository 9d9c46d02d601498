// The horizontal multiplication and division window: its two columns of lines, the signs of the
// operation drawn, and grading under the operation selected at grading.
#include "drills/decimals/horizontal.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "drills/common/frame_table.h"
#include "platform/controls.h"
#include "platform/random.h"
#include "tests/drills/decimals/decimal_window_support.h"
#include "tests/support/code_points.h"
#include "tests/support/drill_fixture.h"
#include "tests/support/places.h"

namespace {

using decimal_window_test::Appearance;
using decimal_window_test::ExpectAppearance;
using drills::HorizontalMultiplyDivideDrill;
using platform::Typeface;
using test_support::Draw;

// Drives the window the way a pupil would: the fixture chooses an operation and a level, fixes the
// random numbers, starts a sheet, types answers and grades. Scripted draws give twenty identical
// problems whose operands are known beforehand, while seeded starts give varied ones whose answers
// WorkOut derives from the labels. The window uses the selected operation twice, at the start for
// the signs and numbers and again at grading for the correct answers, so several tests change the
// choice in between. Others reopen the window or grade it before any start, to pin down which
// state survives and what empty boxes are worth.
constexpr int kProblems = HorizontalMultiplyDivideDrill::kProblems;
constexpr int kMultiply = 0, kDivide = 1;  // the options of the operation group

// Option and level have to be chosen before Start, which draws the sheet from them. A choice made
// later does not alter the problems already shown.
class HorizontalWindow : public test_support::DrillFixture<HorizontalMultiplyDivideDrill> {
 protected:
  // A sheet whose every problem is drawn from the same two whole numbers: multiplication draws
  // the first operands, then the second; division the divisors, then the quotients.
  void StartSheet(int option, int level, Draw first, Draw second) {
    ChooseOption(option);
    ChooseLevel(level);
    // For division the two arguments change places: first is the quotient and second the divisor,
    // yet the divisors are drawn first. With {3, 9, 1} and {12, 99, 1} at level 2 the twenty 12s
    // come out first as 1.2, then the 3s as 0.3, and the sheet shows 0.36 ÷ 1.2.
    std::vector<Draw> draws(kProblems, option == kMultiply ? first : second);
    draws.insert(draws.end(), kProblems, option == kMultiply ? second : first);
    test_support::ScriptDraws(draws);
    Start();
  }
  void StartSeeded(int option, int level, std::uint64_t seed) {
    ChooseOption(option);
    ChooseLevel(level);
    // Reseeding just before the start makes the sheet depend on the seed, option and level alone,
    // so a failing sheet can be drawn again.
    platform::ReseedRandom(seed);
    Start();
  }
  // Key clicks add to what the box already holds, so a second call for the same problem continues
  // the first answer.
  void TypeAnswer(int i, const QString& text) { QTest::keyClicks(drill().AnswerBox(i), text); }
  QString Red(int i) { return drill().CorrectAnswerLabel(i)->text(); }
};

// --- the sheet at design ---

TEST_F(HorizontalWindow, ProblemsStandInTwoColumnsOfTenLines) {
  // Label10 holds both signs and equals signs in four runs of ten: 0 to 9 are the left column's
  // signs, 10 to 19 its equals signs, 20 to 29 the right column's signs and 30 to 39 its equals
  // signs. Problem 10 therefore has its sign at index 20 and its equals sign at 30. The lines are
  // 480 twips apart, which puts problem 13, fourth in its column, at 2520 + 3 × 480 = 3960.
  test_support::ExpectPlaces(
      drill().Widget(),
      {
          // Problem 0, left column, first line: operand, sign, operand, equals, box, red answer.
          {"Label1", 0, {120, 2520, 615, 375}},
          {"Label10", 0, {840, 2520, 255, 255}},
          {"Label2", 0, {1200, 2520, 615, 375}},
          {"Label10", 10, {1920, 2520, 255, 255}},
          {"Text1", 0, {2280, 2520, 735, 375}},
          {"Label11", 0, {3120, 2520, 495, 255}},
          // Problem 9 ends the left column; 10 starts the right one, 19 ends it.
          {"Label1", 9, {120, 6840, 615, 375}},
          {"Label10", 9, {840, 6840, 255, 255}},
          {"Label10", 19, {1920, 6840, 255, 255}},
          {"Label11", 9, {3120, 6840, 495, 255}},
          {"Label1", 10, {3960, 2520, 615, 375}},
          {"Label10", 20, {4680, 2520, 255, 255}},
          {"Label2", 10, {5040, 2520, 615, 375}},
          {"Label10", 30, {5760, 2520, 255, 255}},
          {"Text1", 10, {6120, 2520, 735, 375}},
          {"Label11", 10, {6960, 2520, 495, 255}},
          {"Label1", 13, {3960, 3960, 615, 375}},
          {"Text1", 19, {6120, 6840, 735, 375}},
          {"Label10", 29, {4680, 6840, 255, 255}},
          {"Label10", 39, {5760, 6840, 255, 255}},
          // Instruction, operation group with its options (relative to it), squares.
          {"Label3", -1, {240, 1200, 3600, 720}},
          {"Frame1", -1, {7680, 3000, 1215, 1455}},
          {"Option1", -1, {120, 360, 975, 285}},
          {"Option2", -1, {120, 840, 975, 285}},
          {"Shape5", 0, {1680, 7920, 255, 255}},
          {"Shape5", 1, {1920, 7680, 255, 255}},
          {"Shape5", 4, {2640, 7920, 255, 255}},
      });
  const platform::Twips title = platform::PlaceOf(Control("Label6"));
  EXPECT_EQ(title.left, 360);
  EXPECT_EQ(title.top, 120);
}

// Every problem is checked, not a sample, because each one has its own six controls.
TEST_F(HorizontalWindow, ControlsHaveTheirLooks) {
  const QColor white = platform::kWhite, black = platform::kBlack;
  for (int i = 0; i < kProblems; ++i) {
    ExpectAppearance(drill().FirstOperandLabel(i), {Typeface::Gothic, 11.25, Qt::AlignHCenter, true,
                                                    QColor(192, 255, 192), black});
    ExpectAppearance(drill().SecondOperandLabel(i), {Typeface::Gothic, 11.25, Qt::AlignHCenter,
                                                     true, QColor(255, 255, 128), black});
    ExpectAppearance(drill().SignLabel(i),
                     {Typeface::Mincho, 12, Qt::AlignLeft, false, white, black});
    ExpectAppearance(drill().EqualsLabel(i),
                     {Typeface::Mincho, 12, Qt::AlignLeft, false, white, black});
    ExpectAppearance(drill().AnswerBox(i),
                     {Typeface::Gothic, 11.25, Qt::AlignHCenter, true, white, black});
    ExpectAppearance(drill().CorrectAnswerLabel(i),
                     {Typeface::Mincho, 9, Qt::AlignLeft, false, white, platform::kRed});
  }
  ExpectAppearance(drill().InstructionLabel(),
                   {Typeface::Mincho, 9.75, Qt::AlignLeft, true, white, black});
  EXPECT_EQ(decimal_window_test::PaintedFace(Control("Shape5", 2)), QColor(255, 128, 128));
}

// Comparing code points tells an ideographic blank from ASCII ones, which look much alike when
// printed in a failure message.
TEST_F(HorizontalWindow, TextsAtOpeningAtStartAndAfterReopening) {
  // 18 ASCII blanks after "。", an ideographic blank after "レベル" and after "えらんで", then 3
  // ASCII blanks.
  const char* opening =
      "はじめに かけ算か、わり算、か えらんでください。                  レベル\u3000を "
      "えらんで\u3000   つぎに かいし をおしてね";
  EXPECT_SAME_CODE_POINTS(drill().InstructionLabel()->text(), opening);
  EXPECT_SAME_CODE_POINTS(Text("Label6"), "５年生 の かけ算、わり算（小数）");
  // Before any start the signs already read as multiplication.
  for (int i = 0; i < kProblems; ++i) {
    EXPECT_EQ(drill().SignLabel(i)->text(), "×");
    EXPECT_EQ(drill().EqualsLabel(i)->text(), "＝");
  }
  StartSheet(kMultiply, 1, {5, 9, 1}, {5, 9, 1});
  EXPECT_SAME_CODE_POINTS(drill().InstructionLabel()->text(),
                          " 位取りに\u3000注意して計算してください。");
  Reopen();
  EXPECT_SAME_CODE_POINTS(drill().InstructionLabel()->text(), opening);
}

// --- start ---

TEST_F(HorizontalWindow, TheSignsShowTheOperationOfEachStart) {
  StartSheet(kDivide, 2, {3, 9, 1}, {12, 99, 1});
  for (int i = 0; i < kProblems; ++i) {
    EXPECT_EQ(drill().SignLabel(i)->text(), "÷") << i;
    EXPECT_EQ(drill().FirstOperandLabel(i)->text(), "0.36");  // 0.3 × 1.2
    EXPECT_EQ(drill().SecondOperandLabel(i)->text(), "1.2");
  }
  // Graded as multiplication, the sheet keeps its signs.
  ChooseOption(kMultiply);
  Grade();
  EXPECT_EQ(drill().SignLabel(0)->text(), "÷");
  // The red answer follows the operation selected now, applied to the numbers on show: 0.36 × 1.2
  // = 0.432, not the quotient 0.3.
  EXPECT_EQ(Red(0), "0.432");
  // The grading above left red answers and a score behind, so the empty texts expected below prove
  // that a start clears them.
  StartSheet(kMultiply, 3, {401, 599, 401}, {1, 9, 1});
  for (int i = 0; i < kProblems; ++i) {
    EXPECT_EQ(drill().SignLabel(i)->text(), "×") << i;
    EXPECT_EQ(drill().FirstOperandLabel(i)->text(), "40.1");
    EXPECT_EQ(drill().SecondOperandLabel(i)->text(), "0.01");
    EXPECT_EQ(drill().AnswerBox(i)->Text(), "");
    EXPECT_EQ(Red(i), "");
  }
  EXPECT_EQ(ScoreText(), "");
}

// --- grading ---

// The answer of a shown problem, worked out in whole numbers as a pupil does it.
std::string WorkOut(bool divide, const QString& first, const QString& second) {
  // Drops the point and reports how many digits stood behind it: "0.36" gives 36 with places 2,
  // and a text without a point gives places 0.
  auto scaled = [](const QString& text, int& places) {
    const qsizetype point = text.indexOf('.');
    places = point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
    QString digits = text;
    if (point >= 0) digits.remove(point, 1);
    return digits.toLongLong();
  };
  int a = 0, b = 0;
  const long long x = scaled(first, a), y = scaled(second, b);
  auto decimal = [](long long v, int places) {
    // Zeros go in front until a digit stands before the point: 401 at 3 places becomes "0401",
    // then "0.401". Trailing zeros stay, so 5 × 0.4 is typed as "2.0".
    std::string digits = std::to_string(v);
    // Without this return a whole number would end in a bare point.
    if (places == 0) return digits;
    while (static_cast<int>(digits.size()) <= places) digits.insert(0, "0");
    return digits.insert(digits.size() - static_cast<std::size_t>(places), ".");
  };
  if (!divide) return decimal(x * y, a + b);
  // x / 10^a ÷ y / 10^b: the quotient's digits at a − b places (the division comes out exact).
  long long scale = 1;
  // For 0.36 ÷ 1.2 this is 2 − 1 = 1, and 36 / 12 = 3 then reads "0.3".
  int places = a - b;
  long long numerator = x;
  // A dividend shown without its trailing zero needs more digits: 0.6 ÷ 1.2 starts as 6 over 12 at
  // 0 places and becomes 60 over 12 at 1 place, giving "0.5". The loop ends only for quotients
  // with finitely many decimals, and y must not be 0.
  while (numerator % y != 0) {
    numerator *= 10;
    ++places;
  }
  // Negative places mean the quotient lacks zeros at its end: 8 ÷ 0.2 gives 4 at −1 places, scaled
  // to 40.
  for (; places < 0; ++places) scale *= 10;
  return decimal(numerator / y * scale, places);
}

// The answers come from the labels alone, so the test also shows that the printed numbers are
// enough to reach full marks, at 5 points for each of the twenty problems.
TEST_F(HorizontalWindow, APupilWorkingEverySheetGetsFullMarks) {
  for (int option : {kMultiply, kDivide}) {
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE(::testing::Message()
                   << (option == kDivide ? "division" : "multiplication") << " level " << level);
      // Typing below relies on this start having emptied the boxes of the previous sheet.
      StartSeeded(option, level, 1000u + static_cast<std::uint64_t>(10 * option + level));
      for (int i = 0; i < kProblems; ++i) {
        TypeAnswer(i, QString::fromStdString(WorkOut(option == kDivide,
                                                     drill().FirstOperandLabel(i)->text(),
                                                     drill().SecondOperandLabel(i)->text())));
      }
      Grade();
      EXPECT_SAME_CODE_POINTS(ScoreText(), "100  てん ");
    }
  }
}

// Joined together, the two lines of box 0 would read 15, which is wrong. Box 1 really holds 15 and
// earns nothing, so the 5 points can only come from the first line of box 0.
TEST_F(HorizontalWindow, AnEnterEndsTheNumberThatIsRead) {
  StartSheet(kDivide, 1, {1, 9, 1}, {4, 9, 1});  // 0.4 ÷ 0.4 = 1
  QTest::keyClicks(drill().AnswerBox(0), "1");
  QTest::keyClick(drill().AnswerBox(0), Qt::Key_Return);
  QTest::keyClicks(drill().AnswerBox(0), "5");
  EXPECT_EQ(drill().AnswerBox(0)->Text(), "1\r\n5");
  TypeAnswer(1, "15");
  Grade();
  EXPECT_EQ(drill().Score, 5);
}

TEST_F(HorizontalWindow, ALevelChosenAfterTheStartChangesNothing) {
  StartSheet(kMultiply, 1, {9, 9, 1}, {9, 9, 1});  // 9 × 0.9
  ChooseLevel(3);
  TypeAnswer(0, "8.1");
  Grade();
  EXPECT_EQ(Red(19), "8.1");
  EXPECT_EQ(drill().Score, 5);
  // The score is worked out afresh, not added to the 5 already shown.
  Grade();  // again: the same
  EXPECT_SAME_CODE_POINTS(ScoreText(), "5  てん ");
}

// With no sheet drawn, the quotient shown is 0. A typed "0" and a single blank both count as
// right, while the eighteen untouched boxes do not: 2 × 5 = 10.
TEST_F(HorizontalWindow, GradingDivisionBeforeAnyStartShowsZeroQuotients) {
  ChooseOption(kDivide);
  Type(drill().AnswerBox(0), "0");
  Type(drill().AnswerBox(1), " ");
  Grade();
  for (int i = 0; i < kProblems; ++i) EXPECT_EQ(Red(i), "0") << i;
  EXPECT_TRUE(decimal_window_test::Paints(drill().CorrectAnswerLabel(7), platform::kRed));
  EXPECT_SAME_CODE_POINTS(ScoreText(), "10  てん ");
}

// Reopening blanks the labels and resets the signs, but the drawn numbers stay in the drill and
// are still graded. The empty boxes earn nothing, as 0.9 is the answer to all of them.
TEST_F(HorizontalWindow, AReopenedWindowGradesItsEmptyBoxesAgainstTheLastSheet) {
  StartSheet(kDivide, 3, {9, 9, 1}, {398, 398, 1});  // 35.82 ÷ 39.8
  ASSERT_EQ(drill().FirstOperandLabel(0)->text(), "35.82");
  Reopen();
  EXPECT_EQ(drill().FirstOperandLabel(0)->text(), "");
  EXPECT_EQ(drill().SignLabel(0)->text(), "×");
  // Division has to be the selected operation here, or the red answers would be products of the
  // remembered operands.
  ChooseOption(kDivide);
  Grade();
  for (int i = 0; i < kProblems; ++i) EXPECT_EQ(Red(i), "0.9") << i;
  EXPECT_SAME_CODE_POINTS(ScoreText(), "0  てん ");
}

}  // namespace
