// ElevatorMultiplyDivideDrill: the multiplication column on the elevator layout, the division
// ladder, the level's instruction, start and grading as a pupil plays them, and reopening.
#include "drills/elevator/elevator_multiply_divide.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "drills/elevator/multiply_divide_rules.h"
#include "tests/drills/elevator/elevator_window_support.h"
#include "tests/support/code_points.h"
#include "tests/support/drill_fixture.h"
#include "tests/support/places.h"

namespace {

using drills::ElevatorMultiplyDivideDrill;
using elevator_test::Appearance;
using elevator_test::ExpectAppearance;
using elevator_test::TypeKeys;
using platform::Typeface;

// DrawWhole(n, k) of S and of Q at each level.
struct Ranges {
  // S runs from sk to sk + sn - 1 and Q from qk to qk + qn - 1. At level 2 that is 10 to 98 for S
  // and 10 to 25 for Q.
  int sn, sk, qn, qk;
};
// Levels 2 and 3 draw the same whole numbers; level 3 then divides them by 100, so a scripted 12
// becomes 0.12.
constexpr std::array<Ranges, 3> kRanges = {{{9, 1, 9, 1}, {89, 10, 16, 10}, {89, 10, 16, 10}}};

// This text stands in a newly opened window. A start replaces it with the level's own instruction,
// so finding it again shows that the window was rebuilt.
const char* const kDesignInstruction = "上から下に計算を\x20を\x20しよう。";

// Scripts S and Q so that a started sheet has known numbers. S is multiplied down the column by 2
// to 7, which fills boxes 0 to 5; the ladder divides a dividend by 2 to 9 down to Q, with boxes 6
// to 12 for the quotients in between. The tests type into those boxes, grade, and compare the
// labels with the exact texts.
class ElevatorMultiplyDivideTest : public test_support::DrillFixture<ElevatorMultiplyDivideDrill> {
 protected:
  // Chooses the level, scripts S and Q (whole draws; hundredths at level 3), presses start.
  void StartWith(int level, int s, int q) {
    // The level must be chosen first, because the start reads it to pick the ranges and the
    // instruction.
    ChooseLevel(level);
    const Ranges& r = kRanges[static_cast<std::size_t>(level - 1)];
    // The order matters: the start draws S before Q, and the two have different ranges from level
    // 2 on.
    test_support::ScriptDraws({{s, r.sn, r.sk}, {q, r.qn, r.qk}});
    Start();
  }
  QString Caption(QWidget* w) { return platform::BoxText(w); }
  QString Instruction() { return Caption(drill().InstructionLabel()); }
};

// The expected places are collected in one list and checked together; the accessors are then
// compared with the named controls, so that the other tests can rely on them.
TEST_F(ElevatorMultiplyDivideTest, TheColumnAndTheLadderStandWhereDesigned) {
  std::vector<test_support::Place> places = {
      {"Label6", 5, {120, 120, 3135, 255}},   {"Label3", -1, {120, 720, 3600, 720}},
      {"Label1", 0, {840, 1920, 1215, 375}},  {"Label1", 7, {3960, 2280, 1455, 375}},
      {"Label1", 16, {4680, 6120, 735, 375}},
  };
  // The column: the elevator layout with wider boxes at x 720.
  for (int s = 1; s <= 6; ++s) {
    const int y = 2280 + 720 * (s - 1);
    places.push_back({"Label1", s, {840, y, 1215, 375}});
    places.push_back({"Label2", s - 1, {480, y, 255, 255}});
    places.push_back({"Text1", s - 1, {720, y + 360, 1335, 345}});
    places.push_back({"Label9", s - 1, {2160, y + 480, 975, 255}});
  }
  // The ladder: rows 480 apart, brackets numbered out of order, row 6's taller.
  const std::array<int, 8> bracket = {11, 10, 9, 8, 7, 6, 12, 13};
  // The corrections do not keep the even spacing of the rows, so their tops are listed one by one,
  // beginning with row 1.
  const std::array<int, 7> correctionTop = {2760, 3240, 3720, 4320, 4680, 5160, 5760};
  for (int r = 0; r < 8; ++r) {
    const int y = 2280 + 480 * r;
    places.push_back({"Label1", 8 + r, {3360, y, 375, 375}});
    places.push_back(
        {"Label2", bracket[static_cast<std::size_t>(r)], {3720, y, 255, r == 6 ? 495 : 375}});
    // Row 0 holds the given dividend and so has neither box nor correction. Rows 1 to 7 use
    // members 6 to 12, going on from the column's 0 to 5.
    if (r > 0) {
      places.push_back({"Text1", 5 + r, {3960, y, 1455, 345}});
      places.push_back(
          {"Label9", 5 + r, {5640, correctionTop[static_cast<std::size_t>(r - 1)], 975, 255}});
    }
  }
  test_support::ExpectPlaces(drill().Widget(), places);

  for (int r = 0; r < 8; ++r) {
    EXPECT_EQ(drill().DivisorLabel(r), Control("Label1", 8 + r));
    EXPECT_EQ(drill().BracketLabel(r), Control("Label2", bracket[static_cast<std::size_t>(r)]));
  }
  for (int k = 0; k < ElevatorMultiplyDivideDrill::kBoxes; ++k) {
    EXPECT_EQ(drill().AnswerBox(k), Control("Text1", k));
    EXPECT_EQ(drill().CorrectionLabel(k), Control("Label9", k));
  }
}

TEST_F(ElevatorMultiplyDivideTest, RuledLinesAreOnePixelWideAndTheHeaderLineTwo) {
  drill().Widget()->show();
  const QImage image = drill().Widget()->grab().toImage();
  const auto thickness = [&](int xTwips, int yTwips) {
    return elevator_test::LineThickness(image, platform::TwipsToPixels(xTwips),
                                        platform::TwipsToPixels(yTwips), platform::kBlack);
  };
  // The column's lines, left of the boxes, and the ladder's, right of its boxes.
  for (int s = 1; s <= 6; ++s) EXPECT_EQ(thickness(540, 2640 + 720 * (s - 1)), 1) << s;
  // The boxes end at 5415 and the corrections begin at 5640, so x 5460 crosses the line alone. Row
  // 0 has a line too, under the dividend.
  for (int r = 0; r < 8; ++r) EXPECT_EQ(thickness(5460, 2640 + 480 * r), 1) << r;
  const QPoint header = Control("Line1", 2)->geometry().center();
  EXPECT_EQ(elevator_test::LineThickness(image, header.x(), header.y(), platform::kRed), 2);
}

TEST_F(ElevatorMultiplyDivideTest, ControlsHaveTheirDesignLooksAndTexts) {
  const Appearance number{Typeface::Gothic, 14.25, true, Qt::AlignRight};
  const Appearance correction{Typeface::Gothic, 9, true, Qt::AlignLeft};
  ExpectAppearance(drill().StartNumberLabel(), number);
  for (int s = 1; s <= 6; ++s) {
    ExpectAppearance(drill().MultiplierLabel(s), number);
    ExpectAppearance(drill().SignLabel(s), {Typeface::Gothic, 14.25, true, Qt::AlignLeft});
    // The sign is the multiplication sign U+00D7, not the letter x.
    EXPECT_SAME_CODE_POINTS(Caption(drill().SignLabel(s)), "\u00D7");
  }
  ExpectAppearance(drill().DividendLabel(), number);
  ExpectAppearance(drill().FinalQuotientLabel(), number);
  for (int r = 0; r < 8; ++r) {
    ExpectAppearance(drill().DivisorLabel(r), number);
    ExpectAppearance(drill().BracketLabel(r), {Typeface::Gothic, 18, true, Qt::AlignLeft});
    // The bracket is the full-width closing parenthesis, which draws the curve of the written long
    // division.
    EXPECT_SAME_CODE_POINTS(Caption(drill().BracketLabel(r)), "\uFF09");
    EXPECT_EQ(platform::FaceColour(drill().BracketLabel(r)), platform::kWhite);
    EXPECT_TRUE(Caption(drill().DivisorLabel(r)).isEmpty());
  }
  for (int k = 0; k < ElevatorMultiplyDivideDrill::kBoxes; ++k) {
    ExpectAppearance(drill().AnswerBox(k), number);
    ExpectAppearance(drill().CorrectionLabel(k), correction);
    EXPECT_EQ(platform::TextColour(drill().CorrectionLabel(k)), platform::kRed);
    EXPECT_TRUE(Caption(drill().CorrectionLabel(k)).isEmpty());
  }
  EXPECT_SAME_CODE_POINTS(Caption(drill().TitleLabel()), "エレベーターかけ算、わり算");
  EXPECT_SAME_CODE_POINTS(Instruction(), kDesignInstruction);

  // The operation group stands there, invisible, with its design captions.
  ASSERT_NE(drill().OptionGroup(), nullptr);
  // The hidden group still has its options and captions, so the checks below read them although
  // the pupil does not see them.
  EXPECT_FALSE(drill().OptionGroup()->isVisible());
  EXPECT_EQ(drill().GroupOption(0)->text(), QStringLiteral("かけ算"));
  EXPECT_EQ(drill().GroupOption(1)->text(), QStringLiteral("わり算"));
}

// Level by level the pupil types the exact answers: whole numbers score everything; at level 3
// single-precision slips cost the products after × 3, × 4, × 6, × 7 (S = 0.12).
TEST_F(ElevatorMultiplyDivideTest, APupilWorksAWholeSheetAtEachLevel) {
  struct Case {
    int level;
    // At level 3 these are hundredths, so 12 and 25 stand for 0.12 and 0.25.
    int s, q;
    std::array<const char*, 17> shown;  // Label1(0 .. 16)
    std::array<const char*, 13> typed;  // the exact answers, which the red texts also show
    std::array<const char*, 13> red;
    // Column and ladder bring up to 50 points each. At level 3 two of six products are right,
    // which gives 16, and the seven quotients give 50, together 66.
    const char* score;
  };
  // The dividend is Q times 2 × 3 × ... × 9 = 362880, so Q = 2 gives 725760. The divisions by 2 to
  // 8 lead to 18, the last box; 18 ÷ 9 = 2 is shown as the final quotient and not asked. In the
  // column, S = 3 gives 6, 18, 72 and so on up to 15120. At level 3 the products after × 3 and × 4
  // print like the typed answer and still count as wrong, because the stored single differs from
  // it.
  const Case cases[] = {
      {1,
       3,
       2,
       {"3", "2", "3", "4", "5", "6", "7", "725760", "2", "3", "4", "5", "6", "7", "8", "9", "2"},
       {"6", "18", "72", "360", "2160", "15120", "362880", "120960", "30240", "6048", "1008", "144",
        "18"},
       {"6", "18", "72", "360", "2160", "15120", "362880", "120960", "30240", "6048", "1008", "144",
        "18"},
       "100  てん "},
      {2,
       98,
       25,
       {"98", "2", "3", "4", "5", "6", "7", "9072000", "2", "3", "4", "5", "6", "7", "8", "9",
        "25"},
       {"196", "588", "2352", "11760", "70560", "493920", "4536000", "1512000", "378000", "75600",
        "12600", "1800", "225"},
       {"196", "588", "2352", "11760", "70560", "493920", "4536000", "1512000", "378000", "75600",
        "12600", "1800", "225"},
       "100  てん "},
      {3,
       12,
       25,
       {"0.12", "2", "3", "4", "5", "6", "7", "90720", "2", "3", "4", "5", "6", "7", "8", "9",
        "0.25"},
       {"0.24", "0.72", "2.88", "14.4", "86.4", "604.8", "45360", "15120", "3780", "756", "126",
        "18", "2.25"},
       {"0.24", "0.72", "2.88", "14.4", "86.39999", "604.7999", "45360", "15120", "3780", "756",
        "126", "18", "2.25"},
       "66  てん "},
  };
  for (const Case& c : cases) {
    StartWith(c.level, c.s, c.q);
    const std::string what = "level " + std::to_string(c.level);
    EXPECT_EQ(Instruction(), QString::fromUtf8(drills::MultiplyDivideInstruction(c.level))) << what;
    // The labels are gathered in the order of the Label1 members, so that one index serves both
    // this array and the expected texts.
    std::array<QWidget*, 17> labels{};
    labels[0] = drill().StartNumberLabel();
    for (int s = 1; s <= 6; ++s) labels[static_cast<std::size_t>(s)] = drill().MultiplierLabel(s);
    labels[7] = drill().DividendLabel();
    for (int r = 0; r < 8; ++r) labels[static_cast<std::size_t>(8 + r)] = drill().DivisorLabel(r);
    labels[16] = drill().FinalQuotientLabel();
    for (std::size_t k = 0; k < labels.size(); ++k) {
      EXPECT_EQ(Caption(labels[k]), QString::fromLatin1(c.shown[k])) << what << ", Label1 " << k;
    }
    for (int k = 0; k < ElevatorMultiplyDivideDrill::kBoxes; ++k) {
      // The keys are added to the box's present text, so each case depends on its start having
      // emptied the boxes of the case before.
      TypeKeys(drill().AnswerBox(k), c.typed[static_cast<std::size_t>(k)]);
    }
    Grade();
    EXPECT_EQ(ScoreText(), QString::fromUtf8(c.score)) << what;
    for (int k = 0; k < ElevatorMultiplyDivideDrill::kBoxes; ++k) {
      // The red text is the stored value as printed, so it can differ from the exact answer:
      // 86.39999 appears where 86.4 was typed.
      EXPECT_EQ(Caption(drill().CorrectionLabel(k)),
                QString::fromLatin1(c.red[static_cast<std::size_t>(k)]))
          << what << ", box " << k;
    }
  }
}

TEST_F(ElevatorMultiplyDivideTest, TheInstructionStaysUntilTheNextStartAndTheWindowReopens) {
  StartWith(3, 50, 10);
  const QString decimal = QString::fromUtf8(drills::MultiplyDivideInstruction(3));
  // Stops here if the level 3 text is not in place, since the checks that it stays would then mean
  // nothing.
  ASSERT_EQ(Instruction(), decimal);
  // Choosing a level takes effect at the next start; until then the sheet and its instruction
  // remain those of level 3.
  ChooseLevel(1);
  Grade();
  EXPECT_EQ(Instruction(), decimal) << "grading and a level change keep the text";
  EXPECT_EQ(ScoreText(), QStringLiteral("0  てん "));

  StartWith(1, 3, 2);
  // Level 1 has its own wording for whole numbers, which differs from the design text that returns
  // after reopening.
  EXPECT_EQ(Instruction(), QString::fromUtf8(drills::MultiplyDivideInstruction(1)));
  EXPECT_EQ(ScoreText(), QStringLiteral("0  てん ")) << "a start keeps the last score";

  Reopen();
  EXPECT_SAME_CODE_POINTS(Instruction(), kDesignInstruction);
  EXPECT_TRUE(Caption(drill().DividendLabel()).isEmpty());
  EXPECT_TRUE(drill().LevelOption(0)->isChecked());
}

TEST_F(ElevatorMultiplyDivideTest, AfterReopeningGradingWorksOnTheHiddenLastSheet) {
  StartWith(2, 10, 10);
  // This is the right answer to box 0, 10 × 2, but it is not graded before the window closes.
  TypeKeys(drill().AnswerBox(0), "20");
  Reopen();
  ChooseLevel(3);  // the level is read at start only
  // Grading does not divide the kept numbers by 100 although level 3 is now selected: S is still
  // 10, not 0.1.
  Grade();
  // The empty boxes against the kept sheet: S = 10 and the ladder from Q = 10.
  EXPECT_EQ(ScoreText(), QStringLiteral("0  てん "));
  // The correction equals the 20 typed earlier, so the score of 0 shows that the typed text did
  // not survive reopening.
  EXPECT_EQ(Caption(drill().CorrectionLabel(0)), QStringLiteral("20"));
  // The last product is 10 × 2 × 3 × 4 × 5 × 6 × 7 = 50400.
  EXPECT_EQ(Caption(drill().CorrectionLabel(5)), QStringLiteral("50400"));
  // The dividend was 10 × 362880 = 3628800, and its half is the first quotient. The last box holds
  // 10 × 9 = 90.
  EXPECT_EQ(Caption(drill().CorrectionLabel(6)), QStringLiteral("1814400"));
  EXPECT_EQ(Caption(drill().CorrectionLabel(12)), QStringLiteral("90"));
  EXPECT_TRUE(Caption(drill().DividendLabel()).isEmpty()) << "grading shows no sheet numbers";
}

// With no sheet started the stored numbers are 0, in the ladder as in the column, and an empty box
// reads as 0, so the thirteen boxes match.
TEST_F(ElevatorMultiplyDivideTest, GradingBeforeAnyStartScoresEveryEmptyBox) {
  Grade();
  EXPECT_EQ(ScoreText(), QStringLiteral("100  てん "));
  for (int k = 0; k < ElevatorMultiplyDivideDrill::kBoxes; ++k) {
    EXPECT_EQ(Caption(drill().CorrectionLabel(k)), QStringLiteral("0")) << k;
  }
}

}  // namespace
