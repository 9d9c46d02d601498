#pragma once
// What the fraction addition and subtraction drills share: the sheet's fields, the pupil's
// boxes, what a start shows and what a grading writes, and the improper-format rule, whose loop
// is the same in both drills but for the correct numerator. Standard C++ only.
//
// A sheet holds five problems. Problem k (0 to 4) takes operand j = 2k (left) and operand
// j + 1 (right), both over one denominator; the pupil answers with a whole part (mixed format
// only), a numerator and a denominator.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace drills {

// How the pupil writes the answers: as an improper fraction (仮分数) or a mixed number (帯分数).
enum class FractionFormat { Improper, Mixed };

inline constexpr int kFractionProblems = 5;
inline constexpr int kFractionOperands = 10;
// Points of a right problem; five make 100.
inline constexpr std::int16_t kFractionPoints = 20;

// The window-level fields of both drills, 0 when the window object is made; they keep their
// values while the window is closed, until a start or a grading overwrites them.
struct FractionFields {
  std::array<float, kFractionOperands> FractionValues{};    // operand j's value in tenths
  std::array<float, kFractionOperands> Denominators{};      // operand j's (2k and 2k + 1 alike)
  std::array<float, kFractionOperands> Numerators{};        // operand j's numerator
  std::array<float, kFractionOperands> WholeParts{};        // operand j's whole part (mixed)
  std::array<double, kFractionOperands> PupilFractions{};   // numerator and denominator boxes
  std::array<double, kFractionOperands> PupilWholes{};      // whole boxes (0 to 4 used)
  std::array<float, kFractionOperands> CorrectFractions{};  // numerator 2k, denominator 2k + 1
};

// The pupil's boxes as typed, in UTF-8.
struct FractionBoxes {
  // Problem k's numerator box at 2k, its denominator box at 2k + 1.
  std::array<std::string, kFractionOperands> fractions;
  std::array<std::string, kFractionProblems> wholes;
};

// What a start writes on the sheet: each operand's numerator, denominator and whole part (the
// empty text where the operand has none).
struct FractionShown {
  std::array<std::string, kFractionOperands> numerators;
  std::array<std::string, kFractionOperands> denominators;
  std::array<std::string, kFractionOperands> wholes;
};

// What a grading writes. A grading only ever hides a red label; only a start shows it again.
struct FractionGrading {
  std::int16_t points = 0;
  std::array<bool, kFractionProblems> right{};
  // The red numerator (2k) and denominator (2k + 1) of every problem.
  std::array<std::string, kFractionOperands> fractionCorrections;
  // The red whole part of every problem; none: the label keeps what it shows.
  std::array<std::optional<std::string>, kFractionProblems> wholeCorrections;
  std::array<bool, kFractionProblems> hidesFraction{};  // the red numerator and denominator
  std::array<bool, kFractionProblems> hidesWhole{};     // the red whole part
  bool showsWholeBoxes = false;
};

// Reads every box into PupilFractions and PupilWholes.
void ReadFractionBoxes(FractionFields& fields, const FractionBoxes& boxes);

// The correct numerator of problem k in the improper format, from the operands j = 2k, 2k + 1.
using ImproperNumerator = float (*)(const FractionFields& fields, int j);

// The improper-format rule: reads the boxes, then for each problem sets CorrectFractions to the
// drill's numerator and the denominator; the problem is right when both boxes are non-empty and
// match them. Writes the red fraction of every problem and touches nothing else: whole parts,
// whole boxes and red whole labels stay as they are.
FractionGrading GradeImproperFractions(FractionFields& fields, const FractionBoxes& boxes,
                                       ImproperNumerator numerator);

// Whether problem k's numerator and denominator boxes match CorrectFractions.
bool FractionMatches(const FractionFields& fields, const FractionBoxes& boxes, int k);
// Whether both of problem k's fraction boxes are the empty text.
bool FractionBoxesEmpty(const FractionBoxes& boxes, int k);

}  // namespace drills
