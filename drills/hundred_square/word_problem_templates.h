#pragma once
// The hundred word problems of the word-problem board, one template for each cell: how it makes
// its numbers, the sentence it shows and its answer. Standard C++ only.
//
// A template makes none, one or two numbers, A and then B, each stored in single precision the
// moment it is made; everything after that works from the numbers as stored. Its sentence is a
// row of fixed fragments and numbers joined with nothing between them; a number is shown by
// NumberText of the value rounded to single precision, or of the double where the template says
// so. Its answer is a formula worked out in double precision (in the order it is written: sums
// and products grouped left to right) and stored in single precision.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drills/hundred_square/board_rules.h"

namespace drills {

// The numbers of a problem as stored, widened exactly to double for the formulas. A number the
// template does not make stays 0.
struct ProblemNumbers {
  double A = 0;
  double B = 0;
};

// A value worked out in double precision from the stored numbers and the template's constants.
using ProblemFormula = double (*)(ProblemNumbers);

// How a template makes one of its numbers; the value is stored in single precision at once.
struct NumberMaking {
  enum class Source { kNone, kDrawn, kFixed, kFromA };
  enum class Scaling { kNone, kTimes, kDividedBy, kPlus };

  Source source = Source::kNone;
  std::int32_t n = 0;  // drawn: DrawWhole(n, k)
  std::int32_t k = 0;
  Scaling scaling = Scaling::kNone;  // then scaled in double precision
  double by = 0;                     // the scaling's constant, or the fixed value

  constexpr NumberMaking Times(double c) const { return Scaled(Scaling::kTimes, c); }
  constexpr NumberMaking DividedBy(double c) const { return Scaled(Scaling::kDividedBy, c); }
  constexpr NumberMaking Plus(double c) const { return Scaled(Scaling::kPlus, c); }

 private:
  constexpr NumberMaking Scaled(Scaling s, double c) const {
    NumberMaking m = *this;
    m.scaling = s;
    m.by = c;
    return m;
  }
};

// DrawWhole(n, k): a whole number from k to k + n - 1.
constexpr NumberMaking Drawn(std::int32_t n, std::int32_t k) {
  NumberMaking m;
  m.source = NumberMaking::Source::kDrawn;
  m.n = n;
  m.k = k;
  return m;
}
// A constant, stored in single precision like a drawn number.
constexpr NumberMaking Fixed(double value) {
  NumberMaking m;
  m.source = NumberMaking::Source::kFixed;
  m.by = value;
  return m;
}
// B made from A as stored (scale it with Times and the like).
constexpr NumberMaking FromA() {
  NumberMaking m;
  m.source = NumberMaking::Source::kFromA;
  return m;
}

// One piece of a sentence: a fixed fragment (UTF-8), or a number worked out from the stored
// numbers.
struct SentencePiece {
  SentencePiece(const char* text) : fragment(text) {}  // implicit: a fragment reads as itself
  SentencePiece(ProblemFormula value, bool shownInDouble)
      : number(value), inDouble(shownInDouble) {}

  std::string_view fragment;
  ProblemFormula number = nullptr;  // set: the piece is this number
  bool inDouble = false;            // shown with up to 15 significant digits, not 7
};

// A number of the sentence, shown in single precision (at most 7 significant digits).
inline SentencePiece Shown(ProblemFormula value) { return {value, false}; }
// A number of the sentence shown in double precision (at most 15 significant digits).
inline SentencePiece ShownInDouble(ProblemFormula value) { return {value, true}; }

struct WordProblemTemplate {
  NumberMaking a;
  NumberMaking b;
  // A is kept in SecondNumbers and B in FirstNumbers, the other way round from every other cell.
  bool storedCrosswise = false;
  std::vector<SentencePiece> sentence;
  ProblemFormula answer = nullptr;  // stored in single precision
};

// The templates of the hundred cells, indexed [row][column].
const BoardOf<WordProblemTemplate>& WordProblemTemplates();

// What posing a template gives.
struct PosedProblem {
  std::optional<float> firstNumber;   // for FirstNumbers(column), where the template writes it
  std::optional<float> secondNumber;  // for SecondNumbers(column), where the template writes it
  std::string sentence;               // UTF-8
  float answer = 0;                   // for CorrectAnswers(row, column)
};

// Makes the template's numbers in order (a drawn one through DrawWhole, from the process's
// generator), then its sentence and its answer.
PosedProblem PoseTemplate(const WordProblemTemplate& problem);

}  // namespace drills
