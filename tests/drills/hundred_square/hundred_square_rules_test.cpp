// The hundred-square game's rules, without a window: the draws of every operation and level,
// the right value of every cell, and grading.
#include "drills/hundred_square/hundred_square_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drills/common/numbers.h"
#include "tests/support/scripted_draws.h"

namespace {

using drills::CellTexts;
using drills::HundredSquareOperation;
using drills::HundredSquareSheet;
using drills::kBoardSize;
using Op = HundredSquareOperation;

// Scripted as a draw, it gives the upper end of a range, as 0 gives the lower end. DrawWhole(399,
// 101) turns the two into 499 and 101.
constexpr float kTop = 0.99999994f;  // the largest single below 1

// A draw of n whole numbers starting at k, so the largest is k + n - 1: {199, 1} runs from 1 to
// 199, {899, 101} from 101 to 999.
struct Range {
  int n, k;
};
struct SheetRanges {
  Range column;  // in division, the factor
  Range row;
};
// The first index is the operation's numeric value and the second the level less one. The rows
// must therefore stay in the order addition, subtraction, multiplication, division.
const SheetRanges kRanges[4][3] = {
    {{{199, 1}, {99, 1}}, {{399, 101}, {399, 101}}, {{899, 101}, {899, 101}}},
    {{{299, 101}, {99, 1}}, {{299, 301}, {249, 1}}, {{499, 501}, {499, 1}}},
    {{{99, 1}, {9, 1}}, {{99, 1}, {99, 1}}, {{399, 1}, {249, 1}}},
    {{{9, 11}, {8, 2}}, {{19, 20}, {18, 2}}, {{49, 50}, {49, 1}}},
};

// Scripts the draws giving these whole numbers: ten column numbers then ten row numbers; in
// division, factor and row number index by index.
void ScriptSheet(Op operation, int level, const std::vector<int>& columns,
                 const std::vector<int>& rows) {
  // A level outside 1 to 3 would index past the table.
  const SheetRanges& r = kRanges[static_cast<int>(operation)][level - 1];
  std::vector<test_support::Draw> draws;
  // Scripted values are used up in order, so this must follow the order in which the sheet draws.
  // Division takes a factor and a row number in turn; the other operations take all the columns
  // first. In the wrong order a value would be scaled by another range and give a different
  // number.
  if (operation == Op::kDivision) {
    // Both lists need at least ten entries here, because they are indexed rather than walked.
    for (std::size_t i = 0; i < 10; ++i) {
      draws.push_back({columns[i], r.column.n, r.column.k});
      draws.push_back({rows[i], r.row.n, r.row.k});
    }
  } else {
    for (int v : columns) draws.push_back({v, r.column.n, r.column.k});
    for (int v : rows) draws.push_back({v, r.row.n, r.row.k});
  }
  test_support::ScriptDraws(draws);
}

// Returns a reference into the board, so the caller sees what grading has written there. The casts
// let tests count cells with int.
float& At(drills::BoardOf<float>& board, int row, int column) {
  return board[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// Holds one sheet and one board of pupil texts, both new for each test because GoogleTest builds a
// fixture object per test. A test draws into the sheet, fills some texts, grades, then looks at
// the grading result and at the right values left in the sheet.
class HundredSquareRules : public test_support::ScriptedTest {
 protected:
  void Draw(Op operation, int level, const std::vector<int>& columns,
            const std::vector<int>& rows) {
    ScriptSheet(operation, level, columns, rows);
    drills::DrawHundredSquare(sheet, operation, level);
  }
  // Grading also fills sheet.CorrectAnswers, so Answer() tells something about the current draw
  // only after this call.
  drills::BoardGrading Grade(Op operation) {
    return drills::GradeHundredSquare(sheet, operation, texts);
  }
  float& Answer(int row, int column) { return At(sheet.CorrectAnswers, row, column); }
  std::string& Text(int row, int column) {
    return texts[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }

  HundredSquareSheet sheet;
  CellTexts texts;
};

// --- draws ---

// Both ends of each range, for every operation and level.
struct RangeCase {
  Op operation;
  int level;
  // In division the column fields hold products, not factors: at level 1 the ends are 11 × 2 = 22
  // and 19 × 9 = 171.
  int smallestColumn, smallestRow, largestColumn, largestRow;
};

TEST_F(HundredSquareRules, EveryOperationAndLevelDrawsTwentyNumbersInItsRanges) {
  const RangeCase cases[] = {
      {Op::kAddition, 1, 1, 1, 199, 99},
      {Op::kAddition, 2, 101, 101, 499, 499},
      {Op::kAddition, 3, 101, 101, 999, 999},
      {Op::kSubtraction, 1, 101, 1, 399, 99},
      {Op::kSubtraction, 2, 301, 1, 599, 249},
      {Op::kSubtraction, 3, 501, 1, 999, 499},
      {Op::kMultiplication, 1, 1, 1, 99, 9},
      {Op::kMultiplication, 2, 1, 1, 99, 99},
      {Op::kMultiplication, 3, 1, 1, 399, 249},
      // In division a column number is its factor times the row number of its index.
      {Op::kDivision, 1, 22, 2, 171, 9},
      {Op::kDivision, 2, 40, 2, 722, 19},
      {Op::kDivision, 3, 50, 1, 4802, 49},
  };
  for (const RangeCase& c : cases) {
    for (const float r : {0.0f, kTop}) {
      SCOPED_TRACE(testing::Message()
                   << static_cast<int>(c.operation) << " level " << c.level << " r " << r);
      // With twenty equal values all ten column numbers come out the same, and so do all ten row
      // numbers, so one expected pair covers the sheet.
      platform::ScriptRandom(std::vector<float>(20, r));
      drills::DrawHundredSquare(sheet, c.operation, c.level);
      EXPECT_EQ(platform::ScriptedRandomLeft(), 0u);  // exactly twenty draws
      const int column = r == 0.0f ? c.smallestColumn : c.largestColumn;
      const int row = r == 0.0f ? c.smallestRow : c.largestRow;
      for (std::size_t i = 0; i < kBoardSize; ++i) {
        EXPECT_EQ(sheet.ColumnNumbers[i], static_cast<float>(column));
        EXPECT_EQ(sheet.RowNumbers[i], static_cast<float>(row));
      }
    }
  }
}

TEST_F(HundredSquareRules, ColumnNumbersAreDrawnBeforeRowNumbers) {
  // The two lists share no number, so a sheet that drew rows first or mixed the two would show it.
  Draw(Op::kAddition, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
  for (std::size_t i = 0; i < kBoardSize; ++i) {
    EXPECT_EQ(sheet.ColumnNumbers[i], static_cast<float>(i + 1));
    EXPECT_EQ(sheet.RowNumbers[i], static_cast<float>(i + 11));
  }
}

TEST_F(HundredSquareRules, DivisionDrawsFactorAndRowNumberIndexByIndex) {
  const std::vector<int> factors = {19, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  const std::vector<int> rows = {9, 2, 3, 4, 5, 6, 7, 8, 9, 2};
  Draw(Op::kDivision, 1, factors, rows);
  for (std::size_t i = 0; i < kBoardSize; ++i) {
    EXPECT_EQ(sheet.ColumnNumbers[i], static_cast<float>(factors[i] * rows[i]));
    EXPECT_EQ(sheet.RowNumbers[i], static_cast<float>(rows[i]));
  }
  // The texts are still blank here. The grading is run for the right values it writes into the
  // sheet.
  const drills::BoardGrading grading = Grade(Op::kDivision);
  // 171 (19 × 9) by the row number 2 is 85, the remainder dropped.
  EXPECT_EQ(Answer(1, 0), 85.0f);
  // Every diagonal cell divides exactly, giving its column's factor.
  for (int i = 0; i < kBoardSize; ++i) {
    EXPECT_EQ(Answer(i, i), static_cast<float>(factors[static_cast<std::size_t>(i)])) << i;
  }
  // The smallest quotient on this sheet is 22 by 9, which is 2. No right value is 0, so no blank
  // cell can score.
  EXPECT_EQ(grading.points, 0);
}

TEST_F(HundredSquareRules, AStartForgetsTheRightValues) {
  Draw(Op::kMultiplication, 1, std::vector<int>(10, 50), std::vector<int>(10, 5));
  Grade(Op::kMultiplication);
  // Makes sure there is something to forget: 50 × 5 must be in the sheet before the second draw
  // can be seen to clear it.
  ASSERT_EQ(Answer(3, 3), 250.0f);
  Draw(Op::kAddition, 2, std::vector<int>(10, 200), std::vector<int>(10, 200));
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) EXPECT_EQ(Answer(r, c), 0.0f);
  }
}

// --- grading ---

TEST_F(HundredSquareRules, ACellIsRightWhenItsNumberMatches) {
  // Every column number 12, row 0's number 1: the first row's right value is 12 everywhere.
  Draw(Op::kMultiplication, 1, std::vector<int>(10, 12), {1, 2, 3, 4, 5, 6, 7, 8, 9, 2});
  struct Entry {
    const char* text;
    bool right;
  };
  // Blanks are skipped even between digits, so "1 2" reads as 12. A fraction is not cut off:
  // "12.5" differs from 12 and is wrong.
  const Entry entries[kBoardSize] = {{"12", true},  {"12.0", true},  {" 12", true}, {"  12 ", true},
                                     {"+12", true}, {"12.5", false}, {"", false},   {" ", false},
                                     {"13", false}, {"1 2", true}};
  int right = 0;
  for (int c = 0; c < kBoardSize; ++c) {
    Text(0, c) = entries[c].text;
    if (entries[c].right) ++right;
  }
  const drills::BoardGrading grading = Grade(Op::kMultiplication);
  for (std::size_t c = 0; c < kBoardSize; ++c) {
    EXPECT_EQ(grading.right[0][c], entries[c].right) << '"' << entries[c].text << '"';
  }
  // The nine rows below are blank and their right values are not 0, so the points can come from
  // row 0 alone.
  EXPECT_EQ(grading.points, right);
  EXPECT_EQ(Answer(0, 4), 12.0f);
  EXPECT_EQ(Answer(9, 3), 24.0f);
}

TEST_F(HundredSquareRules, TheLargestProductIsGradedExactly) {
  platform::ScriptRandom(std::vector<float>(20, kTop));
  drills::DrawHundredSquare(sheet, Op::kMultiplication, 3);  // 399 and 249
  // 399 × 249 = 99351. A single holds whole numbers exactly up to 16777216, so the neighbour 99350
  // must be told apart and no tolerance is allowed.
  Text(4, 7) = "99351";
  Text(5, 7) = "99350";
  const drills::BoardGrading grading = Grade(Op::kMultiplication);
  EXPECT_EQ(grading.points, 1);
  EXPECT_TRUE(grading.right[4][7]);
  EXPECT_FALSE(grading.right[5][7]);
  EXPECT_EQ(Answer(4, 7), 99351.0f);
  EXPECT_EQ(drills::NumberText(Answer(5, 7)), "99351");
}

TEST_F(HundredSquareRules, GradingAppliesTheOperationSelectedThen) {
  platform::ScriptRandom(std::vector<float>(20, kTop));
  drills::DrawHundredSquare(sheet, Op::kAddition, 3);  // 999 and 999
  Text(2, 2) = "998001";
  Text(3, 3) = "1998";
  // The sheet was drawn for addition, but the operation passed here decides: 999 × 999 = 998001 is
  // right and the sum 1998 is wrong.
  const drills::BoardGrading grading = Grade(Op::kMultiplication);
  EXPECT_EQ(grading.points, 1);
  EXPECT_TRUE(grading.right[2][2]);
  EXPECT_EQ(Answer(3, 3), 998001.0f);
}

TEST_F(HundredSquareRules, ADivisionSheetGradedAsAdditionWantsEveryCellFilled) {
  // The first list holds factors, so the first column number is 11 × 2 = 22, not 11.
  Draw(Op::kDivision, 1, {11, 12, 13, 14, 15, 16, 17, 18, 19, 11}, {2, 3, 4, 5, 6, 7, 8, 9, 2, 3});
  Text(0, 0) = "24";  // 22 + 2
  const drills::BoardGrading grading = Grade(Op::kAddition);
  EXPECT_EQ(grading.points, 1);
  EXPECT_EQ(Answer(1, 0), 25.0f);  // 22 + 3
  EXPECT_FALSE(grading.right[1][0]);
}

// Grading before the first start, when every header number is 0: every right value is 0.
TEST_F(HundredSquareRules, BeforeAnyStartEveryRightValueIsZero) {
  struct Case {
    Op operation;
    int score;  // of an untouched board
  };
  // An untouched cell counts as 0 for a product or quotient and matches. For a sum or difference
  // it earns nothing, although the right value is 0 there too.
  const Case cases[] = {{Op::kAddition, 0},
                        {Op::kSubtraction, 0},
                        {Op::kMultiplication, 100},
                        // A row number of 0 gives the quotient 0, so an empty cell is right.
                        {Op::kDivision, 100}};
  for (const Case& c : cases) {
    HundredSquareSheet fresh;
    const drills::BoardGrading grading = drills::GradeHundredSquare(fresh, c.operation, texts);
    EXPECT_EQ(grading.points, c.score) << static_cast<int>(c.operation);
    for (const auto& row : fresh.CorrectAnswers) {
      for (const float answer : row) EXPECT_EQ(answer, 0.0f);
    }
  }
}

TEST_F(HundredSquareRules, BeforeAnyStartAZeroABlankOrAWordIsARightSum) {
  // A blank and a word both read as the number 0, which equals 0 + 0. The 97 untouched cells still
  // earn nothing, so three points remain.
  Text(3, 3) = "0";
  Text(4, 4) = " ";
  Text(5, 5) = "abc";
  EXPECT_EQ(Grade(Op::kAddition).points, 3);
}

// --- whole sheets ---

// The pupil's answer to one cell, worked out from the two header numbers, in one of several
// spellings: plain, with blanks around it, with a trailing ".0", with a leading "+".
std::string PupilAnswer(Op operation, float column, float row, int style) {
  // Whole-number arithmetic drops the remainder in division, as the grader must: 171 by 2 gives
  // 85. The row must not be 0 for division; drawn division rows start at 1.
  const auto c = static_cast<long long>(column), r = static_cast<long long>(row);
  long long value = 0;
  switch (operation) {
    case Op::kAddition:
      value = c + r;
      break;
    case Op::kSubtraction:
      value = c - r;
      break;
    case Op::kMultiplication:
      value = c * r;
      break;
    case Op::kDivision:
      value = c / r;
      break;
  }
  const std::string digits = std::to_string(value);
  // Remainders 0, 2, 4 and 6 give the plain spelling. Cell 12 leaves 5 and gets a plus sign, cell
  // 15 leaves 1 and gets blanks.
  switch (style % 7) {
    case 1:
      return " " + digits + " ";
    case 3:
      return digits + ".0";
    case 5:
      // A plus sign can stand before any value here, since no drawn difference is negative: the
      // closest ranges leave 101 - 99 = 2.
      return "+" + digits;
    default:
      return digits;
  }
}

TEST_F(HundredSquareRules, APupilWhoWritesEveryRightValueGetsFullMarks) {
  for (const Op operation : {Op::kAddition, Op::kSubtraction, Op::kMultiplication, Op::kDivision}) {
    for (int level = 1; level <= 3; ++level) {
      // Each pair of operation and level has its own fixed seed, so a failing sheet can be drawn
      // again.
      platform::ReseedRandom(static_cast<std::uint64_t>(static_cast<int>(operation) * 10 + level));
      drills::DrawHundredSquare(sheet, operation, level);
      for (std::size_t r = 0; r < kBoardSize; ++r) {
        for (std::size_t c = 0; c < kBoardSize; ++c) {
          texts[r][c] = PupilAnswer(operation, sheet.ColumnNumbers[c], sheet.RowNumbers[r],
                                    static_cast<int>(r * 10 + c));
        }
      }
      EXPECT_EQ(Grade(operation).points, 100)
          << "operation " << static_cast<int>(operation) << " level " << level;
    }
  }
}

}  // namespace
