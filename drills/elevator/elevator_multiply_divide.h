#pragma once
// The elevator multiplication and division drill: on the left a multiplication elevator (a start
// number times 2, 3, ..., 7), on the right a division ladder (a dividend divided by 2, 3, ..., 9,
// each quotient written under its row, the last one shown). Only the level is chosen; the
// operation group stands in the window, invisible and never read.

#include <array>
#include <functional>

#include "drills/common/drill_window.h"
#include "drills/elevator/elevator_layout.h"
#include "drills/elevator/multiply_divide_rules.h"

namespace drills {

class ElevatorMultiplyDivideDrill final : public DrillWindow {
 public:
  static constexpr int kBoxes = MultiplyDivideSheet::kBoxes;
  static constexpr int kLadderRows = 8;

  explicit ElevatorMultiplyDivideDrill(std::function<void()> showMenu);

  // The window-level fields (Operands, CorrectAnswers, PupilAnswers, Counter): the last sheet,
  // kept while the window is closed.
  MultiplyDivideSheet Sheet;

  // --- sheet controls, nullptr while the window is closed ---
  platform::Label* StartNumberLabel() const { return sheet_.column.topNumber; }  // Label1(0)
  platform::Label* MultiplierLabel(int step) const;                   // step 1 to 6: Label1(1 .. 6)
  platform::Label* SignLabel(int step) const;                         // "×", Label2(0 .. 5)
  platform::Label* DividendLabel() const { return sheet_.dividend; }  // Label1(7)
  platform::Label* DivisorLabel(int row) const;                       // row 0 to 7: Label1(8 .. 15)
  platform::Label* BracketLabel(int row) const;                       // "）"
  platform::Label* FinalQuotientLabel() const { return sheet_.finalQuotient; }  // Label1(16)
  // Answer boxes 0 to 5 are the column's products, 6 to 12 the ladder's quotients (the number
  // of rows 1 to 7); each one's red correction shares its index.
  platform::MultiLineBox* AnswerBox(int k) const;
  platform::Label* CorrectionLabel(int k) const;
  platform::Label* TitleLabel() const { return sheet_.title; }
  platform::Label* InstructionLabel() const override { return sheet_.instruction; }

 protected:
  void BuildSheet(platform::FormWidget* window) override;
  void ForgetSheet() override;
  void StartBody() override;
  std::int16_t GradeBody() override;

 private:
  // Every number of the sheet, Label1(0 .. 16) in the order of Operands.
  platform::Label* NumberLabel(int k) const;

  struct SheetControls {
    platform::Label* title = nullptr;
    platform::Label* instruction = nullptr;
    ElevatorControls column{};
    platform::Label* dividend = nullptr;
    std::array<platform::Label*, kLadderRows> divisors{};
    std::array<platform::Label*, kLadderRows> brackets{};
    std::array<platform::MultiLineBox*, kLadderRows - 1> quotientBoxes{};  // rows 1 to 7
    std::array<platform::Label*, kLadderRows - 1> quotientCorrections{};
    platform::Label* finalQuotient = nullptr;
  };
  SheetControls sheet_;
};

}  // namespace drills
