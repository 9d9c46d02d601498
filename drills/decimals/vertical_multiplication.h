#pragma once
// The vertical decimal multiplication drill: fifteen column multiplications of decimals in three
// rows of five, each a multiplicand over a multiplier over a rule, the product typed under the
// rule; graded at 6 points a problem, out of 90.

#include <array>
#include <cstdint>
#include <functional>

#include "drills/common/drill_window.h"

namespace drills {

class VerticalMultiplicationDrill final : public DrillWindow {
 public:
  static constexpr int kProblems = 15;

  explicit VerticalMultiplicationDrill(std::function<void()> showMenu);

  // --- window-level fields, 0 until the first start; they survive closing ---
  std::array<float, kProblems> Multiplicands{};   // shown in Label1(i)
  std::array<float, kProblems> Multipliers{};     // shown in Label2(i)
  std::array<float, kProblems> CorrectAnswers{};  // product rounded to four decimals, Label14(i)
  std::array<float, kProblems> PupilAnswers{};    // the pupil's product as read by grading
  std::int16_t Counter = 0;

  // --- sheet controls, nullptr while the window is closed ---
  platform::Label* Label1(int i) const { return label1_.at(i); }         // multiplicand
  platform::Label* Label2(int i) const { return label2_.at(i); }         // multiplier
  platform::MultiLineBox* Text1(int i) const { return text1_.at(i); }    // the pupil's product
  platform::Label* Label14(int i) const { return label14_.at(i); }       // correct product, red
  platform::Label* Label3() const { return label3_; }                    // the static hint

 protected:
  void BuildSheet(platform::FormWidget* window) override;
  void ForgetSheet() override;
  void StartBody() override;
  void GradeBody() override;

 private:
  std::array<platform::Label*, kProblems> label1_{};
  std::array<platform::Label*, kProblems> label2_{};
  std::array<platform::MultiLineBox*, kProblems> text1_{};
  std::array<platform::Label*, kProblems> label14_{};
  platform::Label* label3_ = nullptr;
};

}  // namespace drills
