#pragma once
// Texts compared code point by code point, so that an ASCII blank, an ideographic blank (U+3000)
// and a half-width or full-width character never pass for one another.

#include <gtest/gtest.h>

#include <QString>
#include <cstdio>
#include <string>

namespace test_support {

// "U+0020 U+3000 U+30BF ...": the code points of a text, for failure messages.
inline std::string CodePoints(const QString& text) {
  std::string out;
  for (const char32_t c : text.toUcs4()) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%sU+%04X", out.empty() ? "" : " ",
                  static_cast<unsigned>(c));
    out += buffer;
  }
  return out;
}

// Expects `actual` to hold exactly the code points of the UTF-8 literal `expected`.
#define EXPECT_SAME_CODE_POINTS(actual, expected) \
  EXPECT_EQ(test_support::CodePoints(actual), test_support::CodePoints(QString::fromUtf8(expected)))
}  // namespace test_support
