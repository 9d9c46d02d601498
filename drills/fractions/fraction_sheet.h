#pragma once
// The sheet that the fraction addition (FractionAdditionDrill) and subtraction (FractionSubtractionDrill) drills share: five rows
// of two operands with whole parts, the pupil's whole, numerator and denominator boxes, the red
// correct labels, the instruction label Label11 and the window-level fields of both drills.

#include <QString>
#include <array>
#include <cstdint>

#include "platform/controls.h"
#include "platform/window.h"

namespace drills {

// The window-level fields both fraction drills keep; operand j = 2k and 2k + 1 belong to
// problem k. The drills add CorrectWholes, whose kind differs between them.
struct FractionFields {
  std::array<float, 10> FractionValues{};    // operand j's value in tenths
  std::array<float, 10> Denominators{};      // operand j's denominator (2k and 2k + 1 alike)
  std::array<float, 10> Numerators{};        // operand j's numerator
  std::array<float, 10> WholeParts{};        // operand j's whole part (mixed format)
  std::array<double, 10> PupilFractions{};   // Text1(j) as read by the last grading
  std::array<double, 10> PupilWholes{};      // Text2(k) as read by the last grading (0 to 4)
  std::array<float, 10> CorrectFractions{};  // correct numerator (2k) and denominator (2k + 1)
};

// The controls of the fraction sheet, in the two variants of its layout.
class FractionSheet {
 public:
  enum class Kind { Addition, Subtraction };

  static constexpr int kProblems = 5;
  static constexpr int kOperands = 10;
  // Row tops of problems 0 to 4, in twips.
  static constexpr std::array<int, kProblems> kRowTop = {2040, 3240, 4440, 5760, 7080};

  // Texts the instruction label shows.
  static const QString kDesignInstruction;   // "レベル を えらんで スタート を おしてね ！"
  static const QString kImproperInstruction;  // "答え は 仮分数 とします。"
  static const QString kMixedInstruction;     // "答え は 帯分数 とします。"

  explicit FractionSheet(Kind kind) : kind_(kind) {}

  // Builds the sheet's controls into the window, in their design state.
  void Build(platform::FormWidget* window);
  // The controls are gone with the window.
  void Forget();

  // Start steps shared by both drills: empty the operand labels and the red labels' text,
  // show every red label, empty every answer box and hide the whole boxes.
  void ClearForStart();
  // Shows or hides the pupil's whole boxes Text2(0 .. 4).
  void ShowWholeBoxes(bool visible);

  // Writes a value on the sheet by the number text rule.
  static void Show(platform::Label* label, float value);

  platform::Label* Label1(int j) const { return label1_[j]; }    // operand numerator
  platform::Label* Label2(int j) const { return label2_[j]; }    // operand denominator
  platform::Label* Label10(int j) const { return label10_[j]; }  // operand whole part
  platform::Label* Label9(int j) const { return label9_[j]; }    // red numerator, denominator
  platform::Label* Label3(int k) const { return label3_[k]; }    // red whole part
  platform::MultiLineBox* Text1(int j) const { return text1_[j]; }  // pupil numerator, denominator
  platform::MultiLineBox* Text2(int k) const { return text2_[k]; }  // pupil whole part
  platform::Label* Label11() const { return label11_; }          // instruction

 private:
  void BuildTitleAndInstruction(QWidget* w);
  void BuildOperands(QWidget* w, int k);
  void BuildAnswer(QWidget* w, int k);
  void BuildDecorations(QWidget* w);

  Kind kind_;
  std::array<platform::Label*, kOperands> label1_{};
  std::array<platform::Label*, kOperands> label2_{};
  std::array<platform::Label*, kOperands> label10_{};
  std::array<platform::Label*, kOperands> label9_{};
  std::array<platform::Label*, kProblems> label3_{};
  std::array<platform::MultiLineBox*, kOperands> text1_{};
  std::array<platform::MultiLineBox*, kProblems> text2_{};
  platform::Label* label11_ = nullptr;
};

}  // namespace drills
