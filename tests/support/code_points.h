#pragma once
// Texts compared code point by code point, so that an ASCII blank, an ideographic blank (U+3000)
// and a half-width or full-width character never pass for one another. The comparison reads
// "U+0020 U+3000 U+30BF ...", so a failure names the code points that differ.
//
// Standard C++ only, so that the rule tests, which have no Qt, use it too; a QString (or anything
// else that gives its code points through toUcs4()) is taken as it is.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace test_support {

// "U+0020 U+3000 U+30BF ...": the code points of a text.
inline std::string CodePoints(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%sU+%04X", out.empty() ? "" : " ",
                  static_cast<unsigned>(c));
    out += buffer;
  }
  return out;
}

// The code points of a UTF-8 text (the texts of the program and its tests are valid UTF-8).
inline std::string CodePoints(std::string_view utf8) {
  std::u32string points;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? b : b & (0x7F >> length);
    for (int j = 1; j < length; ++j) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(j)]) & 0x3F);
    }
    points.push_back(c);
    i += static_cast<std::size_t>(length);
  }
  return CodePoints(std::u32string_view(points));
}

// A QString, read as its UCS-4 code points.
template <typename Text>
requires requires(const Text& text) { text.toUcs4(); }
std::string CodePoints(const Text& text) {
  std::u32string points;
  for (const auto c : text.toUcs4()) points.push_back(static_cast<char32_t>(c));
  return CodePoints(std::u32string_view(points));
}

// Expects `actual` (a QString or a UTF-8 text) to hold exactly the code points of the UTF-8 text
// `expected`.
#define EXPECT_SAME_CODE_POINTS(actual, expected) \
  EXPECT_EQ(test_support::CodePoints(actual), test_support::CodePoints(expected))
}  // namespace test_support
