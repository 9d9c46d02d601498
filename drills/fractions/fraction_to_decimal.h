#pragma once
// FractionToDecimalDrill, the fraction-to-decimal drill: ten fractions written as decimals (single fractions,
// two sums and two mixed numbers, twelve boxes of 7 points) and one applied ratio or percentage
// problem worth 16 points.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "drills/common/drill_window.h"
#include "platform/controls.h"

namespace drills {

class FractionToDecimalDrill final : public DrillWindow {
 public:
  explicit FractionToDecimalDrill(std::function<void()> showMenu);

  // --- window-level fields ---
  // 0 to 9: the value of fraction i; 10 and 11 the two sums, set by grading; 12 the applied
  // answer.
  std::array<float, 13> DecimalValues{};
  std::array<float, 10> Denominators{};
  std::array<float, 10> Numerators{};
  std::array<float, 2> WholeParts{};      // beside fractions 6 and 7
  std::array<float, 4> AppliedTotals{};   // kinds 1 to 4 at 0 to 3
  std::array<float, 4> AppliedParts{};
  std::array<QString, 4> AppliedTexts{};
  std::int16_t AppliedKind = 0;
  std::array<float, 13> PupilAnswers{};
  // The two mixed numbers' values (whole part and fraction 6 or 7), set by grading.
  std::array<float, 2> MixedValues{};

  static constexpr int kFractions = 10;
  static constexpr int kBoxes = 13;

  platform::Label* Label1(int i) const { return label1_[i]; }
  platform::Label* Label2(int i) const { return label2_[i]; }
  platform::Label* Label3(int n) const { return label3_[n]; }
  platform::Label* Label8(int j) const { return label8_[j]; }
  QLineEdit* Text1(int j) const { return text1_[j]; }
  platform::Label* Label16() const { return label16_; }

 protected:
  void BuildSheet(platform::FormWidget* window) override;
  void ForgetSheet() override;
  void StartBody() override;
  void GradeBody() override;

 private:
  void DrawFractions(int level);
  void PoseAppliedProblem();

  std::array<platform::Label*, kFractions> label1_{};
  std::array<platform::Label*, kFractions> label2_{};
  std::array<platform::Label*, 2> label3_{};
  std::array<platform::Label*, kBoxes> label8_{};
  std::array<QLineEdit*, kBoxes> text1_{};
  platform::Label* label16_ = nullptr;
};

}  // namespace drills
