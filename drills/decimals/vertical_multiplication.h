#pragma once
// VerticalMultiplicationDrill, the vertical decimal multiplication drill: fifteen column
// multiplications of decimals in three rows of five, each a multiplicand over a multiplier over
// a rule, the product typed under the rule; graded at 6 points a problem, out of 90. Its rules
// are in vertical_multiplication_rules.h.

#include <array>
#include <functional>

#include "drills/common/drill_window.h"
#include "drills/decimals/vertical_multiplication_rules.h"
#include "platform/controls.h"

namespace drills {

class VerticalMultiplicationDrill final : public DrillWindow {
 public:
  static constexpr int kProblems = kMultiplicationProblems;

  explicit VerticalMultiplicationDrill(std::function<void()> showMenu);

  // The sheet, 0 until the first start; it survives closing.
  const VerticalMultiplicationSheet& Sheet() const { return sheet_; }

  // --- sheet controls, nullptr while the window is closed; i is a problem, 0 to 14 ---
  platform::Label* MultiplicandLabel(int i) const { return controls_.multiplicands.at(i); }
  platform::Label* MultiplierLabel(int i) const { return controls_.multipliers.at(i); }
  platform::MultiLineBox* ProductBox(int i) const { return controls_.productBoxes.at(i); }
  platform::Label* CorrectProductLabel(int i) const { return controls_.corrections.at(i); }
  platform::Label* HintLabel() const { return controls_.hint; }

 protected:
  void BuildSheet(platform::WindowWidget* window) override;
  void ForgetSheet() override { controls_ = {}; }
  void StartBody() override;
  std::int16_t GradeBody() override;

 private:
  // The sheet's controls while the window is open.
  struct Controls {
    std::array<platform::Label*, kProblems> multiplicands{};
    std::array<platform::Label*, kProblems> multipliers{};
    std::array<platform::MultiLineBox*, kProblems> productBoxes{};
    std::array<platform::Label*, kProblems> corrections{};  // the correct products, in red
    platform::Label* hint = nullptr;
  };

  VerticalMultiplicationSheet sheet_;
  Controls controls_;
};

}  // namespace drills
