// libFuzzer target for the answer reading, the answer test and the number text.
//
// The input is an answer box's text, as is; its first bytes also serve as the bits of a single
// and of a double for the number text. Besides the sanitizers' own findings, every property
// below that fails aborts the run:
//   - ReadAnswer gives what a plain reference reader (the accepted characters, filtered into
//     ASCII, then strtod) gives, never NaN;
//   - AnswerMatches agrees with ReadAnswer, for singles and for 32-bit whole numbers;
//   - NumberText writes only the characters of the general format, and its text stands for the
//     value rounded to 7 (single) or 15 (double) significant digits.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "drills/common/numbers.h"

namespace {

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
  }
}

// The reading rule written the simple way: drop what is skipped, map the full-width forms,
// keep "[sign]digits[.digits]" and let strtod (classic locale) build the double.
double ReferenceRead(std::string_view text) {
  std::string ascii;
  bool sign = false, point = false, digit = false;
  for (std::size_t i = 0; i < text.size();) {
    std::string_view rest = text.substr(i);
    char c = 0;
    std::size_t size = 1;
    if (rest[0] == ' ' || rest[0] == '\t' || rest[0] == '\n') {
      i += 1;
      continue;
    }
    if (rest.substr(0, 3) == "\u3000") {
      i += 3;
      continue;
    }
    if ((rest[0] >= '0' && rest[0] <= '9') || rest[0] == '+' || rest[0] == '-' || rest[0] == '.') {
      c = rest[0];
    } else if (rest.size() >= 3 && rest.substr(0, 2) == "\xEF\xBC") {
      const unsigned char last = static_cast<unsigned char>(rest[2]);
      if (last >= 0x90 && last <= 0x99) c = static_cast<char>('0' + last - 0x90);
      if (last == 0x8B) c = '+';
      if (last == 0x8D) c = '-';
      if (last == 0x8E) c = '.';
      size = 3;
    }
    if (c == 0) break;
    if (c == '+' || c == '-') {
      if (sign || point || digit) break;
      sign = true;
    } else if (c == '.') {
      if (point) break;
      point = true;
    } else {
      digit = true;
    }
    ascii.push_back(c);
    i += size;
  }
  if (!digit) return 0.0;
  const double v = std::strtod(ascii.c_str(), nullptr);
  return v == 0 ? 0.0 : v;
}

bool SameDouble(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// The value that `digits` significant digits of x stand for.
double RoundedTo(double x, int digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, x);
  return std::strtod(buffer, nullptr);
}

void CheckNumberText(double x, const std::string& text, int digits) {
  Check(!text.empty(), "NumberText is never empty");
  if (std::isnan(x)) {
    Check(text == "NaN", "NaN text");
    return;
  }
  if (std::isinf(x)) {
    Check(text == (x < 0 ? "-INF" : "INF"), "infinity text");
    return;
  }
  if (x == 0) {
    Check(text == "0", "zero is written 0");
    return;
  }
  Check(text.find_first_not_of("0123456789.-+E") == std::string::npos, "characters of the format");
  Check((text[0] == '-') == (x < 0), "a leading - exactly for negative values");
  const std::size_t e = text.find('E');
  const std::string mantissa = text.substr(0, e);
  if (mantissa.find('.') != std::string::npos) {
    Check(mantissa.back() != '0' && mantissa.back() != '.', "no trailing zeros, no bare point");
  }
  int significant = 0;
  bool leading = true;
  for (char c : mantissa) {
    if (c < '0' || c > '9') continue;
    if (c != '0') leading = false;
    if (!leading) ++significant;
  }
  Check(significant <= digits, "at most the precision's digits");
  if (e != std::string::npos) {
    Check(text.size() >= e + 4 && (text[e + 1] == '+' || text[e + 1] == '-'), "exponent form");
  }
  Check(std::strtod(text.c_str(), nullptr) == RoundedTo(x, digits), "the text stands for x");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // Reading.
  const double v = drills::ReadAnswer(text);
  Check(!std::isnan(v), "ReadAnswer never gives NaN");
  Check(SameDouble(v, ReferenceRead(text)), "ReadAnswer agrees with the reference reader");

  // The answer test.
  const double overflow = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
  if (std::fabs(v) < overflow) {
    const float largest = std::numeric_limits<float>::max();
    // Just above the largest single the rounding still gives the largest single.
    const float single = std::fabs(v) <= static_cast<double>(largest) ? static_cast<float>(v)
                         : v < 0                                      ? -largest
                                                                      : largest;
    const float next = std::nextafter(single, std::numeric_limits<float>::infinity());
    Check(drills::AnswerMatches(text, single), "the text matches its own single");
    Check(!drills::AnswerMatches(text, next), "the text does not match the next single");
  } else {
    Check(!drills::AnswerMatches(text, std::numeric_limits<float>::infinity()) &&
              !drills::AnswerMatches(text, -std::numeric_limits<float>::infinity()) &&
              !drills::AnswerMatches(text, std::numeric_limits<float>::max()) &&
              !drills::AnswerMatches(text, -std::numeric_limits<float>::max()),
          "a number beyond the single range matches nothing");
  }
  if (std::fabs(v) < 2147483648.0) {
    const auto whole = static_cast<std::int32_t>(v);
    Check(drills::AnswerMatches(text, whole) == (static_cast<double>(whole) == v),
          "whole-number test is exact");
  }
  (void)drills::IsNonEmpty(text);

  // Number text of the input's bits as a single and as a double, and of the number read.
  if (size >= sizeof(float)) {
    float f;
    std::memcpy(&f, data, sizeof f);
    CheckNumberText(static_cast<double>(f), drills::NumberText(f), 7);
  }
  if (size >= sizeof(double)) {
    double d;
    std::memcpy(&d, data, sizeof d);
    CheckNumberText(d, drills::NumberText(d), 15);
  }
  CheckNumberText(v, drills::NumberText(v), 15);
  if (size >= sizeof(std::int32_t)) {
    std::int32_t i;
    std::memcpy(&i, data, sizeof i);
    Check(drills::NumberText(i) == std::to_string(i), "whole-number text");
  }

  // The rounding helpers on the number read: defined results only.
  (void)drills::RoundHalfEven(v);
  (void)drills::WholeDivide(v, v / 3);
  (void)drills::WholeRemainder(v, v / 3);
  (void)drills::RoundToDecimals(v, static_cast<int>(size % 5));
  return 0;
}
