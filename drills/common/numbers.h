#pragma once
// The drills' number rules: how a sheet draws, stores, shows, reads and judges its numbers.
// Standard C++ only. Every rule states its precision in its signature:
//   float          a sheet value (operand, intermediate result, correct answer)
//   double         every computation, and the number read from an answer box
//   std::int16_t   Score, the clock fields and counters
//   std::int32_t   whole-number results (WholeDivide and its remainder)

#include <cstdint>
#include <string>
#include <string_view>

namespace drills {

// The general number format: at most 7 significant digits for a single, 15 for a double;
// a leading "-" for a negative value, "0" before the point of a value below 1, no trailing
// zeros, no point for a whole value; the exponent form ("1E+07", "3.333334E-02") where the
// digits do not fit the fixed form. Zero, negative zero included, is "0". The digits are the
// correctly rounded decimal of the value as held (a tie goes to the even digit). Values the
// drills never show still get a text: infinity "INF" / "-INF", not-a-number "NaN".
std::string NumberText(float x);
std::string NumberText(double x);
std::string NumberText(std::int16_t x);
std::string NumberText(std::int32_t x);

// The leading number of an answer box's text (UTF-8). Blanks, tabs, line feeds and ideographic
// blanks are skipped wherever they stand; full-width digits, signs and point read as their
// ASCII forms. Then an optional sign, digits with at most one "."; reading stops at the first
// other character (a carriage return, a letter, a comma, a second point or sign; an exponent
// letter as in "1e3" and a radix prefix as in "&H10" stop it too, and so does a byte that is not
// valid UTF-8). A text without a leading digit reads 0. The result is the correctly rounded
// double of the digits read; a number beyond the double range reads as infinity (and so never
// matches a single). Never fails, whatever the text or its length.
double ReadAnswer(std::string_view utf8Text);

// A double stored into a single: the nearest single, a tie to even; a magnitude beyond the
// single range becomes an infinity of its sign (which matches no stored value).
float StoreSingle(double x);

// Whether the box's text matches the stored correct value exactly: against a single, the number
// read is rounded to single first (a number beyond the single range never matches); against a
// 32-bit whole number, it is compared exactly in double precision. No tolerance.
bool AnswerMatches(std::string_view utf8Text, float correct);
bool AnswerMatches(std::string_view utf8Text, std::int32_t correct);

// True unless the text is the empty text (a box holding only blanks is non-empty).
bool IsNonEmpty(std::string_view utf8Text);

// floor(x * 10^k + 0.5) / 10^k in double precision; store the result into a single.
double RoundToDecimals(double x, int k);

// The nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
// A value beyond the 32-bit range gives the nearest end of the range; NaN gives 0.
std::int32_t RoundHalfEven(double x);

// Both operands rounded with RoundHalfEven, then the quotient truncated toward zero and its
// remainder A - B * quotient (the sign of A).
// A divisor that rounds to 0 gives the quotient 0 and the remainder A.
// The one quotient beyond the range, -2147483648 / -1, gives 2147483647 and the remainder 0.
std::int32_t WholeDivide(double a, double b);
std::int32_t WholeRemainder(double a, double b);

// Cutting: floor(x).
double Cut(double x);

// A whole number from k to k + n - 1: floor(r * n) + k with r the process generator's next
// single in [0, 1). Tests script the generator's values with platform::ScriptRandom.
std::int32_t DrawWhole(std::int32_t n, std::int32_t k);

}  // namespace drills
