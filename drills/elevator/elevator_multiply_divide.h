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
  const MultiplyDivideSheet& Sheet() const { return sheet_; }

  // --- sheet controls, nullptr while the window is closed ---
  platform::Label* StartNumberLabel() const { return controls_.column.topNumber; }
  platform::Label* MultiplierLabel(int step) const;  // step 1 to 6
  platform::Label* SignLabel(int step) const;        // "×"
  platform::Label* DividendLabel() const { return controls_.dividend; }
  platform::Label* DivisorLabel(int row) const;  // row 0 to 7
  platform::Label* BracketLabel(int row) const;  // "）"
  platform::Label* FinalQuotientLabel() const { return controls_.finalQuotient; }
  // Answer boxes 0 to 5 are the column's products, 6 to 12 the ladder's quotients (the number
  // of rows 1 to 7); each one's red correction shares its index.
  platform::MultiLineBox* AnswerBox(int k) const;
  platform::Label* CorrectionLabel(int k) const;
  platform::Label* TitleLabel() const { return controls_.title; }
  platform::Label* InstructionLabel() const override { return controls_.instruction; }

 protected:
  void BuildSheet(platform::WindowWidget* window) override;
  void ForgetSheet() override { controls_ = {}; }
  void StartBody() override;
  std::int16_t GradeBody() override;

 private:
  // Number k (0 to 16) of the sheet, in the order of Operands.
  platform::Label* NumberLabel(int k) const;

  // The sheet's controls while the window is open.
  struct Controls {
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

  MultiplyDivideSheet sheet_;
  Controls controls_;
};

}  // namespace drills
