// The drills' number rules, one table per rule.
#include "drills/common/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <string>
#include <vector>

#include "platform/random.h"

namespace drills {
namespace {

// Checks the drills' number rules: formatting numbers as text, reading typed answers, matching
// them against results, rounding, whole-number division and random whole draws. The rules chain
// together: a typed text is first read as a double, and matching then compares that double either
// after rounding it to single or exactly, depending on the type of the correct value. Most tests
// walk a table with EXPECT checks, so one bad row does not hide the rows after it. Two pieces of
// state outlive a single call, the numeric locale and the scripted random values, and the tests
// that set them reset them afterwards.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr float kLargestSingle = std::numeric_limits<float>::max();
constexpr std::int32_t kMaxWhole = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinWhole = std::numeric_limits<std::int32_t>::min();

// What a drill stores: a double result rounded to single.
float Stored(double x) { return static_cast<float>(x); }

// ---------------------------------------------------------------------------------------------
// Precision of stored values

TEST(Precision, SinglesEnterComputationsWithTheirExactStoredValue) {
  // Widening a float to double is exact, so the long literal is the stored value itself and plain
  // equality is the right check. The value lies slightly below 0.35, which decides the rounding
  // and cutting cases further down.
  EXPECT_EQ(static_cast<double>(Stored(0.35)), 0.3499999940395355224609375);
  // 0.1 × 0.6 from the stored singles is not the single a pupil types for 0.06.
  const float product = Stored(static_cast<double>(Stored(0.1)) * static_cast<double>(Stored(0.6)));
  // The product and the single for 0.06 are neighbouring floats, about 3.7e-9 apart.
  EXPECT_EQ(static_cast<double>(product), 0.060000002384185791015625);
  EXPECT_EQ(static_cast<double>(Stored(0.06)), 0.0599999986588954925537109375);
  // Display and matching follow different rules. Seven digits hide the last-bit difference, so the
  // product shows as 0.06, yet typing 0.06 gives the lower neighbour and does not match.
  EXPECT_EQ(NumberText(product), "0.06");
  EXPECT_FALSE(AnswerMatches("0.06", product));
  EXPECT_TRUE(AnswerMatches("0.06", Stored(0.06)));
}

// ---------------------------------------------------------------------------------------------
// NumberText

struct SingleTextCase {
  float value;
  const char* text;
};

TEST(NumberText, SinglesInTheGeneralFormatOfSevenDigits) {
  // One float step is 2^-17 (about 0.0000076) at 81 but 2^-18 (about 0.0000038) at 63. At seven
  // digits the first step rounds up into view as 81.00001, while the second disappears and leaves
  // 63.
  const float above81 = std::nextafter(81.0f, 100.0f);
  const float above63 = std::nextafter(63.0f, 100.0f);
  // The table relies on these exact inputs, so the test stops here if they differ.
  ASSERT_EQ(static_cast<double>(above81), 81.00000762939453125);
  ASSERT_EQ(static_cast<double>(above63), 63.000003814697265625);
  // Added in double, the two singles land exactly halfway between two floats. The tie goes to the
  // even one, which is the float below the single for 0.1, so the sum prints as 9.999999E-02 and
  // not as 0.1.
  const float sum = Stored(static_cast<double>(0.02f) + static_cast<double>(0.08f));
  // The value is first rounded to seven significant digits and trailing zeros are dropped. A
  // fraction stays in fixed form while it needs at most seven places after the point: 0.07 needs
  // two, but 1/30 would be 0.03333334 with eight and so takes the exponent form. The exponent has
  // a sign and at least two digits, and negative zero loses its sign.
  const SingleTextCase cases[] = {
      {0.5f, "0.5"},
      {-2.0f, "-2"},
      {Stored(0.1), "0.1"},
      {above81, "81.00001"},
      {above63, "63"},
      {Stored(0.0001), "0.0001"},
      {1e7f, "1E+07"},
      {Stored(1.0 / 30), "3.333334E-02"},
      {std::ldexp(1.0f, -20), "9.536743E-07"},
      {std::ldexp(1.0f, -19), "1.907349E-06"},
      {sum, "9.999999E-02"},
      {Stored(0.07), "0.07"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {Stored(-1.0 / 30), "-3.333334E-02"},
      {Stored(15.000001), "15"},
      {Stored(99.0000076), "99.00001"},
      {Stored(86.39999), "86.39999"},
      {9999999.0f, "9999999"},        // seven whole digits still fixed
      {12345678.0f, "1.234568E+07"},  // eight do not
      {10000005.0f, "1E+07"},         // an exact tie goes to the even digit
      {10000015.0f, "1.000002E+07"},
      {Stored(123456.7), "123456.7"},
      {0.99999994f, "0.9999999"},
      {Stored(0.01), "0.01"},       // 0.009999999776: the rounding carries
      {Stored(1e15), "1E+15"},      // 999999986991104 carries as well
      {Stored(1e-7), "0.0000001"},  // leading zeros and digits fit in seven places
      {Stored(1.5e-7), "1.5E-07"},  // one digit more does not
      {Stored(1e-5), "0.00001"},
      {Stored(1.5e20), "1.5E+20"},
      {kLargestSingle, "3.402823E+38"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
      {std::numeric_limits<float>::infinity(), "INF"},
      {-std::numeric_limits<float>::infinity(), "-INF"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberText(c.value), c.text) << "value " << static_cast<double>(c.value);
  }
}

TEST(NumberText, DoublesInTheGeneralFormatOfFifteenDigits) {
  // The argument's type selects the precision. The single for 0.35 widened to double shows its
  // error as 0.349999994039536, because fifteen digits reach it, and 0.1 + 0.2 still shows 0.3
  // because its error lies beyond the fifteenth digit.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.1, "0.1"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {static_cast<double>(Stored(0.35)), "0.349999994039536"},
      {2.5, "2.5"},
      {-1234.5, "-1234.5"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {1.0 / 30000, "3.33333333333333E-05"},
      {1e-300, "1E-300"},
      {-0.0, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << "value " << c.value;
}

TEST(NumberText, WholeNumbersArePlainDigits) {
  // The braces fix the argument's integer type, so both the 16-bit and the 32-bit type are
  // exercised.
  EXPECT_EQ(NumberText(std::int16_t{0}), "0");
  EXPECT_EQ(NumberText(std::int16_t{84}), "84");
  EXPECT_EQ(NumberText(std::int16_t{-32768}), "-32768");
  // Whole numbers never switch to the exponent form here, whereas the float 1e7f prints as 1E+07.
  EXPECT_EQ(NumberText(std::int32_t{10000000}), "10000000");
  // The magnitude 2147483648 does not fit in 32 signed bits, so code that negates the value before
  // writing its digits would fail on this case.
  EXPECT_EQ(NumberText(kMinWhole), "-2147483648");
}

// ---------------------------------------------------------------------------------------------
// ReadAnswer

struct ReadCase {
  // A std::string and not a char pointer, because one row holds a zero byte in the middle of its
  // text.
  std::string text;
  double value;
};

// A failure names the text by its start and length: some texts are a megabyte long.
void ExpectReads(const std::vector<ReadCase>& cases) {
  for (const auto& c : cases) {
    // Exact equality is intended and also works for infinities; it treats 0 and -0 as equal, so a
    // lone minus sign may read as either. Seventeen digits in the message tell any two different
    // doubles apart.
    EXPECT_EQ(ReadAnswer(c.text), c.value)
        << "text '" << c.text.substr(0, 40) << (c.text.size() > 40 ? "…" : "") << "' ("
        << c.text.size() << " bytes), read " << std::setprecision(17) << ReadAnswer(c.text);
  }
}

// Blanks, tabs and line feeds are skipped even between digits, so " 1 2 " reads as 12 and "- 4" as
// -4. One sign may come before the number and one point may appear in it; the first character that
// fits neither rule ends the reading, and what was read so far counts. With no digit read, the
// result is 0.
TEST(ReadAnswer, LeadingNumberOfTheText) {
  ExpectReads({
      {"12", 12},    {" 1 2 ", 12}, {"3.5cm", 3.5}, {"1.2.3", 1.2},   {".5", 0.5}, {"-4", -4},
      {"1,000", 1},  {"abc", 0},    {"-", 0},       {".", 0},         {"", 0},     {"+7", 7},
      {"7.0", 7},    {"- 4", -4},   {"1 . 5", 1.5}, {"\t1\n2\n", 12}, {"5.", 5},   {"-.5", -0.5},
      {"00012", 12}, {"0.000", 0},  {"0.06", 0.06}, {"+", 0},         {"-.", 0},   {"..5", 0},
      {"+-3", 0},    {"-+3", 0},    {"3-4", 3},     {"3+4", 3},       {"4.-", 4},
  });
}

// Full-width digits, points and signs count the same as their ASCII forms and may be mixed with
// them, and the ideographic blank U+3000 is skipped like a space.
TEST(ReadAnswer, JapaneseInputMethodCharacters) {
  ExpectReads({
      {"１２", 12},
      {"１２．５", 12.5},
      {"－３", -3},
      {"＋３", 3},
      {"\u3000７", 7},
      {"7\u30005", 75},
      {"０．０６", 0.06},
      {"1．2.3", 1.2},  // full-width and ASCII points count as one kind
      {"－-3", 0},      // two signs
      {"\u2212"
       "3",
       0},  // the mathematical minus sign is not a sign here
      {"３ｃｍ", 3},
      {"１，０００", 1},  // full-width comma stops the reading
  });
}

// A general parser such as strtod would take "1e3" as 1000, "0x10" as 16, and would accept "inf"
// and "nan". Here the letter ends the reading, so "0x10" gives just its leading 0. A carriage
// return also ends it, although a line feed is skipped: "12\r\n3" reads as 12, not 123.
TEST(ReadAnswer, ExponentsRadixPrefixesAndCarriageReturnsStopTheReading) {
  ExpectReads({
      {"1e3", 1},
      {"1E3", 1},
      {"2.5d2", 2.5},
      {"&H10", 0},
      {"1&H10", 1},
      {"12\r3", 12},
      {"12\r\n3", 12},
      {"inf", 0},
      {"nan", 0},
      {"0x10", 0},
  });
}

// Some literals are split because a hex escape takes every hex digit that follows: "\xFF2" would
// be one escape, not a byte and a digit. Likewise "\02" would be one octal escape. The row with
// the zero byte passes its length of 3, since the string would otherwise end at that byte.
TEST(ReadAnswer, BadBytesStopTheReading) {
  ExpectReads({
      {"1\xFF"
       "2",
       1},
      {"\xEF\xBC", 0},  // a full-width character cut short
      {"1\xEF\xBC", 1},
      {"1\xEF\xBC\x90", 10},  // the same character whole: "０"
      {"\xE3\x80", 0},        // half an ideographic blank
      {std::string("1\0"
                   "2",
                   3),
       1},
      {"\xC0\xB1", 0},  // an overlong "1"
  });
}

TEST(ReadAnswer, LongTextsAreReadInFullAndCorrectlyRounded) {
  // 1 << 20 is 1,048,576 characters, so a reader that keeps a fixed number of characters or digits
  // would give wrong results in the rows below.
  const std::string megabyteOfZeros(1 << 20, '0');
  const std::string megabyteOfBlanks(1 << 20, ' ');
  const std::string fourHundredNines(400, '9');
  const std::string fourHundredZeros(400, '0');
  const std::string thousandZeros(1000, '0');
  // Blanks and leading zeros must not use up any digit limit, and digits far to the right can
  // still decide the rounding. Values too large for a double become infinity with their sign, and
  // those too small become 0, without an error. In the last row the letter e ends the reading, so
  // the nines after it have no effect.
  ExpectReads({
      {megabyteOfZeros + "7", 7},
      {megabyteOfBlanks + "5" + megabyteOfBlanks + "2", 52},
      {"0." + megabyteOfZeros + "1", 0},  // below every double
      {"1" + megabyteOfZeros, kInf},      // above every double
      {std::string(1 << 20, '1'), kInf},
      {"-1" + fourHundredZeros, -kInf},
      {fourHundredNines, kInf},
      {"0." + fourHundredNines, 1},
      {"1" + std::string(300, '0'), 1e300},
      {"0." + std::string(299, '0') + "1", 1e-300},
      {"7" + megabyteOfZeros.substr(0, 2000) + "abc", kInf},
      // 2^53 + 1 lies halfway between two doubles: exactly halfway it goes to the even one,
      // a non-zero digit a thousand places later pushes it up.
      {"9007199254740993", 9007199254740992.0},
      {"9007199254740993." + thousandZeros, 9007199254740992.0},
      {"9007199254740993." + thousandZeros + "1", 9007199254740994.0},
      {"1e" + fourHundredNines, 1},
  });
}

TEST(ReadAnswer, TinyNumbersReadAsSubnormalDoubles) {
  // 4.9406564584124654e-324 is the smallest double above zero.
  EXPECT_EQ(ReadAnswer("0." + std::string(323, '0') + "49406564584124654"),
            std::numeric_limits<double>::denorm_min());
  // This text is 2e-324, less than half the smallest double (about 2.47e-324), so it rounds to 0.
  EXPECT_EQ(ReadAnswer("0." + std::string(323, '0') + "2"), 0.0);
}

// ---------------------------------------------------------------------------------------------
// AnswerMatches and the non-empty test

TEST(AnswerMatches, AgainstASingleTheNumberReadIsRoundedToSingle) {
  const float seven = Stored(0.7);
  const float above63 = std::nextafter(63.0f, 100.0f);
  // The single's step near 0.7 is about 6e-8, so an extra 1e-10 vanishes while 0.0001 does not.
  // The text "63" fails against the next float above 63 even though that float is displayed as 63.
  // Texts without a number read as 0 and therefore match a correct value of 0, and "1e3" reads as
  // 1, so it misses 1000.
  const struct {
    const char* text;
    float correct;
    bool matches;
  } cases[] = {
      {"0.7", seven, true},
      {"0.70", seven, true},
      {" 0.7", seven, true},
      {"０．７", seven, true},
      {"0.7000000001", seven, true},  // rounds to the same single
      {"0.7001", seven, false},
      {"63", above63, false},
      {"63.000004", above63, true},
      {"7", 7.0f, true},
      {"7.0", 7.0f, true},
      {" 7", 7.0f, true},
      {"+7", 7.0f, true},
      {"-0", 0.0f, true},
      {"0", -0.0f, true},
      {"", 0.0f, true},
      {"abc", 0.0f, true},
      {"1e3", 1000.0f, false},
      {"-3", 3.0f, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AnswerMatches(c.text, c.correct), c.matches)
        << "text '" << c.text << "' against " << static_cast<double>(c.correct);
  }
}

TEST(AnswerMatches, NumbersBeyondTheSingleRangeNeverMatch) {
  // 2^128 - 2^103 is halfway between the largest single and 2^128: from there on the rounding
  // gives infinity. The double just below it still rounds to the largest single. (The text is
  // read as a double first: one unit below the halfway point reads as the halfway point.)
  const std::string halfway = "340282356779733661637539395458142568448";
  // Doubles just below 2^128 are 2^75 apart, so this is the nearest double under the halfway
  // point.
  const std::string belowHalfway = "340282356779733623858607532500980858880";  // - 2^75
  EXPECT_FALSE(AnswerMatches("340282356779733661637539395458142568447", kLargestSingle));
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_TRUE(AnswerMatches(belowHalfway, kLargestSingle));
  EXPECT_TRUE(AnswerMatches("-" + belowHalfway, -kLargestSingle));
  EXPECT_FALSE(AnswerMatches(halfway, kLargestSingle));
  // Plain equality would accept infinity against infinity; the rule refuses a number that
  // overflows single even then.
  EXPECT_FALSE(AnswerMatches(halfway, inf));
  EXPECT_FALSE(AnswerMatches("-" + halfway, -inf));
  // Forty nines are still a finite double and overflow only when rounded to single; four hundred
  // nines are already infinite as a double. Both must be refused.
  EXPECT_FALSE(AnswerMatches(std::string(40, '9'), inf));
  EXPECT_FALSE(AnswerMatches(std::string(400, '9'), inf));
  EXPECT_FALSE(AnswerMatches(std::string(400, '9'), kLargestSingle));
  EXPECT_FALSE(AnswerMatches("1", std::numeric_limits<float>::quiet_NaN()));
}

TEST(StoreSingle, RoundsToTheNearestSingleAndOverflowsToInfinity) {
  // The same halfway point, 2^128 - 2^103, built from powers of two so that the double holds it
  // exactly.
  const double overflow = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
  struct Case {
    double x;
    float stored;
  };
  // The halfway point lies about 3e-8 above the largest single in relative terms, so a factor of 1
  // + 1e-9 still rounds back down to it. The sign is kept on both the finite and the infinite
  // side.
  const std::vector<Case> cases = {
      {0.35, 0.3499999940395355f},
      {-2.5, -2.5f},
      {static_cast<double>(kLargestSingle) * (1 + 1e-9), kLargestSingle},  // still rounds down
      {-overflow * (1 - 1e-12), -kLargestSingle},
      {overflow, std::numeric_limits<float>::infinity()},  // the tie goes to infinity
      {-1e300, -std::numeric_limits<float>::infinity()},
      {kInf, std::numeric_limits<float>::infinity()},
  };
  for (const Case& c : cases) EXPECT_EQ(StoreSingle(c.x), c.stored) << std::setprecision(17) << c.x;
  // NaN is unequal to itself, so it cannot be a row in the table above.
  EXPECT_TRUE(std::isnan(StoreSingle(std::nan(""))));
}

TEST(AnswerMatches, AgainstAWholeNumberTheComparisonIsExactInDouble) {
  // A double holds every 32-bit whole number exactly, so 2147483648 is told apart from 2147483647.
  // In single precision both would round to 2^31 and match.
  const struct {
    const char* text;
    std::int32_t correct;
    bool matches;
  } cases[] = {
      {"3", 3, true},
      {"3.0", 3, true},
      {"３", 3, true},
      {"3.00000001", 3, false},  // the same as 3 in single precision, not in double
      {"2.9999999", 3, false},
      {"-2147483648", kMinWhole, true},
      {"2147483647", kMaxWhole, true},
      {"2147483648", kMaxWhole, false},
      {"", 0, true},
      {"9999999999999999999999999999999", kMaxWhole, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AnswerMatches(c.text, c.correct), c.matches)
        << "text '" << c.text << "' against " << c.correct;
  }
  // The same text matches once the correct value is a float: singles near 3 are about 2.4e-7
  // apart, so the extra 1e-8 is rounded away.
  EXPECT_TRUE(AnswerMatches("3.00000001", 3.0f));
}

TEST(IsNonEmpty, OnlyTheEmptyTextIsEmpty) {
  EXPECT_FALSE(IsNonEmpty(""));
  EXPECT_TRUE(IsNonEmpty(" "));
  EXPECT_TRUE(IsNonEmpty("\u3000"));
  EXPECT_TRUE(IsNonEmpty("abc"));
  // A blank counts as non-empty yet reads as 0, so a result of 0 from ReadAnswer does not tell
  // whether anything was entered.
  EXPECT_EQ(ReadAnswer(" "), 0.0);
}

// ---------------------------------------------------------------------------------------------
// Rounding, dividing and cutting

TEST(RoundToDecimals, FloorOfTheScaledValuePlusAHalf) {
  // The value is scaled by 10^k, a half is added, the floor is taken and the scale is undone. For
  // the single of 0.35 at one place that is 3.4999999 + 0.5, floor 3, giving 0.3. Negative halves
  // move up: -2.5 + 0.5 is -2, giving -0.2. The product of the singles for 0.1 and 0.6 becomes the
  // single for 0.06 after this rounding, which it is not before.
  const struct {
    double x;
    int k;
    float stored;
  } cases[] = {
      {static_cast<double>(Stored(0.35)), 1, Stored(0.3)},  // just below the half
      {0.25, 1, Stored(0.3)},                               // exactly the half
      {-0.25, 1, Stored(-0.2)},
      {static_cast<double>(Stored(1.23456)), 4, Stored(1.2346)},
      {static_cast<double>(Stored(0.1)) * static_cast<double>(Stored(0.6)), 4, Stored(0.06)},
      {static_cast<double>(Stored(2.675)), 2, Stored(2.67)},  // the single lies below 2.675
      {7.0, 0, 7.0f},
      {1234.5678, 3, Stored(1234.568)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Stored(RoundToDecimals(c.x, c.k)), c.stored) << c.x << " at " << c.k;
  }
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbourAndTheRangeSaturates) {
  // Exact halves go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2, unlike RoundToDecimals,
  // which moves halves up. Results outside the 32-bit range stop at its nearest end, infinities
  // included, and NaN gives 0.
  const struct {
    double x;
    std::int32_t whole;
  } cases[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-3.5, -4},
      {-0.5, 0},
      {1000.0 / 1000.0, 1},
      {2.4999999, 2},
      {2.5000001, 3},
      {-2.5000001, -3},
      {2147483647.4, kMaxWhole},
      {2147483647.5, kMaxWhole},  // rounds to 2^31, beyond the range
      {-2147483648.5, kMinWhole},
      {1e10, kMaxWhole},
      {-1e10, kMinWhole},
      {kInf, kMaxWhole},
      {-kInf, kMinWhole},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {4503599627370497.0, kMaxWhole},  // 2^52 + 1, a whole double
  };
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.x), c.whole) << c.x;
}

TEST(WholeDivide, RoundsTheOperandsThenTruncatesTheQuotient) {
  // Both operands are first rounded as RoundHalfEven does: 7.5 / 2 becomes 8 / 2 = 4, and 6.5 / 2
  // becomes 6 / 2 = 3. The quotient is cut towards zero and the remainder takes the dividend's
  // sign, so -7 / 2 gives -3 and -1. Quotient times divisor plus remainder gives back the rounded
  // dividend, also for a zero divisor; the one exception is the smallest whole number divided by
  // -1, whose true quotient 2147483648 does not fit.
  const struct {
    double a, b;
    std::int32_t quotient, remainder;
  } cases[] = {
      {7, 2, 3, 1},
      {-7, 2, -3, -1},
      {7, -2, -3, 1},
      {-7, -2, 3, -1},
      {2.5, 1, 2, 0},
      {3.5, 1, 4, 0},
      {7.5, 2, 4, 0},
      {6.5, 2, 3, 0},
      {6, 2.5, 3, 0},
      // A divisor that rounds to zero gives the quotient 0 and leaves the dividend as remainder.
      {5, 0, 0, 5},
      {5, 0.4, 0, 5},
      {5, 0.5, 0, 5},
      {-5.5, -0.5, 0, -6},
      {5, std::numeric_limits<double>::quiet_NaN(), 0, 5},
      // The one quotient beyond the range.
      {-2147483648.0, -1, kMaxWhole, 0},
      {-1e12, -1, kMaxWhole, 0},
      {1e12, 3, kMaxWhole / 3, kMaxWhole % 3},
      {-2147483648.0, 1, kMinWhole, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WholeDivide(c.a, c.b), c.quotient) << c.a << " / " << c.b;
    EXPECT_EQ(WholeRemainder(c.a, c.b), c.remainder) << c.a << " mod " << c.b;
  }
}

TEST(Cut, IsTheFloor) {
  EXPECT_EQ(Cut(2.7), 2.0);
  EXPECT_EQ(Cut(2.0), 2.0);
  // The floor goes down for negative values, where cutting towards zero would give -2.
  EXPECT_EQ(Cut(-2.3), -3.0);
  EXPECT_EQ(Cut(static_cast<double>(Stored(0.35)) * 10), 3.0);
}

// ---------------------------------------------------------------------------------------------
// The process's locale (Qt sets it from the environment) never changes the decimal point.

TEST(NumberRules, IgnoreALocaleWithADecimalComma) {
  // The locale name is copied because a later setlocale call may overwrite the text behind the
  // returned pointer.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  // French is tried only if German is not available. A failed setlocale call changes nothing, so
  // the skip has nothing to restore.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr &&
      std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") == nullptr) {
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  // Results are collected while the comma locale is active and checked only after the old one is
  // back, because the setting applies to the whole process.
  const std::string single = NumberText(Stored(2.5));
  const std::string exponent = NumberText(Stored(1.0 / 30));
  const std::string dbl = NumberText(0.25);
  const double pointRead = ReadAnswer("2.5");
  // A locale-aware parser would read 2.5 here; the comma must still end the reading, giving 2.
  const double commaRead = ReadAnswer("2,5");
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(single, "2.5");
  EXPECT_EQ(exponent, "3.333334E-02");
  EXPECT_EQ(dbl, "0.25");
  EXPECT_EQ(pointRead, 2.5);
  EXPECT_EQ(commaRead, 2.0);
}

// ---------------------------------------------------------------------------------------------
// DrawWhole

class DrawWholeTest : public ::testing::Test {
 protected:
  // Runs after each test of this fixture, even one stopped by a failed ASSERT, so leftover
  // scripted values cannot feed the draws of the next test.
  void TearDown() override { platform::ClearRandomScript(); }
};

TEST_F(DrawWholeTest, EndsOfTheRange) {
  platform::ScriptRandom({0.0f, 0.99999994f});
  // A draw r becomes the floor of r * N, plus K. With N = 9 and K = 1, r = 0 gives 1, and
  // 0.99999994, the largest float below 1, gives 8.9999995, floor 8, so 9.
  EXPECT_EQ(DrawWhole(9, 1), 1);
  EXPECT_EQ(DrawWhole(9, 1), 9);
  // Two calls used up two scripted values: each call takes one.
  EXPECT_EQ(platform::ScriptedRandomLeft(), 0u);
}

TEST_F(DrawWholeTest, EveryValueFromItsScriptedDraw) {
  // r = (v - K + 0.5) / N gives v.
  for (std::int32_t v = 1; v <= 9; ++v) {
    // The half aims at the middle of the stretch of draws belonging to v, so rounding the quotient
    // to float cannot push it into a neighbour. For v = 5 the draw is 4.5 / 9 = 0.5, and 0.5 * 9 =
    // 4.5 has floor 4, plus 1 gives 5.
    platform::ScriptRandom({static_cast<float>((v - 1 + 0.5) / 9)});
    EXPECT_EQ(DrawWhole(9, 1), v);
  }
  // The step of 89 visits just the two ends, 10 and 99.
  for (std::int32_t v = 10; v <= 99; v += 89) {
    platform::ScriptRandom({static_cast<float>((v - 10 + 0.5) / 90)});
    EXPECT_EQ(DrawWhole(90, 10), v);
  }
}

TEST_F(DrawWholeTest, TheProductIsFormedFromTheSingleAsDrawn) {
  // The single drawn for 0.3 lies just above 0.3; the one below it just below.
  platform::ScriptRandom({0.3f, std::nextafter(0.3f, 0.0f)});
  // Script values are used in order. 0.3f is about 0.30000001, so ten times it passes 3; the float
  // below is about 0.29999998 and gives 2.9999998, whose floor is 2.
  EXPECT_EQ(DrawWhole(10, 0), 3);
  EXPECT_EQ(DrawWhole(10, 0), 2);
}

TEST_F(DrawWholeTest, OneChoiceAlwaysGivesK) {
  // With a single choice the product stays below 1, so its floor is 0 and the result is K,
  // negative K included.
  platform::ScriptRandom({0.0f, 0.5f, 0.99999994f});
  EXPECT_EQ(DrawWhole(1, 7), 7);
  EXPECT_EQ(DrawWhole(1, -3), -3);
  EXPECT_EQ(DrawWhole(1, 0), 0);
}

TEST_F(DrawWholeTest, UnscriptedDrawsStayInTheRange) {
  // The fixed seed makes the run repeatable.
  platform::ReseedRandom(12345);
  for (int i = 0; i < 10000; ++i) {
    const std::int32_t v = DrawWhole(9, 1);
    // ASSERT ends the test at the first value out of range, which avoids thousands of repeated
    // failures.
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 9);
  }
}

}  // namespace
}  // namespace drills
