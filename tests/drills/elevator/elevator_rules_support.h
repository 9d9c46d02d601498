#pragma once
// What the elevator rules' tests share: the top draw and code points without Qt.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace elevator_test {

// The largest single below 1: the generator's last value, the top of every range.
inline const float kTopDraw = std::nextafter(1.0f, 0.0f);

// The code points of a UTF-8 text (the texts here are valid UTF-8).
inline std::u32string CodePoints(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? b : b & (0x7F >> length);
    for (int j = 1; j < length; ++j) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(j)]) & 0x3F);
    }
    out.push_back(c);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

}  // namespace elevator_test
