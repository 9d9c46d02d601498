#pragma once
// The window fixture of the two drills that share the fraction sheet: a scripted start in a
// format and at a level, and an answer typed into the three boxes of a problem.

#include <QString>
#include <QWidget>
#include <vector>

#include "tests/support/drill_fixture.h"
#include "tests/support/scripted_draws.h"

namespace fraction_sheets {

template <typename Drill>
class FractionSheetTest : public test_support::DrillFixture<Drill> {
 protected:
  // Selects the format (improper or mixed) and the level, scripts the draws and presses start.
  void StartScripted(bool mixed, int level, const std::vector<test_support::Draw>& draws) {
    this->ChooseOption(mixed ? 1 : 0);
    this->ChooseLevel(level);
    test_support::ScriptDraws(draws);
    this->Start();
  }
  void TypeAnswer(int k, const QString& whole, const QString& numerator,
                  const QString& denominator) {
    this->Type(this->drill().WholeBox(k), whole);
    this->Type(this->drill().NumeratorBox(k), numerator);
    this->Type(this->drill().DenominatorBox(k), denominator);
  }
  static bool Shown(const QWidget* control) { return !control->isHidden(); }
};

}  // namespace fraction_sheets
