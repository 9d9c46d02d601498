#pragma once
// Sheets of the fraction drills to script: each names the whole numbers a start is to draw, and
// Draws() lists them in the order and with the ranges the start draws them. The rule tests and
// the window tests script their sheets with these.

#include <array>
#include <vector>

#include "tests/support/scripted_draws.h"

namespace fraction_sheets {

using test_support::Draw;

// The largest single below 1: every DrawWhole(n, k) then gives its top, k + n - 1.
inline constexpr float kTop = 0.99999994f;

// A fraction addition sheet: tenths t (operand j is t[j] / 10), the whole parts of operands 6
// to 9 (mixed format only) and the five denominators' multiples m (denominator 10 m).
struct AdditionSheet {
  int level = 1;
  bool mixed = false;
  std::array<int, 10> tenths{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::array<int, 4> wholes{1, 1, 1, 1};
  std::array<int, 5> denominators{1, 1, 1, 1, 1};

  std::vector<Draw> Draws() const {
    const int tenthRange = level == 1 ? 10 : 11;
    const int denominatorRange = level == 1 ? 9 : level == 2 ? 19 : 49;
    std::vector<Draw> draws;
    for (int t : tenths) draws.push_back({t, tenthRange, 1});
    if (mixed) {
      for (int w : wholes) draws.push_back({w, 6, 1});
    }
    for (int m : denominators) draws.push_back({m, denominatorRange, 1});
    return draws;
  }
};

// Every problem alike: t1/10 + t2/10 over 10 m, whole parts w1 and w2 on the last two problems.
inline AdditionSheet UniformAddition(bool mixed, int t1, int t2, int m, int w1 = 1, int w2 = 1) {
  AdditionSheet s;
  s.mixed = mixed;
  for (int k = 0; k < 5; ++k) {
    s.tenths[2 * k] = t1;
    s.tenths[2 * k + 1] = t2;
    s.denominators[k] = m;
  }
  s.wholes = {w1, w2, w1, w2};
  return s;
}

// An improper fraction subtraction sheet: the subtrahends' tenths (by problem), the
// denominators' multiples m (10 m) and the differences d of the numerators.
struct ImproperSubtractionSheet {
  int level = 1;
  std::array<int, 5> tenths{2, 2, 2, 2, 2};
  std::array<int, 5> denominators{1, 1, 1, 1, 1};
  std::array<int, 5> differences{1, 1, 1, 1, 1};

  std::vector<Draw> Draws() const {
    const int tenthRange = level == 1 ? 10 : 11;
    const int denominatorRange = level == 1 ? 9 : level == 2 ? 19 : 49;
    const int differenceRange = level == 1 ? 9 : level == 2 ? 29 : 49;
    std::vector<Draw> draws;
    for (int t : tenths) draws.push_back({t, tenthRange, 2});
    for (int k = 0; k < 5; ++k) {
      draws.push_back({denominators[k], denominatorRange, 1});
      draws.push_back({differences[k], differenceRange, 1});
    }
    return draws;
  }
};

// A mixed fraction subtraction sheet: every operand's tenth, every operand's whole part (the
// minuend's 1 to 3 above the subtrahend's) and the denominators' multiples.
struct MixedSubtractionSheet {
  int level = 1;
  std::array<int, 10> tenths{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::array<int, 10> wholes{2, 1, 2, 1, 2, 1, 2, 1, 2, 1};
  std::array<int, 5> denominators{1, 1, 1, 1, 1};

  std::vector<Draw> Draws() const {
    const int denominatorRange = level == 1 ? 9 : level == 2 ? 19 : 49;
    std::vector<Draw> draws;
    for (int t : tenths) draws.push_back({t, 10, 1});
    for (int k = 0; k < 5; ++k) {
      draws.push_back({wholes[2 * k + 1], 4, 1});                  // the subtrahend's
      draws.push_back({wholes[2 * k] - wholes[2 * k + 1], 3, 1});  // how much more
    }
    for (int m : denominators) draws.push_back({m, denominatorRange, 1});
    return draws;
  }
};

// Every problem alike: w1 t1/10 - w2 t2/10 over 10 m.
inline MixedSubtractionSheet UniformMixedSubtraction(int w1, int t1, int w2, int t2, int m = 1) {
  MixedSubtractionSheet s;
  for (int k = 0; k < 5; ++k) {
    s.tenths[2 * k] = t1;
    s.tenths[2 * k + 1] = t2;
    s.wholes[2 * k] = w1;
    s.wholes[2 * k + 1] = w2;
    s.denominators[k] = m;
  }
  return s;
}

// Every problem alike: a subtrahend of t tenths, denominator 10 m and difference d.
inline ImproperSubtractionSheet UniformImproperSubtraction(int t, int m, int d) {
  ImproperSubtractionSheet s;
  s.tenths.fill(t);
  s.denominators.fill(m);
  s.differences.fill(d);
  return s;
}

// A fraction-to-decimal sheet. Values are in tenths (levels 1 and 2) or hundredths (level 3);
// the denominators are multiples m of 10 (levels 1 and 2) or 100 (level 3); applied holds each
// kind's ratio in tenths and total in tens.
struct DecimalSheet {
  int level = 1;
  std::array<int, 10> values{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::array<int, 10> denominators{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::array<int, 2> wholes{1, 1};
  struct Applied {
    int ratio, total;
  };
  std::array<Applied, 4> applied{{{1, 1}, {1, 1}, {1, 1}, {1, 1}}};
  int kind = 1;

  std::vector<Draw> Draws() const {
    const int valueRange = level == 1 ? 5 : level == 2 ? 9 : 99;
    const int denominatorRange = level == 1 ? 9 : level == 2 ? 99 : 999;
    std::vector<Draw> draws;
    for (int v : values) draws.push_back({v, valueRange, 1});
    for (int m : denominators) draws.push_back({m, denominatorRange, 1});
    for (int w : wholes) draws.push_back({w, 9, 1});
    for (const Applied& a : applied) {
      draws.push_back({a.ratio, 9, 1});
      draws.push_back({a.total, 9, 1});
    }
    draws.push_back({kind, 4, 1});
    return draws;
  }
};

}  // namespace fraction_sheets
