// ElevatorAddSubtractDrill: the two elevators' layout and names, start and grading as a pupil
// plays them, and the sheet kept through closing.
#include "drills/elevator/elevator_add_subtract.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "tests/drills/elevator/elevator_window_support.h"
#include "tests/support/code_points.h"
#include "tests/support/drill_fixture.h"
#include "tests/support/places.h"

namespace {

using drills::ElevatorAddSubtractDrill;
using elevator_test::Appearance;
using elevator_test::ExpectAppearance;
using elevator_test::TypeKeys;
using platform::Typeface;
using test_support::Place;

// Drives the addition and subtraction drill as a user would: a test scripts the random draws,
// presses start, types into the boxes, grades, and then reads labels, score and stored sheet.
// StartWith is the way in for tests that need known operands, because the scripted N and M fix
// each number that must appear. Some tests skip it on purpose, to look at the design state or to
// grade a sheet that was never started. Elevators are numbered e = 0 and 1 and steps s = 1 to 6,
// while boxes and corrections run through both elevators as k = 6e + s - 1.
constexpr int kAddition = 0;  // the options of the operation group
constexpr int kSubtraction = 1;
// DrawWhole(n, k) of each level.
constexpr std::array<std::array<int, 2>, 3> kDraw = {{{99, 1}, {899, 101}, {899999, 10001}}};

class ElevatorAddSubtractTest : public test_support::DrillFixture<ElevatorAddSubtractDrill> {
 protected:
  // Chooses the operation and level by clicks, scripts N and M, and presses start.
  void StartWith(int operation, int level, int n, int m) {
    // Operation and level have to be chosen before the start is pressed, since the start takes its
    // range, signs and top numbers from them.
    ChooseOption(operation);
    ChooseLevel(level);
    // Levels count from 1 and the table from 0. DrawWhole(n, k) gives k to k + n - 1, so level 2
    // with {899, 101} draws 101 to 999; N and M must lie in that range to be scriptable.
    const auto [dn, dk] = kDraw[static_cast<std::size_t>(level - 1)];
    // The script has to be in place before the start, which draws N for the left elevator first
    // and M for the right one second.
    test_support::ScriptDraws({{n, dn, dk}, {m, dn, dk}});
    Start();
  }
  QString Caption(QWidget* w) { return platform::BoxText(w); }
};

// The spot checks pin literal positions for both ends of each elevator, and the loop then derives
// the positions in between by formula. A slip in the formula therefore cannot hide a slip in the
// layout.
TEST_F(ElevatorAddSubtractTest, ElevatorsHangFromTheirColumnsStepByStep) {
  // Left elevator at column 840, the right one at 4080; steps 720 twips apart.
  test_support::ExpectPlaces(
      drill().Widget(),
      {
          {"Label6", 5, {120, 120, 3135, 255}},    {"Label3", -1, {120, 720, 3600, 720}},
          {"Label1", 0, {840, 1920, 1215, 375}},   {"Label1", 1, {840, 2280, 1215, 375}},
          {"Label2", 0, {480, 2280, 255, 255}},    {"Text1", 0, {840, 2640, 1215, 345}},
          {"Label9", 0, {2160, 2760, 975, 255}},   {"Label1", 6, {840, 5880, 1215, 375}},
          {"Label2", 5, {480, 5880, 255, 255}},    {"Text1", 5, {840, 6240, 1215, 345}},
          {"Label9", 5, {2160, 6360, 975, 255}},   {"Label1", 7, {4080, 1920, 1215, 375}},
          {"Label1", 8, {4080, 2280, 1215, 375}},  {"Label2", 11, {3720, 2280, 255, 255}},
          {"Text1", 6, {4080, 2640, 1215, 345}},   {"Label9", 6, {5400, 2760, 975, 255}},
          {"Label1", 13, {4080, 5880, 1215, 375}}, {"Label2", 6, {3720, 5880, 255, 255}},
          {"Text1", 11, {4080, 6240, 1215, 345}},  {"Label9", 11, {5400, 6360, 975, 255}},
      });
  // Every step of both elevators: step s of elevator e by role is its designed array member.
  for (int e = 0; e < 2; ++e) {
    const int column = 840 + 3240 * e;
    // Each elevator owns seven Label1 members, the top number and six operands, so the right one
    // begins at 7.
    EXPECT_EQ(drill().TopNumberLabel(e), Control("Label1", 7 * e));
    for (int s = 1; s <= 6; ++s) {
      const int y = 2280 + 720 * (s - 1);
      const int k = 6 * e + s - 1;
      EXPECT_EQ(drill().OperandLabel(e, s), Control("Label1", 7 * e + s));
      // The sign labels of the right elevator are numbered from the bottom up: step 1 is member 11
      // and step 6 is member 6. The left elevator runs 0 to 5 in step order.
      EXPECT_EQ(drill().SignLabel(e, s), Control("Label2", e == 0 ? s - 1 : 12 - s));
      EXPECT_EQ(drill().AnswerBox(k), Control("Text1", k));
      EXPECT_EQ(drill().CorrectionLabel(k), Control("Label9", k));
      test_support::ExpectPlace(drill().OperandLabel(e, s), {column, y, 1215, 375}, "operand");
      test_support::ExpectPlace(drill().SignLabel(e, s), {column - 360, y, 255, 255}, "sign");
      test_support::ExpectPlace(drill().AnswerBox(k), {column, y + 360, 1215, 345}, "box");
      test_support::ExpectPlace(drill().CorrectionLabel(k), {column + 1320, y + 480, 975, 255},
                                "correction");
    }
  }
}

// The lines are checked on a picture of the window, so this test sees what is painted and not just
// where the controls stand.
TEST_F(ElevatorAddSubtractTest, RuledLinesArePaintedFromTheSignToTheCorrectionOnePixelWide) {
  drill().Widget()->show();
  const QImage image = drill().Widget()->grab().toImage();
  const auto px = [](int twips) { return platform::TwipsToPixels(twips); };
  const auto dark = [&](int xTwips, int yTwips) {
    // A lightness limit, not an exact colour, lets the same test accept both the ruled line and
    // the edge of the answer box.
    return image.pixelColor(px(xTwips), px(yTwips)).lightness() < 80;
  };
  for (const int column : {840, 4080}) {
    for (int s = 1; s <= 6; ++s) {
      // This is the top edge of the step's answer box: 2640 for step 1 and 6240 for step 6.
      const int y = 2640 + 720 * (s - 1);
      // Left of the box, across the box's top edge and beyond it, up to the correction.
      for (const int x : {column - 300, column + 600, column + 1260}) {
        EXPECT_TRUE(dark(x, y)) << "column " << column << ", step " << s << ", x " << x;
      }
      // For the left elevator this is x 2340, beyond the correction's left edge at 2160.
      EXPECT_FALSE(dark(column + 1500, y)) << "the line stops at the correction";
      // The default line width, where the line crosses nothing but the sheet.
      for (const int x : {column - 300, column + 1260}) {
        // The point over the box is left out here, because the box's own edge would be counted
        // with the line. LineThickness counts pixels of exactly this colour, so the line must be
        // pure black as well.
        EXPECT_EQ(elevator_test::LineThickness(image, px(x), px(y), platform::kBlack), 1)
            << "column " << column << ", step " << s << ", x " << x;
      }
    }
  }
  // The sheet header's red line keeps its two pixels.
  const QPoint header = Control("Line1", 2)->geometry().center();
  EXPECT_EQ(elevator_test::LineThickness(image, header.x(), header.y(), platform::kRed), 2);
}

TEST_F(ElevatorAddSubtractTest, ControlsHaveTheirDesignLooksAndTexts) {
  const Appearance number{Typeface::Gothic, 12, true, Qt::AlignRight};
  for (int e = 0; e < 2; ++e) {
    ExpectAppearance(drill().TopNumberLabel(e), number);
    for (int s = 1; s <= 6; ++s) {
      ExpectAppearance(drill().OperandLabel(e, s), number);
      ExpectAppearance(drill().SignLabel(e, s), {Typeface::Gothic, 12, true, Qt::AlignLeft});
      // The sign is the full-width plus, not the ASCII one; the two look alike on screen, hence
      // the comparison by code point.
      EXPECT_SAME_CODE_POINTS(Caption(drill().SignLabel(e, s)), "\uFF0B");
      EXPECT_EQ(platform::FaceColour(drill().OperandLabel(e, s)), platform::kWhite);
      EXPECT_EQ(platform::FaceColour(drill().SignLabel(e, s)), platform::kWhite);
    }
  }
  for (int k = 0; k < ElevatorAddSubtractDrill::kBoxes; ++k) {
    ExpectAppearance(drill().AnswerBox(k), number);
    ExpectAppearance(drill().CorrectionLabel(k), {Typeface::Gothic, 9, true, Qt::AlignLeft});
    EXPECT_EQ(platform::TextColour(drill().CorrectionLabel(k)), platform::kRed);
    EXPECT_EQ(platform::FaceColour(drill().CorrectionLabel(k)), platform::kWhite);
    EXPECT_TRUE(Caption(drill().CorrectionLabel(k)).isEmpty());
    EXPECT_TRUE(Caption(drill().AnswerBox(k)).isEmpty());
  }
  ExpectAppearance(drill().TitleLabel(), {Typeface::Mincho, 12, true, Qt::AlignLeft});
  EXPECT_SAME_CODE_POINTS(Caption(drill().TitleLabel()), "エレベーターたし算、ひき算");
  ExpectAppearance(drill().InstructionLabel(), {Typeface::Mincho, 9.75, true, Qt::AlignLeft});
  EXPECT_EQ(drill().InstructionLabel()->frameShape(), QFrame::Box);
  EXPECT_SAME_CODE_POINTS(Caption(drill().InstructionLabel()),
                          "上から下に計算を\x20を\x20しよう。");
}

// Level by level and in both operations, the pupil works the whole sheet right.
TEST_F(ElevatorAddSubtractTest, APupilWorksAWholeSheetAtEachLevel) {
  struct Case {
    int operation;
    int level;
    int n, m;
  };
  // The operands include both ends of each level's range: 1 and 99, 101 and 999, 10001 and 909999.
  // The cases share one window, so each start must also clear what the previous case left behind.
  const Case cases[] = {
      {kAddition, 1, 7, 99},       {kSubtraction, 1, 1, 42},      {kAddition, 2, 101, 555},
      {kSubtraction, 2, 999, 250}, {kAddition, 3, 909999, 10001}, {kSubtraction, 3, 123456, 909999},
  };
  for (const Case& c : cases) {
    const std::string what =
        "operation " + std::to_string(c.operation) + ", level " + std::to_string(c.level);
    StartWith(c.operation, c.level, c.n, c.m);
    const bool subtraction = c.operation == kSubtraction;
    EXPECT_SAME_CODE_POINTS(Caption(drill().SignLabel(1, 3)), subtraction ? "－" : "＋");
    for (int e = 0; e < 2; ++e) {
      const int operand = e == 0 ? c.n : c.m;
      // Subtraction starts from six times the operand so that six steps end exactly at 0. With M =
      // 42 the top is 252 and the answers are 210, 168, 126, 84, 42, 0.
      const QString top = QString::number(subtraction ? 6 * operand : operand);
      EXPECT_EQ(Caption(drill().TopNumberLabel(e)), top) << what;
      for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(Caption(drill().OperandLabel(e, s)), QString::number(operand)) << what;
        EXPECT_SAME_CODE_POINTS(Caption(drill().SignLabel(e, s)), subtraction ? "－" : "＋");
        // Addition starts from the operand itself, so step 1 gives twice the operand and step 6
        // seven times: 7 leads to 14 and at last 49.
        const int result = subtraction ? (6 - s) * operand : (s + 1) * operand;
        // Typing adds keys to whatever a box holds, so this relies on the start having emptied the
        // boxes.
        TypeKeys(drill().AnswerBox(6 * e + s - 1), std::to_string(result).c_str());
      }
    }
    Grade();
    EXPECT_EQ(ScoreText(), QStringLiteral("100  てん ")) << what;
    // Corrections appear beside right answers too; the first and last box stand for the two
    // elevators here.
    EXPECT_EQ(Caption(drill().CorrectionLabel(0)), QString::number(subtraction ? 5 * c.n : 2 * c.n))
        << what;
    EXPECT_EQ(Caption(drill().CorrectionLabel(11)), QString::number(subtraction ? 0 : 7 * c.m))
        << what;
  }
}

TEST_F(ElevatorAddSubtractTest, EnterInABoxBreaksTheLineBeforeTheNumber) {
  StartWith(kSubtraction, 1, 7, 3);
  // Enter after the number leaves it read; Enter before it makes the box read 0.
  TypeKeys(drill().AnswerBox(0), "35");
  QTest::keyClick(drill().AnswerBox(0), Qt::Key_Return);
  QTest::keyClick(drill().AnswerBox(1), Qt::Key_Return);
  TypeKeys(drill().AnswerBox(1), "28");
  // A line break reads back as carriage return and line feed, and the number is taken from the
  // front of that text: 35 survives a break after it, 28 is lost behind one.
  EXPECT_EQ(platform::BoxUtf8(drill().AnswerBox(0)), "35\r\n");
  EXPECT_EQ(platform::BoxUtf8(drill().AnswerBox(1)), "\r\n28");
  Grade();
  // One right box of twelve gives 8. The empty boxes 5 and 11 read 0, which is also their right
  // answer, yet they earn nothing because the boxes above them are wrong.
  EXPECT_EQ(ScoreText(), QStringLiteral("8  てん "));
  EXPECT_EQ(drill().Sheet().PupilAnswers[1], 0.0);
}

TEST_F(ElevatorAddSubtractTest, AStartEmptiesTheSheetAndKeepsTheLastScore) {
  StartWith(kAddition, 1, 7, 3);
  TypeKeys(drill().AnswerBox(0), "14");
  Grade();
  // These two checks make sure there is a score and a correction to keep or clear; without them
  // the checks after the second start could pass on an untouched window.
  ASSERT_EQ(ScoreText(), QStringLiteral("8  てん "));
  ASSERT_EQ(Caption(drill().CorrectionLabel(11)), QStringLiteral("21"));

  StartWith(kSubtraction, 2, 500, 600);
  EXPECT_EQ(ScoreText(), QStringLiteral("8  てん "));
  for (int k = 0; k < ElevatorAddSubtractDrill::kBoxes; ++k) {
    EXPECT_TRUE(Caption(drill().AnswerBox(k)).isEmpty()) << k;
    EXPECT_TRUE(Caption(drill().CorrectionLabel(k)).isEmpty()) << k;
  }
  EXPECT_EQ(Caption(drill().TopNumberLabel(0)), QStringLiteral("3000"));
  EXPECT_SAME_CODE_POINTS(Caption(drill().InstructionLabel()), "上から下に計算を を しよう。");
  Grade();
  // Grading now replaces the kept 8. The last box of each elevator should hold 0 and reads 0 when
  // empty, but it does not count below a wrong box.
  EXPECT_EQ(ScoreText(), QStringLiteral("0  てん "));
}

// Before a start the stored operands are 0, so the right answers are 0 as well, and an empty box
// reads as 0.
TEST_F(ElevatorAddSubtractTest, GradingBeforeAnyStartScoresEveryEmptyBox) {
  Grade();
  EXPECT_EQ(ScoreText(), QStringLiteral("100  てん "));
  for (int k = 0; k < ElevatorAddSubtractDrill::kBoxes; ++k) {
    EXPECT_EQ(Caption(drill().CorrectionLabel(k)), QStringLiteral("0")) << k;
  }
}

TEST_F(ElevatorAddSubtractTest, GradingReadsTheOperationSelectedThen) {
  StartWith(kAddition, 1, 7, 3);
  // The sheet does not remember its operation: grading looks at the option selected at that
  // moment, even if the sheet was started as the other one.
  ChooseOption(kSubtraction);
  Grade();
  // No subtraction sheet was drawn since the window object was made: the chain runs from 0.
  EXPECT_EQ(Caption(drill().CorrectionLabel(0)), QStringLiteral("-7"));
  // Six steps of -7 from 0; the right elevator likewise ends at six times -3, which is -18.
  EXPECT_EQ(Caption(drill().CorrectionLabel(5)), QStringLiteral("-42"));
  EXPECT_EQ(Caption(drill().CorrectionLabel(11)), QStringLiteral("-18"));
  EXPECT_SAME_CODE_POINTS(Caption(drill().SignLabel(0, 1)), "＋") << "grading leaves the signs";
}

TEST_F(ElevatorAddSubtractTest, AfterReopeningGradingWorksOnTheLastSheet) {
  StartWith(kSubtraction, 3, 10001, 20000);
  TypeKeys(drill().AnswerBox(0), "50005");
  Grade();
  ASSERT_EQ(ScoreText(), QStringLiteral("8  てん "));

  // The sheet belongs to the drill object and outlives the window, while the controls are rebuilt
  // in their design state. The checks below hold these two apart.
  Reopen();
  // The design state again: empty numbers, boxes and corrections, "＋" signs, "たし算" chosen.
  EXPECT_TRUE(drill().GroupOption(kAddition)->isChecked());
  EXPECT_TRUE(drill().LevelOption(0)->isChecked());
  EXPECT_TRUE(ScoreText().isEmpty());
  for (int e = 0; e < 2; ++e) {
    EXPECT_TRUE(Caption(drill().TopNumberLabel(e)).isEmpty());
    for (int s = 1; s <= 6; ++s) {
      EXPECT_TRUE(Caption(drill().OperandLabel(e, s)).isEmpty());
      EXPECT_SAME_CODE_POINTS(Caption(drill().SignLabel(e, s)), "＋");
    }
  }
  for (int k = 0; k < ElevatorAddSubtractDrill::kBoxes; ++k) {
    EXPECT_TRUE(Caption(drill().CorrectionLabel(k)).isEmpty()) << k;
  }
  EXPECT_EQ(drill().Sheet().Operands[0], 10001);
  // Top numbers are indexed like the Label1 members, so 7 is the right elevator's top: 6 times
  // 20000.
  EXPECT_EQ(drill().Sheet().TopNumbers[7], 120000);

  // Graded as addition now, the kept operands give 2N to 7N.
  Grade();
  EXPECT_EQ(ScoreText(), QStringLiteral("0  てん "));
  EXPECT_EQ(Caption(drill().CorrectionLabel(0)), QStringLiteral("20002"));
  EXPECT_EQ(Caption(drill().CorrectionLabel(11)), QStringLiteral("140000"));
  // And as subtraction, from the kept top numbers.
  ChooseOption(kSubtraction);
  Grade();
  // The kept top number of the left elevator is 60006, and 60006 - 10001 = 50005.
  EXPECT_EQ(Caption(drill().CorrectionLabel(0)), QStringLiteral("50005"));
  EXPECT_EQ(Caption(drill().CorrectionLabel(6)), QStringLiteral("100000"));
  // The 50005 typed before closing would be right here and bring 8 points, so a score of 0 also
  // shows that reopening emptied box 0.
  EXPECT_EQ(ScoreText(), QStringLiteral("0  てん "))
      << "the empty last boxes stand under wrong ones";
}

}  // namespace
