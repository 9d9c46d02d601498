// Captions fitted into labels of a fixed size, read from the painted label: a caption always
// shows whole, in the designed font wherever that shows it whole, else narrowed and smaller
// (one line) or smaller (wrapped).
#include "platform/text_fit.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "platform/controls.h"
#include "platform/look.h"
#include "tests/support/label_ink.h"

namespace {

using platform::CaptionShape;

// One kind of label: its size, look and the shape its captions are fitted in.
struct LabelKind {
  const char* what;
  platform::Twips at;
  platform::Look look;
  CaptionShape shape;
};

// A kind prints as its name in the test listing.
void PrintTo(const LabelKind& kind, std::ostream* os) { *os << kind.what; }

const platform::Look kFramedCentred{
    .font = platform::Gothic(11.25), .align = Qt::AlignHCenter, .border = true, .wrap = false};
const platform::Look kFramedRight{
    .font = platform::Gothic(9.75), .align = Qt::AlignRight, .border = true, .wrap = false};
const platform::Look kFramedLeft{.font = platform::Mincho(11.25), .border = true, .wrap = false};
const platform::Look kBareWrapping{.font = platform::Mincho(9)};  // wraps, but kept on one line
const platform::Look kFramedWrapped{
    .font = platform::Mincho(9.75), .text = platform::kRed, .border = true};
const platform::Look kBareWrapped{.font = platform::Gothic(9)};

class TextFitTest : public ::testing::TestWithParam<LabelKind> {
 protected:
  TextFitTest()
      : label(platform::AddLabel(&window, QStringLiteral("Label1"), GetParam().at, {},
                                 GetParam().look)) {
    window.resize(800, 600);
    window.show();
  }

  const platform::Font& Designed() const { return GetParam().look.font; }
  bool OneLine() const { return GetParam().shape == CaptionShape::kOneLine; }

  // Fits the text and checks the label shows it whole, in the designed font where that shows it
  // whole too; returns whether the font was changed.
  bool FitAndCheck(const QString& text) {
    platform::SetWholeCaption(label, text, Designed(), GetParam().shape);
    EXPECT_EQ(label->text(), text);
    // A one-line caption is checked against a wider twin, a wrapped one against a taller twin
    // of the same width, which keeps its lines.
    const int extraWidth = OneLine() ? 2 * label->width() : 0;
    EXPECT_TRUE(test_support::ShowsWhole(*label, extraWidth)) << text.toStdString();
    const QFont designed = platform::MakeFont(Designed());
    if (label->font() == designed) return false;
    const std::unique_ptr<QLabel> asDesigned = test_support::Twin(*label, label->size());
    asDesigned->setFont(designed);
    EXPECT_FALSE(test_support::ShowsWhole(*asDesigned, extraWidth))
        << "changed where the designed font shows it whole: " << text.toStdString();
    if (OneLine()) {
      // Narrowed first, down to half the width, and only then lowered.
      EXPECT_LT(label->font().stretch(), 100);
      if (label->font().pointSizeF() < Designed().points) {
        EXPECT_EQ(label->font().stretch(), 50);
      }
    } else {
      EXPECT_EQ(label->font().stretch(), designed.stretch());
      EXPECT_LT(label->font().pointSizeF(), Designed().points);
    }
    return true;
  }

  QWidget window;
  platform::Label* label;
};

// Numbers of every length on one line, Japanese text of every length wrapped: the short ones
// keep the designed font, the long ones need the fitting, and the lengths in between cross the
// point where the last character or the last line no longer shows.
TEST_P(TextFitTest, EveryLengthShowsWholeAndIsChangedOnlyWhereNeeded) {
  const QString unit = OneLine() ? QStringLiteral("8.0") : QStringLiteral("あいう、えお 12 ");
  QString text;
  bool changedShort = true, changedLong = false;
  for (int length = 1; length <= 16; ++length) {
    text += unit;
    const bool changed = FitAndCheck(text);
    if (length == 1) changedShort = changed;
    changedLong = changed;
  }
  EXPECT_FALSE(changedShort);
  EXPECT_TRUE(changedLong);
  // A short caption after a long one is written in the designed font again.
  platform::SetWholeCaption(label, unit, Designed(), GetParam().shape);
  EXPECT_EQ(label->font(), platform::MakeFont(Designed()));
}

TEST_P(TextFitTest, ATextTooLongForTheSmallestSizeIsStillSetWhole) {
  const QString text = QString(4000, QLatin1Char('8'));
  platform::SetWholeCaption(label, text, Designed(), GetParam().shape);
  EXPECT_EQ(label->text(), text);
  EXPECT_DOUBLE_EQ(label->font().pointSizeF(), platform::kSmallestCaptionPoints);
  platform::SetWholeCaption(label, QString(), Designed(), GetParam().shape);
  EXPECT_EQ(label->font(), platform::MakeFont(Designed()));
}

INSTANTIATE_TEST_SUITE_P(
    Labels, TextFitTest,
    ::testing::Values(
        LabelKind{"FramedCentred", {120, 120, 615, 375}, kFramedCentred, CaptionShape::kOneLine},
        LabelKind{"FramedRight", {120, 120, 495, 300}, kFramedRight, CaptionShape::kOneLine},
        LabelKind{"FramedLeft", {120, 120, 855, 375}, kFramedLeft, CaptionShape::kOneLine},
        LabelKind{"BareWrapping", {120, 120, 495, 255}, kBareWrapping, CaptionShape::kOneLine},
        LabelKind{"FramedWrapped", {120, 120, 4200, 1320}, kFramedWrapped, CaptionShape::kWrapped},
        LabelKind{"BareWrapped", {120, 120, 2400, 600}, kBareWrapped, CaptionShape::kWrapped}),
    [](const ::testing::TestParamInfo<LabelKind>& kind) { return kind.param.what; });

}  // namespace
