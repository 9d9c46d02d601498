#include "drills/decimals/long_division.h"

#include <utility>

#include "drills/common/box_names.h"
#include "drills/common/frame_table.h"
#include "drills/common/numbers.h"
#include "drills/decimals/number_caption.h"

namespace drills {
namespace {

using platform::Gothic;
using platform::Look;
using platform::Mincho;

constexpr const char* kTitle = "\u3000５年生 \u3000小数 の わり算\u3000";
constexpr const char* kDesignInstruction = "レベル を えらんで スタート を おしてね！";
constexpr const char* kStartInstruction = " 小数点の位置をずらして わる数を 整数として計算しよう。";
// Digits are aligned in the working boxes by typing blanks, which reading skips.
constexpr const char* kAlignmentHint = "\u3000 けた合わせは  スペースｷｰを押してね！";

const platform::Font kSheetFont = Gothic(9.75);

// Problem k stands in column k % 2 and row k / 2 of the grid; these are the top-left problem's
// places, and the others stand further right and lower by these steps.
constexpr int kColumnStep = 3360;
constexpr int kRowStep = 2760;
int Dx(int k) { return (k % 2) * kColumnStep; }
int Dy(int k) { return (k / 2) * kRowStep; }

constexpr int kBoxLeft = 1440;      // the quotient, the dividend and the working rows
constexpr int kCorrectLeft = 2400;  // the red boxes
constexpr int kBarTop = 2880;       // the divisor, the bracket, the dividend and the bar

// The tops of the pupil's boxes, row by row.
constexpr std::array<int, kDivisionRows> kPupilTop = {2520, 3180, 3480, 3780, 4080, 4380, 4680};
// The tops and heights of the red boxes, row by row; those of the products stand a little lower
// than the pupil's boxes beside them.
constexpr std::array<int, kDivisionRows> kCorrectTop = {2520, 3240, 3480, 3840, 4080, 4440, 4680};
constexpr std::array<int, kDivisionRows> kCorrectHeight = {255, 240, 240, 240, 240, 240, 225};

int PupilBoxNumber(DivisionRow row) { return 9 + static_cast<int>(row); }
int CorrectBoxNumber(DivisionRow row) {
  return row == DivisionRow::Quotient ? 22 : 15 + static_cast<int>(row);
}
QString BoxName(int number, int k) { return QStringLiteral("Text%1(%2)").arg(number).arg(k); }

// What a row of the working holds, as a screen reader says it: the quotient, then the product
// and the difference of each of the three steps.
QString RowName(DivisionRow row) {
  static const std::array<const char*, kDivisionRows> kNames = {
      "商", "1回目の積", "1回目の差", "2回目の積", "2回目の差", "3回目の積", "3回目の差"};
  return QString::fromUtf8(kNames[static_cast<std::size_t>(row)]);
}

bool IsThirdRow(DivisionRow row) {
  return row == DivisionRow::ThirdProduct || row == DivisionRow::ThirdRemainder;
}

}  // namespace

LongDivisionDrill::LongDivisionDrill(std::function<void()> showMenu)
    : DrillWindow(LongDivisionFrame(), std::move(showMenu)) {}

QLineEdit* LongDivisionDrill::PupilBox(DivisionRow row, int k) const {
  return controls_.pupilBoxes.at(At(k)).at(static_cast<std::size_t>(row));
}

QLineEdit* LongDivisionDrill::CorrectBox(DivisionRow row, int k) const {
  return controls_.correctBoxes.at(At(k)).at(static_cast<std::size_t>(row));
}

void LongDivisionDrill::BuildSheet(platform::WindowWidget* window) {
  const Look pupilBox{.font = kSheetFont, .face = platform::kWhite, .text = platform::kBlack};
  // The first difference of problem 3 alone is in Mincho with its text centred.
  const Look oddPupilBox{.font = Mincho(9.75),
                         .face = platform::kWhite,
                         .text = platform::kBlack,
                         .align = Qt::AlignHCenter};
  const Look correctBox{
      .font = kSheetFont, .face = platform::kWhite, .text = platform::kCorrectionColour};
  const Look divisor{.font = kSheetFont,
                     .face = platform::kWhite,
                     .text = platform::kBlack,
                     .align = Qt::AlignRight,
                     .border = true,
                     .wrap = false};
  const Look dividend{.font = kSheetFont,
                      .face = platform::kWhite,
                      .text = platform::kBlack,
                      .border = true,
                      .wrap = false};
  const Look bracket{.font = Gothic(14.25), .face = platform::kWhite, .text = platform::kBlack};

  platform::AddLabel(
      window, platform::ArrayName("Label6", 3), {120, 120, 3000, 255}, QString::fromUtf8(kTitle),
      {.font = Mincho(12), .face = platform::kWhite, .text = {}, .autoSize = true, .wrap = false});
  controls_.instruction = platform::AddLabel(
      window, QStringLiteral("Label9"), {120, 1200, 3855, 855},
      QString::fromUtf8(kDesignInstruction),
      {.font = kSheetFont, .face = platform::kWhite, .text = platform::kBlack, .border = true});
  controls_.hint = platform::AddLabel(window, platform::ArrayName("Label7", 1),
                                      {120, 2160, 3000, 180}, QString::fromUtf8(kAlignmentHint),
                                      {.font = Mincho(9),
                                       .face = platform::kWhite,
                                       .text = platform::kRed,
                                       .autoSize = true,
                                       .wrap = false});

  for (int k = 0; k < kProblems; ++k) {
    const std::size_t u = At(k);
    const int dx = Dx(k), dy = Dy(k);
    // The pupil's boxes top to bottom, so that the tab order follows the working.
    for (DivisionRow row : kAllDivisionRows) {
      const auto r = static_cast<std::size_t>(row);
      const int height = row == DivisionRow::Quotient && k >= 2 ? 330 : 300;
      const bool odd = row == DivisionRow::FirstRemainder && k == 3;
      controls_.pupilBoxes[u][r] = platform::AddTextBox(
          window, BoxName(PupilBoxNumber(row), k), {kBoxLeft + dx, kPupilTop[r] + dy, 855, height},
          odd ? oddPupilBox : pupilBox);
      controls_.pupilBoxes[u][r]->setAccessibleName(ProblemPartName(k, RowName(row)));
    }
    controls_.divisors[u] = platform::AddLabel(window, platform::ArrayName("Label11", k),
                                               {720 + dx, kBarTop + dy, 495, 300}, {}, divisor);
    controls_.brackets[u] =
        platform::AddLabel(window, platform::ArrayName("Label1", k),
                           {1320 + dx, kBarTop + dy, 135, 255}, QStringLiteral(")"), bracket);
    controls_.dividends[u] =
        platform::AddLabel(window, platform::ArrayName("Label10", k),
                           {kBoxLeft + dx, kBarTop + dy, 855, 300}, {}, dividend);
    platform::AddLine(window, platform::ArrayName("Line6", k), 1320 + dx, kBarTop + dy,
                      (k == 2 ? 2400 : 2280) + dx, kBarTop + dy, platform::kBlack)
        ->raise();
  }
  // The red boxes are borderless; the pupil can type into them, but nothing reads them. They come
  // after every pupil's box in the tab order.
  for (int k = 0; k < kProblems; ++k) {
    for (DivisionRow row : kAllDivisionRows) {
      const auto r = static_cast<std::size_t>(row);
      QLineEdit* red = platform::AddTextBox(
          window, BoxName(CorrectBoxNumber(row), k),
          {kCorrectLeft + Dx(k), kCorrectTop[r] + Dy(k), 615, kCorrectHeight[r]}, correctBox);
      red->setFrame(false);
      red->setAccessibleName(ProblemPartName(k, RowName(row) + QStringLiteral("の正解")));
      controls_.correctBoxes[At(k)][r] = red;
    }
  }
}

void LongDivisionDrill::StartBody() {
  for (int k = 0; k < kProblems; ++k) {
    for (DivisionRow row : kAllDivisionRows) {
      PupilBox(row, k)->clear();
      CorrectBox(row, k)->clear();
    }
  }
  controls_.instruction->SetCaption(QString::fromUtf8(kStartInstruction));

  const int level = SelectedLevel();
  DrawLongDivision(level, sheet_);
  for (int k = 0; k < kProblems; ++k) {
    ShowNumber(DivisorLabel(k), sheet_.Divisors[At(k)], kSheetFont);
    ShowNumber(DividendLabel(k), sheet_.Dividends[At(k)], kSheetFont);
    // The second rows always show; the third rows only on a level-3 sheet.
    for (DivisionRow row : {DivisionRow::SecondProduct, DivisionRow::SecondRemainder,
                            DivisionRow::ThirdProduct, DivisionRow::ThirdRemainder}) {
      const bool visible = !IsThirdRow(row) || HasThirdRows(level);
      PupilBox(row, k)->setVisible(visible);
      CorrectBox(row, k)->setVisible(visible);
    }
  }
}

std::int16_t LongDivisionDrill::GradeBody() {
  DivisionBoxes boxes;
  for (int k = 0; k < kProblems; ++k) {
    for (DivisionRow row : kAllDivisionRows)
      boxes[At(k)][static_cast<std::size_t>(row)] = platform::BoxUtf8(PupilBox(row, k));
  }
  const LongDivisionGrading grading = GradeLongDivision(SelectedLevel(), boxes, sheet_);
  for (int k = 0; k < kProblems; ++k) {
    for (DivisionRow row : kAllDivisionRows) {
      if (!grading.shown[static_cast<std::size_t>(row)]) continue;
      CorrectBox(row, k)->setText(QString::fromStdString(NumberText(sheet_.Correct(row)[At(k)])));
    }
  }
  return grading.points;
}

}  // namespace drills
