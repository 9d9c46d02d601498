#include "drills/common/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace drills {
namespace {

// ---------------------------------------------------------------------------------------------
// Number text

// The general format of a finite, non-zero value with `digits` significant digits.
// The value is written exactly as it is held (a single widened to double loses nothing), so
// the rounding to `digits` digits is the correctly rounded decimal of the binary value.
std::string GeneralText(double x, int digits) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  if (x == 0) return "0";

  // "d.ddddde±xx": the digits of |x| rounded to `digits` places, and the exponent of the first.
  // to_chars, unlike printf, writes "." whatever the process's locale says.
  char scientific[48];
  const auto written = std::to_chars(scientific, scientific + sizeof scientific, std::fabs(x),
                                     std::chars_format::scientific, digits - 1);
  std::string mantissa;
  const char* p = scientific;
  for (; *p != 'e'; ++p) {
    if (*p != '.') mantissa.push_back(*p);
  }
  const bool negativeExponent = p[1] == '-';
  int exponent = 0;
  std::from_chars(p + 2, written.ptr, exponent);
  if (negativeExponent) exponent = -exponent;
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  const int kept = static_cast<int>(mantissa.size());

  std::string text = x < 0 ? "-" : "";
  if (exponent >= 0 && exponent < digits) {
    // Whole digits (padded with zeros), then the rest after the point.
    for (int i = 0; i <= exponent; ++i) text.push_back(i < kept ? mantissa[i] : '0');
    if (kept > exponent + 1) {
      text.push_back('.');
      text.append(mantissa, exponent + 1, std::string::npos);
    }
  } else if (exponent < 0 && (-exponent - 1) + kept <= digits) {
    text.append("0.");
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text.append(mantissa);
  } else {
    text.push_back(mantissa[0]);
    if (kept > 1) {
      text.push_back('.');
      text.append(mantissa, 1, std::string::npos);
    }
    text.push_back('E');
    text.push_back(exponent < 0 ? '-' : '+');
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) text.push_back('0');
    text.append(std::to_string(magnitude));
  }
  return text;
}

// ---------------------------------------------------------------------------------------------
// Answer reading

// One character of the answer text as the reader sees it.
enum class Kind { kSkip, kDigit, kPlus, kMinus, kPoint, kOther };
struct Symbol {
  Kind kind;
  char digit;        // '0'..'9' for kDigit
  std::size_t size;  // bytes taken from the text
};

// Reads the character at the front of `text` (non-empty). Full-width digits, signs and point
// (typed with the Japanese input method on) count as their ASCII forms; the ideographic blank
// is skipped like a blank. Any other byte sequence, invalid UTF-8 included, is kOther.
Symbol NextSymbol(std::string_view text) {
  const unsigned char c = static_cast<unsigned char>(text[0]);
  if (c == ' ' || c == '\t' || c == '\n') return {Kind::kSkip, 0, 1};
  if (c >= '0' && c <= '9') return {Kind::kDigit, static_cast<char>(c), 1};
  if (c == '+') return {Kind::kPlus, 0, 1};
  if (c == '-') return {Kind::kMinus, 0, 1};
  if (c == '.') return {Kind::kPoint, 0, 1};
  if (text.size() >= 3) {
    const unsigned char c1 = static_cast<unsigned char>(text[1]);
    const unsigned char c2 = static_cast<unsigned char>(text[2]);
    if (c == 0xE3 && c1 == 0x80 && c2 == 0x80) return {Kind::kSkip, 0, 3};  // U+3000
    if (c == 0xEF && c1 == 0xBC) {
      if (c2 >= 0x90 && c2 <= 0x99) {  // U+FF10..U+FF19 "０".."９"
        return {Kind::kDigit, static_cast<char>('0' + (c2 - 0x90)), 3};
      }
      if (c2 == 0x8B) return {Kind::kPlus, 0, 3};   // U+FF0B "＋"
      if (c2 == 0x8D) return {Kind::kMinus, 0, 3};  // U+FF0D "－"
      if (c2 == 0x8E) return {Kind::kPoint, 0, 3};  // U+FF0E "．"
    }
  }
  return {Kind::kOther, 0, 1};
}

// More significant digits than any double needs to be correctly rounded (767 at most); the
// digits beyond are only remembered as "some were not zero".
constexpr std::size_t kKeptDigits = 800;

// Exponents beyond this give infinity or zero anyway; clamping keeps them in an int.
constexpr long long kExponentLimit = 100000;

}  // namespace

std::string NumberText(float x) { return GeneralText(static_cast<double>(x), 7); }
std::string NumberText(double x) { return GeneralText(x, 15); }
std::string NumberText(std::int16_t x) { return std::to_string(x); }
std::string NumberText(std::int32_t x) { return std::to_string(x); }

double ReadAnswer(std::string_view utf8Text) {
  bool negative = false;
  bool signSeen = false;
  bool pointSeen = false;
  bool digitSeen = false;

  // The significant digits (from the first non-zero one), and where the point stands relative
  // to them: the value is 0.D1D2D3... × 10^pointPosition.
  std::array<char, kKeptDigits + 1> digits{};
  std::size_t kept = 0;
  bool droppedNonZero = false;
  long long pointPosition = 0;

  std::string_view rest = utf8Text;
  while (!rest.empty()) {
    const Symbol s = NextSymbol(rest);
    if (s.kind == Kind::kOther) break;
    if (s.kind == Kind::kPlus || s.kind == Kind::kMinus) {
      if (signSeen || digitSeen || pointSeen) break;
      signSeen = true;
      negative = s.kind == Kind::kMinus;
    } else if (s.kind == Kind::kPoint) {
      if (pointSeen) break;
      pointSeen = true;
    } else if (s.kind == Kind::kDigit) {
      digitSeen = true;
      if (kept == 0 && s.digit == '0') {
        // A leading zero: before the point it says nothing, after it it shifts the value.
        if (pointSeen) --pointPosition;
      } else {
        if (kept < kKeptDigits) {
          digits[kept++] = s.digit;
        } else if (s.digit != '0') {
          droppedNonZero = true;
        }
        if (!pointSeen) ++pointPosition;
      }
      if (pointPosition > kExponentLimit) pointPosition = kExponentLimit;
      if (pointPosition < -kExponentLimit) pointPosition = -kExponentLimit;
    }
    rest.remove_prefix(s.size);
  }

  if (kept == 0) return 0.0;  // no digit, or only zeros
  // A non-zero digit past the kept ones can only push the value off a halfway point between two
  // doubles; one more non-zero digit does exactly that.
  if (droppedNonZero) digits[kept++] = '1';

  // "0.DDD…e±X", parsed in the classic locale whatever the process's locale is.
  std::array<char, kKeptDigits + 32> buffer{};
  char* out = buffer.data();
  *out++ = '0';
  *out++ = '.';
  for (std::size_t i = 0; i < kept; ++i) *out++ = digits[i];
  *out++ = 'e';
  const auto written = std::to_chars(out, buffer.data() + buffer.size(), pointPosition);
  out = written.ptr;

  double value = 0.0;
  const auto parsed = std::from_chars(buffer.data(), out, value);
  if (parsed.ec == std::errc::result_out_of_range) {
    // Out of the double's range: too large reads infinity, too small reads zero.
    value = pointPosition > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  if (value == 0) return 0.0;  // "-0.000…1" below every double reads 0, like "-0"
  return negative ? -value : value;
}

float StoreSingle(double x) {
  // The smallest magnitude that rounds to single infinity: halfway between the largest single
  // and 2^128 (a tie goes to the even neighbour, infinity). Below it the rounding is finite.
  const double overflow = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
  constexpr float kLargest = std::numeric_limits<float>::max();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  if (std::isnan(x)) return std::numeric_limits<float>::quiet_NaN();
  if (std::fabs(x) >= overflow) return x < 0 ? -kInfinity : kInfinity;
  // Just above the largest single the rounding still gives the largest single.
  if (std::fabs(x) > static_cast<double>(kLargest)) return x < 0 ? -kLargest : kLargest;
  return static_cast<float>(x);
}

bool AnswerMatches(std::string_view utf8Text, float correct) {
  const float narrowed = StoreSingle(ReadAnswer(utf8Text));
  // A number beyond the single range never matches.
  return std::isfinite(narrowed) && narrowed == correct;
}

bool AnswerMatches(std::string_view utf8Text, std::int32_t correct) {
  return ReadAnswer(utf8Text) == static_cast<double>(correct);
}

bool IsNonEmpty(std::string_view utf8Text) { return !utf8Text.empty(); }

double RoundToDecimals(double x, int k) {
  // Powers of ten held exactly in a double.
  static constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const double scale = (k >= 0 && k <= 22) ? kExact[k] : std::pow(10.0, k);
  return std::floor(x * scale + 0.5) / scale;
}

std::int32_t RoundHalfEven(double x) {
  if (std::isnan(x)) return 0;
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  // Worked out by hand so the result does not hang on the floating-point rounding mode.
  const double below = std::floor(x);
  const double fraction = x - below;  // exact
  double nearest = below;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) nearest = below + 1.0;
  if (nearest >= kMax) return std::numeric_limits<std::int32_t>::max();
  if (nearest <= kMin) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(nearest);
}

std::int32_t WholeDivide(double a, double b) {
  const std::int32_t dividend = RoundHalfEven(a);
  const std::int32_t divisor = RoundHalfEven(b);
  if (divisor == 0) return 0;
  if (divisor == -1 && dividend == std::numeric_limits<std::int32_t>::min()) {
    return std::numeric_limits<std::int32_t>::max();
  }
  return dividend / divisor;
}

std::int32_t WholeRemainder(double a, double b) {
  const std::int32_t dividend = RoundHalfEven(a);
  const std::int32_t divisor = RoundHalfEven(b);
  if (divisor == 0) return dividend;
  if (divisor == -1) return 0;  // also spares -2147483648 % -1
  return dividend % divisor;
}

double Cut(double x) { return std::floor(x); }

}  // namespace drills
