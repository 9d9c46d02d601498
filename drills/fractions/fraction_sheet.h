#pragma once
// The window that the fraction addition and subtraction drills share: five rows of two operands
// with whole parts, the pupil's whole, numerator and denominator boxes, the red corrections and
// the instruction label. Each drill supplies its rules; this window reads the boxes and writes
// what the rules give.

#include <QString>
#include <array>
#include <functional>

#include "drills/common/drill_window.h"
#include "drills/fractions/fraction_rules.h"
#include "platform/controls.h"
#include "platform/window.h"

namespace drills {

// The places and looks in which the addition and subtraction sheets differ.
struct FractionSheetLayout;

class FractionSheetDrill : public DrillWindow {
 public:
  // Row tops of problems 0 to 4, in twips.
  static constexpr std::array<int, kFractionProblems> kRowTop = {2040, 3240, 4440, 5760, 7080};

  // Texts of the instruction label.
  static const QString kDesignInstruction;  // "レベル を えらんで スタート を おしてね ！"
  static const QString kImproperInstruction;  // "答え は 仮分数 とします。"
  static const QString kMixedInstruction;     // "答え は 帯分数 とします。"

  // --- sheet controls, nullptr while the window is closed; j is an operand (0 to 9), k a
  // problem (0 to 4) ---
  platform::Label* OperandNumeratorLabel(int j) const { return controls_.operandNumerators[j]; }
  platform::Label* OperandDenominatorLabel(int j) const { return controls_.operandDenominators[j]; }
  platform::Label* WholePartLabel(int j) const { return controls_.operandWholes[j]; }
  platform::MultiLineBox* WholeBox(int k) const { return controls_.wholeBoxes[k]; }
  platform::MultiLineBox* NumeratorBox(int k) const { return controls_.fractionBoxes[2 * k]; }
  platform::MultiLineBox* DenominatorBox(int k) const { return controls_.fractionBoxes[2 * k + 1]; }
  platform::Label* CorrectWholeLabel(int k) const { return controls_.correctWholes[k]; }
  platform::Label* CorrectNumeratorLabel(int k) const { return controls_.correctFractions[2 * k]; }
  platform::Label* CorrectDenominatorLabel(int k) const {
    return controls_.correctFractions[2 * k + 1];
  }
  // The instruction; the frame writes no opening text into it.
  platform::Label* InstructionLabel() const override { return controls_.instruction; }

 protected:
  enum class Kind { Addition, Subtraction };

  FractionSheetDrill(const FrameLayout& layout, Kind kind, std::function<void()> showMenu);

  // The format selected now in the option group.
  FractionFormat SelectedFormat() const;
  // A start's steps around the drill's draw: the last sheet emptied, red labels shown, whole
  // boxes shown only in the mixed format, the instruction, then what the draw shows.
  void ShowStart(FractionFormat format, const FractionShown& shown);
  // The boxes as the pupil typed them.
  FractionBoxes ReadBoxes() const;
  // Writes a grading's red corrections and visibility.
  void ShowGrading(const FractionGrading& grading);

 private:
  void BuildSheet(platform::WindowWidget* window) final;
  void ForgetSheet() final { controls_ = {}; }

  void BuildTitleAndInstruction(QWidget* w);
  void BuildOperands(QWidget* w, int k);
  void BuildAnswer(QWidget* w, int k);
  void BuildDecorations(QWidget* w);

  // The sheet's controls while the window is open.
  struct Controls {
    std::array<platform::Label*, kFractionOperands> operandNumerators{};
    std::array<platform::Label*, kFractionOperands> operandDenominators{};
    std::array<platform::Label*, kFractionOperands> operandWholes{};
    std::array<platform::MultiLineBox*, kFractionProblems> wholeBoxes{};
    std::array<platform::MultiLineBox*, kFractionOperands> fractionBoxes{};
    std::array<platform::Label*, kFractionProblems> correctWholes{};
    std::array<platform::Label*, kFractionOperands> correctFractions{};
    platform::Label* instruction = nullptr;
  };

  const FractionSheetLayout& sheetLayout_;  // chosen by the kind, once
  Controls controls_;
};

}  // namespace drills
