#include "drills/elevator/multiply_divide_rules.h"

#include <algorithm>
#include <cstddef>

#include "drills/common/numbers.h"

namespace drills {
namespace {

using Sheet = MultiplyDivideSheet;

std::size_t Element(int k) { return static_cast<std::size_t>(k); }

// The exact product of two stored singles, rounded to single when stored.
float Product(float a, float b) {
  return static_cast<float>(static_cast<double>(a) * static_cast<double>(b));
}

struct LevelDraws {
  std::int32_t startN, startK;  // S: DrawWhole(startN, startK)
  std::int32_t finalN, finalK;  // Q: DrawWhole(finalN, finalK)
  double over;                  // both divided by this
};

// S 1 to 9 and Q 1 to 9; S 10 to 98 and Q 10 to 25; the same in hundredths.
constexpr std::array<LevelDraws, 3> kLevelDraws = {{
    {9, 1, 9, 1, 1.0},
    {89, 10, 16, 10, 1.0},
    {89, 10, 16, 10, 100.0},
}};

// Levels 1 and 2: ASCII blanks after "下に", "、" and "わり算", an ideographic blank at the end.
constexpr const char* kWholeInstruction = "上から下に かけ算、 わり算 をしてください！\u3000";
// Level 3: every blank an ideographic one, the last one included.
constexpr const char* kDecimalInstruction =
    "パソコンはどうも\u3000小数の\u3000割算がにがて！\u3000まれに\u3000答えが\u3000"
    "0.00001程度の\u3000まちがいをします。ゆるして！\u3000";

int Level(int level) { return std::clamp(level, 1, 3); }

}  // namespace

const char* MultiplyDivideInstruction(int level) {
  return Level(level) == 3 ? kDecimalInstruction : kWholeInstruction;
}

void StartMultiplyDivide(Sheet& sheet, int level) {
  const LevelDraws& draw = kLevelDraws[Element(Level(level) - 1)];
  auto& op = sheet.Operands;
  auto& correct = sheet.CorrectAnswers;

  op[Element(Sheet::kStart)] = static_cast<float>(DrawWhole(draw.startN, draw.startK) / draw.over);
  for (sheet.Counter = 0; sheet.Counter < 6; ++sheet.Counter) {
    op[Element(Sheet::kFirstMultiplier + sheet.Counter)] = static_cast<float>(sheet.Counter + 2);
  }
  op[Element(Sheet::kFinalQuotient)] =
      static_cast<float>(DrawWhole(draw.finalN, draw.finalK) / draw.over);
  for (sheet.Counter = 0; sheet.Counter < 8; ++sheet.Counter) {
    op[Element(Sheet::kFirstDivisor + sheet.Counter)] = static_cast<float>(sheet.Counter + 2);
  }

  // The ladder from the bottom up: the quotient after ÷ 8 is Q × 9, the one after ÷ 7 that
  // times 8, and so on up to the dividend, the quotient after ÷ 2 times 2.
  correct[12] = Product(op[Element(Sheet::kFinalQuotient)], op[15]);
  for (sheet.Counter = 11; sheet.Counter >= 6; --sheet.Counter) {
    const int k = sheet.Counter;
    correct[Element(k)] = Product(correct[Element(k + 1)], op[Element(k + 3)]);
  }
  op[Element(Sheet::kDividend)] = Product(correct[6], op[Element(Sheet::kFirstDivisor)]);
}

MultiplyDivideGrading GradeMultiplyDivide(Sheet& sheet,
                                          const std::array<std::string, Sheet::kBoxes>& boxes) {
  for (sheet.Counter = 0; sheet.Counter < Sheet::kBoxes; ++sheet.Counter) {
    sheet.PupilAnswers[Element(sheet.Counter)] = ReadAnswer(boxes[Element(sheet.Counter)]);
  }

  MultiplyDivideGrading grading;
  auto& op = sheet.Operands;
  auto& correct = sheet.CorrectAnswers;
  for (sheet.Counter = 0; sheet.Counter < Sheet::kBoxes; ++sheet.Counter) {
    const int k = sheet.Counter;
    // The column: S × 2, then each product times the next multiplier (3 to 7). The ladder's
    // quotients stand as the last start stored them.
    if (k == 0) {
      correct[0] = Product(op[Element(Sheet::kStart)], op[Element(Sheet::kFirstMultiplier)]);
    } else if (k < Sheet::kColumnBoxes) {
      correct[Element(k)] = Product(correct[Element(k - 1)], op[Element(k + 1)]);
    }
    grading.right[Element(k)] = AnswerMatches(boxes[Element(k)], correct[Element(k)]);
    if (grading.right[Element(k)]) {
      grading.points =
          static_cast<std::int16_t>(grading.points + kMultiplyDividePoints[Element(k)]);
    }
    grading.corrections[Element(k)] = NumberText(correct[Element(k)]);
  }
  return grading;
}

}  // namespace drills
