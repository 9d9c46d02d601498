// The elevator addition and subtraction rules: draws, the chains and their points, no window.
#include "drills/elevator/add_subtract_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tests/drills/elevator/elevator_rules_support.h"
#include "tests/support/scripted_draws.h"

namespace drills {
namespace {

using elevator_test::kTopDraw;
using Boxes = std::array<std::string, AddSubtractSheet::kBoxes>;
// Short names for the two operations, which the case tables below use many times.
constexpr auto kAdd = ElevatorOperation::Addition;
constexpr auto kSub = ElevatorOperation::Subtraction;

// For each level, the number of possible values and the lowest one. A draw runs from k to k + n -
// 1: level 2 gives 101 to 101 + 898 = 999, and level 3 gives 10001 to 909999.
constexpr std::array<std::array<std::int32_t, 2>, 3> kDraw = {
    {{99, 1}, {899, 101}, {899999, 10001}}};

// Holds one sheet that starts and gradings share, so a test can follow what a later call finds
// from an earlier one. GoogleTest builds a new fixture for each test, so nothing carries over
// between tests.
class AddSubtractRules : public test_support::ScriptedTest {
 protected:
  // A start whose draws give the left operand n and the right operand m.
  AddSubtractShown Start(ElevatorOperation op, int level, int n, int m) {
    // Levels count from 1, the table from 0.
    const auto [dn, dk] = kDraw[static_cast<std::size_t>(level - 1)];
    // A third value stays waiting: a start draws exactly twice.
    test_support::ScriptDraws({{n, dn, dk}, {m, dn, dk}, {dk, dn, dk}});
    AddSubtractShown shown = StartAddSubtract(sheet, op, level);
    // One value left of three proves that exactly two were used. The script is then cleared, or
    // the spare value would still be waiting when the next start draws.
    EXPECT_EQ(platform::ScriptedRandomLeft(), 1u) << "a start draws twice";
    platform::ClearRandomScript();
    return shown;
  }

  // Operands and TopNumbers are indexed like the fourteen numbers shown, with the left elevator
  // from 0 and the right one from 7. The answers and corrections use twelve box indices instead,
  // with the right elevator from 6.
  AddSubtractSheet sheet;
};

// Every box of the sheet as its correction reads, left elevator then right.
Boxes Typed(const std::array<const char*, 12>& texts) {
  // All twelve texts must be given in a case. Entries left out of the array would be null
  // pointers, and assigning one to a std::string is undefined behaviour.
  Boxes boxes;
  for (std::size_t k = 0; k < boxes.size(); ++k) boxes[k] = texts[k];
  return boxes;
}

TEST_F(AddSubtractRules, EachLevelDrawsTheLeftOperandThenTheRightOneWithinItsRange) {
  struct Case {
    int level;
    float r;  // the same generator value for both draws
    float operand;
  };
  const Case cases[] = {
      {1, 0.0f, 1},       {1, kTopDraw, 99}, {2, 0.0f, 101},
      {2, kTopDraw, 999}, {3, 0.0f, 10001},  {3, kTopDraw, 909999},
  };
  for (const Case& c : cases) {
    // The first scripted value decides the left operand. The second is fixed at 0, so the right
    // operand must come out as the lowest value of the level; swapped draws would show up in the
    // cases with kTopDraw.
    platform::ScriptRandom({c.r, 0.0f});
    StartAddSubtract(sheet, kAdd, c.level);
    EXPECT_EQ(sheet.Operands[0], c.operand) << "level " << c.level;
    EXPECT_EQ(sheet.Operands[7],
              static_cast<float>(kDraw[static_cast<std::size_t>(c.level - 1)][1]))
        << "the right operand is the second draw, level " << c.level;
  }
}

TEST_F(AddSubtractRules, AStartShowsTheTopNumberAndSixOperandsOfEachElevator) {
  const AddSubtractShown add = Start(kAdd, 1, 7, 40);
  EXPECT_STREQ(add.sign, "＋");
  // In addition the top number is the operand itself, so the chain of results begins at 2N and
  // ends at 7N.
  for (int k = 0; k <= 6; ++k) EXPECT_EQ(add.numbers[static_cast<std::size_t>(k)], 7) << k;
  for (int k = 7; k <= 13; ++k) EXPECT_EQ(add.numbers[static_cast<std::size_t>(k)], 40) << k;
  EXPECT_EQ(sheet.TopNumbers[0], 0) << "an addition start stores no top number";

  const AddSubtractShown sub = Start(kSub, 2, 123, 999);
  EXPECT_STREQ(sub.sign, "－");
  // In subtraction the top number is six times the operand, so that six steps end at 0: 6 × 123 =
  // 738 and 6 × 999 = 5994.
  EXPECT_EQ(sub.numbers[0], 738);
  EXPECT_EQ(sub.numbers[7], 5994);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(sub.numbers[static_cast<std::size_t>(k)], 123) << k;
  for (int k = 8; k <= 13; ++k) EXPECT_EQ(sub.numbers[static_cast<std::size_t>(k)], 999) << k;
  EXPECT_EQ(sheet.TopNumbers[0], 738);
  EXPECT_EQ(sheet.TopNumbers[7], 5994);

  // A later addition start leaves the top numbers of the last subtraction sheet.
  Start(kAdd, 3, 10001, 10002);
  EXPECT_EQ(sheet.TopNumbers[0], 738);
  EXPECT_EQ(sheet.TopNumbers[7], 5994);
  EXPECT_EQ(sheet.Operands[0], 10001);
  EXPECT_EQ(sheet.Operands[7], 10002);
}

// Subtraction at level 1 with N = 7 (and M = 3): the chains 35 … 0 and 15 … 0.
TEST_F(AddSubtractRules, SubtractionGradesBoxByBoxAndTheLastBoxOnlyWithTheBoxAboveIt) {
  // The first five boxes of an elevator count 8 points each and the last one 10, so an elevator is
  // worth 5 × 8 + 10 = 50. The last result is 0, which an empty box also reads as; it therefore
  // counts only when the box above is right. With a 6 in place of the 7, both boxes are lost and 4
  // × 8 = 32 remain.
  struct Case {
    const char* what;
    std::array<const char*, 12> boxes;
    int points;
    bool lastLeftRight;
  };
  const Case cases[] = {
      {"the left elevator right",
       {"35", "28", "21", "14", "7", "0", "", "", "", "", "", ""},
       50,
       true},
      {"the whole sheet right",
       {"35", "28", "21", "14", "7", "0", "15", "12", "9", "6", "3", "0"},
       100,
       true},
      {"the last box empty under a right 7",
       {"35", "28", "21", "14", "7", "", "", "", "", "", "", ""},
       50,
       true},
      {"the last box 0 under a wrong box",
       {"35", "28", "21", "14", "6", "0", "", "", "", "", "", ""},
       32,
       false},
      {"every box empty: the empty last boxes equal 0 but stand under wrong boxes",
       {"", "", "", "", "", "", "", "", "", "", "", ""},
       0,
       false},
      {"a line break typed before the number reads 0",
       {"\r\n35", "28\r\n", "21", "14", "7", "0", "", "", "", "", "", ""},
       42,
       true},
  };
  for (const Case& c : cases) {
    Start(kSub, 1, 7, 3);
    // In the line break case the first box reads 0 and loses its 8 points, while the break after
    // 28 does no harm: 4 × 8 + 10 = 42. The corrections stay the same whatever was typed.
    const AddSubtractGrading g = GradeAddSubtract(sheet, kSub, Typed(c.boxes));
    EXPECT_EQ(g.points, c.points) << c.what;
    EXPECT_EQ(g.right[5], c.lastLeftRight) << c.what;
    const std::array<const char*, 12> red = {"35", "28", "21", "14", "7", "0",
                                             "15", "12", "9",  "6",  "3", "0"};
    for (std::size_t k = 0; k < 12; ++k) EXPECT_EQ(g.corrections[k], red[k]) << c.what << " " << k;
  }
}

TEST_F(AddSubtractRules, AdditionGradesEveryBoxByItself) {
  // One start serves all the cases, because grading leaves the operands as they are.
  Start(kAdd, 2, 101, 999);
  struct Case {
    const char* what;
    std::array<const char*, 12> boxes;
    int points;
  };
  // The last result in addition is 7N, which is not 0 for any drawn operand, so an empty last box
  // can't pass by chance and needs no look at the box above. In the second case four boxes of 8
  // and both last boxes of 10 make 52.
  const Case cases[] = {
      {"all right",
       {"202", "303", "404", "505", "606", "707", "1998", "2997", "3996", "4995", "5994", "6993"},
       100},
      {"the last box right under a wrong one",
       {"202", "303", "404", "505", "0", "707", "", "", "", "", "", "6993"},
       52},
      {"every box empty", {"", "", "", "", "", "", "", "", "", "", "", ""}, 0},
  };
  for (const Case& c : cases) {
    const AddSubtractGrading g = GradeAddSubtract(sheet, kAdd, Typed(c.boxes));
    EXPECT_EQ(g.points, c.points) << c.what;
    EXPECT_EQ(g.corrections[0], "202");
    EXPECT_EQ(g.corrections[11], "6993");
  }
}

// Above 4194304 singles step by 0.5: a typed answer less than a quarter off rounds to the result.
TEST_F(AddSubtractRules, TheLargestAdditionResultAcceptsWhatRoundsToItInSingle) {
  // The left operand is the highest of level 3, and 7 × 909999 = 6369993 goes into the last box of
  // its elevator.
  Start(kAdd, 3, 909999, 10001);
  struct Case {
    const char* typed;
    bool right;
  };
  for (const Case& c : {Case{"6369993", true}, Case{"6369993.2", true}, Case{"6369992.8", true},
                        Case{"6369993.3", false}, Case{"6369994", false}}) {
    // The other eleven boxes stay empty and wrong, so the points are those of box 5 alone, 10 or
    // 0. Typed as 6369993.2 it becomes 6369993 in single; 6369993.3 is nearer to 6369993.5 and
    // fails.
    Boxes boxes;
    boxes[5] = c.typed;
    const AddSubtractGrading g = GradeAddSubtract(sheet, kAdd, boxes);
    EXPECT_EQ(g.corrections[5], "6369993");
    EXPECT_EQ(g.right[5], c.right) << c.typed;
    EXPECT_EQ(g.points, c.right ? 10 : 0) << c.typed;
  }
}

TEST_F(AddSubtractRules, GradingReadsTheOperationAgain) {
  struct Case {
    const char* what;
    std::vector<std::array<int, 2>> subtractionStartsBefore;  // N, M of earlier starts
    ElevatorOperation start;
    ElevatorOperation grade;
    std::array<const char*, 12> red;
  };
  // The chain follows the operation given to grading, on whatever the sheet holds. Without a
  // subtraction start the top number is 0, and 0 - 7 = -7 comes first. After an earlier start with
  // 10 and 20 the tops are 60 and 120, so the operands 7 and 3 lead to 53 and 117.
  const Case cases[] = {
      {"subtraction after an addition start, no subtraction sheet since the object was made",
       {},
       kAdd,
       kSub,
       {"-7", "-14", "-21", "-28", "-35", "-42", "-3", "-6", "-9", "-12", "-15", "-18"}},
      {"subtraction after an addition start begins at the last subtraction sheet's top numbers",
       {{{10, 20}}},
       kAdd,
       kSub,
       {"53", "46", "39", "32", "25", "18", "117", "114", "111", "108", "105", "102"}},
      {"addition after a subtraction start runs 2N to 7N",
       {},
       kSub,
       kAdd,
       {"14", "21", "28", "35", "42", "49", "6", "9", "12", "15", "18", "21"}},
  };
  for (const Case& c : cases) {
    // Resets the top numbers too, so that no case depends on the ones before it.
    sheet = {};
    for (const auto& nm : c.subtractionStartsBefore) Start(kSub, 1, nm[0], nm[1]);
    Start(c.start, 1, 7, 3);
    const AddSubtractGrading g = GradeAddSubtract(sheet, c.grade, Boxes{});
    for (std::size_t k = 0; k < 12; ++k) {
      EXPECT_EQ(g.corrections[k], c.red[k]) << c.what << ", box " << k;
      // The number kept in the sheet and the text shown in red must agree. These are small whole
      // numbers, exact in single, so comparing for equality is sound.
      EXPECT_EQ(sheet.CorrectAnswers[k], std::stof(c.red[k])) << c.what << ", box " << k;
    }
  }
}

TEST_F(AddSubtractRules, GradingBeforeAnyStartFindsEveryEmptyBoxRight) {
  // A new sheet holds zeros, so each result is 0 under both operations and an empty box matches
  // it. In subtraction the last boxes count as well, because the boxes above them are right.
  for (const ElevatorOperation op : {kAdd, kSub}) {
    AddSubtractSheet fresh;
    const AddSubtractGrading g = GradeAddSubtract(fresh, op, Boxes{});
    EXPECT_EQ(g.points, 100);
    for (const std::string& red : g.corrections) EXPECT_EQ(red, "0");
  }
}

TEST_F(AddSubtractRules, GradingTwiceGivesTheSameResultAndKeepsWhatItRead) {
  Start(kSub, 1, 7, 3);
  // "x" reads as 0 and is the one wrong answer, costing 8 points. The blanks in " 1 4" are
  // skipped, which gives 14, and "0.0" equals the last result 0 under a right 3.
  const Boxes boxes = Typed({"35", "x", "21", " 1 4", "7", "0", "15", "12", "9", "6", "3", "0.0"});
  const AddSubtractGrading first = GradeAddSubtract(sheet, kSub, boxes);
  // A copy taken between the gradings, as the second one writes into the same sheet.
  const AddSubtractSheet afterFirst = sheet;
  const AddSubtractGrading second = GradeAddSubtract(sheet, kSub, boxes);
  EXPECT_EQ(first.points, 92);
  EXPECT_EQ(second.points, first.points);
  EXPECT_EQ(second.right, first.right);
  EXPECT_EQ(second.corrections, first.corrections);
  EXPECT_EQ(sheet.CorrectAnswers, afterFirst.CorrectAnswers);
  EXPECT_EQ(sheet.PupilAnswers[1], 0.0);
  EXPECT_EQ(sheet.PupilAnswers[3], 14.0);
  EXPECT_EQ(sheet.Operands[0], 7) << "grading draws nothing and keeps the operands";
}

}  // namespace
}  // namespace drills
