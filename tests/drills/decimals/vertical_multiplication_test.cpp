// The vertical decimal multiplication sheet: layout, the draws of each level, grading.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <cstdint>
#include <string>
#include <vector>

#include "drills/common/numbers.h"
#include "drills/decimals/vertical_multiplication.h"
#include "platform/controls.h"
#include "platform/random.h"

namespace {

using drills::VerticalMultiplicationDrill;

constexpr int kProblems = VerticalMultiplicationDrill::kProblems;

// The generator value that makes DrawWhole(n, k) give v.
float DrawOf(int v, int n, int k) { return static_cast<float>((v - k + 0.5) / n); }

// How each block of a level draws: DrawWhole(n, k) for multiplicand and multiplier.
struct BlockRanges {
  int multiplicandN, multiplicandK, multiplierN, multiplierK;
};
const BlockRanges kRanges[3][3] = {
    {{9, 0, 9, 1}, {29, 1, 9, 1}, {99, 1, 9, 1}},
    {{99, 1, 9, 1}, {99, 1, 9, 1}, {99, 1, 9, 1}},
    {{999, 1, 9, 1}, {999, 1, 9, 1}, {999, 1, 9, 1}},
};

// The script that gives the wanted whole draws: block by block, five multiplicands, then five
// multipliers.
std::vector<float> SheetScript(int level, const std::vector<int>& multiplicandDraws,
                               const std::vector<int>& multiplierDraws) {
  std::vector<float> script;
  for (int block = 0; block < 3; ++block) {
    const BlockRanges& r = kRanges[level - 1][block];
    for (int i = block * 5; i < block * 5 + 5; ++i)
      script.push_back(DrawOf(multiplicandDraws[static_cast<std::size_t>(i)], r.multiplicandN,
                              r.multiplicandK));
    for (int i = block * 5; i < block * 5 + 5; ++i)
      script.push_back(DrawOf(multiplierDraws[static_cast<std::size_t>(i)], r.multiplierN,
                              r.multiplierK));
  }
  return script;
}

std::u16string U16(const QString& s) { return s.toStdU16String(); }

class VerticalMultiplicationDrillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ClearRandomScript();
    form.Show();
  }
  void TearDown() override {
    if (form.IsOpen()) form.Close();
    platform::ClearRandomScript();
  }

  template <typename T = QWidget>
  T* Find(const QString& name) const {
    return form.Widget()->findChild<T*>(name);
  }
  QString Caption(const char* array, int i) const {
    return platform::BoxText(Find(platform::ArrayName(array, i)));
  }
  void SelectLevel(int level) {
    const char* names[] = {"Option5", "Option6", "Option7"};
    Find<QRadioButton>(names[level - 1])->setChecked(true);
  }
  void Start(int level, const std::vector<float>& script) {
    SelectLevel(level);
    platform::ScriptRandom(script);
    ASSERT_TRUE(form.StartButton()->isVisible());
    QTest::mouseClick(form.StartButton(), Qt::LeftButton);
  }
  void Grade() {
    ASSERT_TRUE(form.GradeButton()->isVisible());
    QTest::mouseClick(form.GradeButton(), Qt::LeftButton);
  }
  void Type(int i, const char* text) { QTest::keyClicks(form.Text1(i), QString::fromLatin1(text)); }
  QString ScoreText() const { return form.ScoreLabel()->text(); }

  int menuShown = 0;
  VerticalMultiplicationDrill form{[this] { ++menuShown; }};
};

// --- the sheet at design ---

TEST_F(VerticalMultiplicationDrillTest, ProblemsStandInThreeRowsOfFive) {
  struct Place {
    const char* array;
    int index;
    platform::Twips at;
  };
  const Place places[] = {
      {"Label1", 0, {480, 2520, 1095, 375}},    {"Label2", 0, {480, 2880, 1095, 375}},
      {"Text1", 0, {480, 3240, 1095, 375}},     {"Label14", 0, {480, 3600, 975, 375}},
      {"Label1", 7, {3360, 4080, 1095, 375}},   {"Label2", 7, {3360, 4440, 1095, 375}},
      {"Text1", 7, {3360, 4800, 1095, 375}},    {"Label14", 7, {3360, 5160, 975, 375}},
      {"Label14", 8, {4800, 5280, 975, 375}},   {"Label14", 10, {480, 6840, 975, 255}},
      {"Text1", 10, {480, 6360, 1095, 375}},    {"Text1", 11, {1920, 6360, 1095, 405}},
      {"Text1", 14, {6240, 6360, 1095, 405}},   {"Label1", 14, {6240, 5640, 1095, 375}},
      {"Label6", 0, {240, 3000, 240, 240}},     {"Label6", 4, {6000, 3000, 240, 240}},
      {"Label6", 6, {240, 4560, 240, 240}},     {"Label6", 15, {6000, 6120, 240, 240}},
  };
  for (const Place& p : places) {
    const QWidget* control = Find(platform::ArrayName(p.array, p.index));
    ASSERT_NE(control, nullptr) << p.array << "(" << p.index << ")";
    EXPECT_EQ(control->geometry(), platform::ToPixels(p.at)) << p.array << "(" << p.index << ")";
  }
  // Every "×" is Label6 of its own index; index 5 is the title.
  for (int n : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
    EXPECT_EQ(Caption("Label6", n), QStringLiteral("×")) << n;
  EXPECT_EQ(Find(platform::ArrayName("Label6", 5))->geometry().topLeft(),
            platform::ToPixels({360, 120, 0, 0}).topLeft());
  EXPECT_EQ(U16(Caption("Label6", 5)), u"５年生の かけ算（小数）");
}

TEST_F(VerticalMultiplicationDrillTest, ProblemControlsHaveTheirLooks) {
  for (int i = 0; i < kProblems; ++i) {
    for (const platform::Label* operand : {form.Label1(i), form.Label2(i)}) {
      EXPECT_EQ(operand->font().family(), platform::FamilyName(platform::Typeface::Gothic));
      EXPECT_DOUBLE_EQ(operand->font().pointSizeF(), 12.0);
      EXPECT_TRUE(operand->font().bold());
      EXPECT_EQ(operand->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
      EXPECT_EQ(operand->frameShape(), QFrame::Box);
      EXPECT_TRUE(operand->text().isEmpty());
    }
    const platform::MultiLineBox* box = form.Text1(i);
    EXPECT_EQ(box->font().family(), platform::FamilyName(platform::Typeface::Gothic));
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 12.0);
    EXPECT_EQ(box->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(platform::FaceColour(box), platform::kWhite);

    const platform::Label* red = form.Label14(i);
    EXPECT_DOUBLE_EQ(red->font().pointSizeF(), 9.75);
    EXPECT_EQ(red->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(platform::TextColour(red), platform::kRed);
    EXPECT_EQ(platform::FaceColour(red), platform::kWhite);
    EXPECT_EQ(red->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_TRUE(red->text().isEmpty());
  }
  // The rules over the answer boxes keep their designed names.
  for (const char* name : {"Line1(0)", "Line2(0)", "Line1(1)", "Line2(1)", "Line2(2)",
                           "Line2(7)", "Line2(12)"})
    EXPECT_NE(Find(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(VerticalMultiplicationDrillTest, HintStandsWithItsExactBlanks) {
  const platform::Label* hint = form.Label3();
  EXPECT_EQ(hint->geometry(), platform::ToPixels({120, 1200, 3600, 720}));
  EXPECT_EQ(U16(hint->text()),
            u"\u3000小数点\u3000の\u3000位置を\u3000考えて\u3000計算を \u3000しょう");
  EXPECT_EQ(platform::TextColour(hint), platform::kRed);
  EXPECT_EQ(platform::FaceColour(hint), platform::kWhite);
  EXPECT_EQ(hint->frameShape(), QFrame::Box);
  EXPECT_EQ(hint->font().family(), platform::FamilyName(platform::Typeface::Mincho));
  EXPECT_DOUBLE_EQ(hint->font().pointSizeF(), 9.75);
}

// --- start ---

TEST_F(VerticalMultiplicationDrillTest, EachBlockDrawsItsMultiplicandsBeforeItsMultipliers) {
  const std::vector<int> multiplicands = {11, 12, 13, 14, 15, 21, 22, 23, 24, 25,
                                          91, 92, 93, 94, 95};
  const std::vector<int> multipliers = {1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 9, 8, 7, 6, 5};
  Start(2, SheetScript(2, multiplicands, multipliers));
  EXPECT_EQ(platform::ScriptedRandomLeft(), 0u);  // exactly thirty draws

  const char* shownMultiplicands[] = {"1.1",  "1.2",  "1.3",  "1.4",  "1.5",
                                      "0.21", "0.22", "0.23", "0.24", "0.25",
                                      "0.91", "0.92", "0.93", "0.94", "0.95"};
  const char* shownMultipliers[] = {"0.1", "0.2", "0.3", "0.4", "0.5",  "0.5",  "0.6", "0.7",
                                    "0.8", "0.9", "0.09", "0.08", "0.07", "0.06", "0.05"};
  for (int i = 0; i < kProblems; ++i) {
    const auto u = static_cast<std::size_t>(i);
    EXPECT_EQ(form.Label1(i)->text(), QString::fromLatin1(shownMultiplicands[i])) << i;
    EXPECT_EQ(form.Label2(i)->text(), QString::fromLatin1(shownMultipliers[i])) << i;
    const double over = i < 5 ? 10.0 : 100.0;
    EXPECT_EQ(form.Multiplicands[u], static_cast<float>(multiplicands[u] / over)) << i;
    EXPECT_EQ(form.Multipliers[u], static_cast<float>(multipliers[u] / (i < 10 ? 10.0 : 100.0)));
  }
}

// The smallest and largest sheet of every level, and the products grading shows for them.
struct ExtremeSheet {
  int level;
  float r;  // every draw
  const char* shown[3][2];   // multiplicand and multiplier of each block
  const char* product[3];    // in red, per block
};

class VerticalMultiplicationExtremes : public VerticalMultiplicationDrillTest, public ::testing::WithParamInterface<ExtremeSheet> {};

TEST_P(VerticalMultiplicationExtremes, DrawsReachBothEndsOfEveryRange) {
  const ExtremeSheet& sheet = GetParam();
  Start(sheet.level, std::vector<float>(30, sheet.r));
  Grade();
  for (int i = 0; i < kProblems; ++i) {
    const int block = i / 5;
    EXPECT_EQ(form.Label1(i)->text(), QString::fromLatin1(sheet.shown[block][0])) << i;
    EXPECT_EQ(form.Label2(i)->text(), QString::fromLatin1(sheet.shown[block][1])) << i;
    EXPECT_EQ(form.Label14(i)->text(), QString::fromLatin1(sheet.product[block])) << i;
  }
}

constexpr float kTop = 0.99999994f;  // the largest single below 1
INSTANTIATE_TEST_SUITE_P(
    Levels, VerticalMultiplicationExtremes,
    ::testing::Values(
        ExtremeSheet{1, 0.0f, {{"0.1", "1"}, {"0.1", "0.1"}, {"0.1", "0.1"}}, {"0.1", "0.01", "0.01"}},
        ExtremeSheet{1, kTop, {{"8.1", "9"}, {"2.9", "0.9"}, {"9.9", "0.9"}}, {"72.9", "2.61", "8.91"}},
        ExtremeSheet{2, 0.0f, {{"0.1", "0.1"}, {"0.01", "0.1"}, {"0.01", "0.01"}},
                     {"0.01", "0.001", "0.0001"}},
        ExtremeSheet{2, kTop, {{"9.9", "0.9"}, {"0.99", "0.9"}, {"0.99", "0.09"}},
                     {"8.91", "0.891", "0.0891"}},
        ExtremeSheet{3, 0.0f, {{"0.1", "0.1"}, {"0.01", "0.1"}, {"0.01", "0.01"}},
                     {"0.01", "0.001", "0.0001"}},
        ExtremeSheet{3, kTop, {{"99.9", "0.9"}, {"9.99", "0.9"}, {"9.99", "0.09"}},
                     {"89.91", "8.991", "0.8991"}}));

TEST_F(VerticalMultiplicationDrillTest, StartEmptiesTheLastSheet) {
  Start(1, std::vector<float>(30, 0.5f));
  Type(3, "12");
  Grade();
  ASSERT_FALSE(form.Label14(3)->text().isEmpty());
  Start(3, std::vector<float>(30, 0.25f));
  for (int i = 0; i < kProblems; ++i) {
    EXPECT_TRUE(form.Label14(i)->text().isEmpty()) << i;
    EXPECT_TRUE(form.Text1(i)->toPlainText().isEmpty()) << i;
  }
  EXPECT_TRUE(ScoreText().isEmpty());
}

// --- grading ---

TEST_F(VerticalMultiplicationDrillTest, GradingAnUntouchedWindowBeforeAnyStartGivesFullMarks) {
  Grade();
  for (int i = 0; i < kProblems; ++i) EXPECT_EQ(form.Label14(i)->text(), QStringLiteral("0"));
  EXPECT_EQ(U16(ScoreText()), u"90 /90てん ");
  EXPECT_EQ(form.Score, 90);
}

TEST_F(VerticalMultiplicationDrillTest, AnUntouchedSheetScoresNothing) {
  Start(3, std::vector<float>(30, 0.0f));
  Grade();
  EXPECT_EQ(U16(ScoreText()), u"0 /90てん ");
  EXPECT_EQ(form.Label14(14)->text(), QStringLiteral("0.0001"));
}

TEST_F(VerticalMultiplicationDrillTest, OneHundredthIsAcceptedInEveryWayOfWritingIt) {
  // Level 1 with every draw at its smallest: problems 5 to 14 are 0.1 × 0.1.
  Start(1, std::vector<float>(30, 0.0f));
  struct Typed {
    int problem;
    const char* text;
    bool right;
  };
  const Typed typed[] = {
      {5, "0.01", true},  {6, ".01", true},  {7, "0.010", true},   {8, " 0 . 0 1 ", true},
      {9, "+0.01", true}, {10, "0.1", false}, {11, "", false},     {12, "1e-2", false},
      {13, "0.0100001", false},
      {14, "100000000000000000000000000000000000000000000000000", false},
      {0, "0.1", true},   {1, "0.10cm", true}, {2, "00.1", true}, {3, "0,1", false},
      {4, "abc", false},
  };
  int expected = 0;
  for (const Typed& t : typed) {
    Type(t.problem, t.text);
    if (t.right) expected += 6;
  }
  Grade();
  for (const Typed& t : typed) {
    const auto u = static_cast<std::size_t>(t.problem);
    EXPECT_EQ(form.PupilAnswers[u] == form.CorrectAnswers[u], t.right) << "'" << t.text << "'";
    // Grading never changes what the pupil typed.
    EXPECT_EQ(form.Text1(t.problem)->toPlainText(), QString::fromLatin1(t.text));
  }
  EXPECT_EQ(form.Score, expected);
  EXPECT_EQ(ScoreText(), QString::number(expected) + QStringLiteral(" /90てん "));
}

// What a pupil writes for the product of two shown decimals, worked out digit by digit.
struct Decimal {
  std::int64_t digits = 0;
  int places = 0;
};
Decimal ParseShown(const QString& text) {
  Decimal d;
  bool afterPoint = false;
  for (QChar c : text) {
    if (c == QLatin1Char('.')) {
      afterPoint = true;
    } else {
      d.digits = d.digits * 10 + c.digitValue();
      if (afterPoint) ++d.places;
    }
  }
  return d;
}
// The exact product, in one of several spellings chosen by `style`.
std::string ProductText(const QString& a, const QString& b, int style) {
  const Decimal x = ParseShown(a), y = ParseShown(b);
  const std::int64_t digits = x.digits * y.digits;
  const int places = x.places + y.places;
  std::int64_t scale = 1;
  for (int p = 0; p < places; ++p) scale *= 10;
  std::string whole = std::to_string(digits / scale);
  std::string fraction = std::to_string(digits % scale + scale).substr(1);
  if (style % 2 == 1) {
    fraction += "00";  // trailing zeros
  } else {
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  }
  if (style % 3 == 1 && whole == "0" && !fraction.empty()) whole.clear();  // ".0891"
  std::string text = fraction.empty() ? whole : whole + "." + fraction;
  if (style % 4 == 2) text = " " + text + " ";
  return text;
}

TEST_F(VerticalMultiplicationDrillTest, APupilWhoTypesEveryProductGetsFullMarks) {
  for (int level = 1; level <= 3; ++level) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      SelectLevel(level);
      platform::ReseedRandom(seed * 100 + static_cast<std::uint64_t>(level));
      QTest::mouseClick(form.StartButton(), Qt::LeftButton);
      for (int i = 0; i < kProblems; ++i) {
        const std::string text =
            ProductText(form.Label1(i)->text(), form.Label2(i)->text(), i);
        Type(i, text.c_str());
      }
      Grade();
      EXPECT_EQ(U16(ScoreText()), u"90 /90てん ") << "level " << level << " seed " << seed;
    }
  }
}

TEST_F(VerticalMultiplicationDrillTest, AWrongProductInEveryBoxScoresNothing) {
  SelectLevel(2);
  platform::ReseedRandom(7);
  QTest::mouseClick(form.StartButton(), Qt::LeftButton);
  for (int i = 0; i < kProblems; ++i) {
    const std::string right = ProductText(form.Label1(i)->text(), form.Label2(i)->text(), 0);
    Type(i, (right + "1").c_str());  // one digit too many
  }
  Grade();
  EXPECT_EQ(U16(ScoreText()), u"0 /90てん ");
  for (int i = 0; i < kProblems; ++i)
    EXPECT_EQ(form.Label14(i)->text().toStdString(),
              ProductText(form.Label1(i)->text(), form.Label2(i)->text(), 0));
}

TEST_F(VerticalMultiplicationDrillTest, AReopenedWindowGradesItsEmptyBoxesAgainstTheLastSheet) {
  Start(3, std::vector<float>(30, kTop));
  form.Close();
  form.Show();
  for (int i = 0; i < kProblems; ++i) {
    EXPECT_TRUE(form.Label1(i)->text().isEmpty());
    EXPECT_TRUE(form.Label14(i)->text().isEmpty());
  }
  Grade();
  EXPECT_EQ(form.Label14(0)->text(), QStringLiteral("89.91"));
  EXPECT_EQ(form.Label14(14)->text(), QStringLiteral("0.8991"));
  EXPECT_EQ(U16(ScoreText()), u"0 /90てん ");
}

TEST_F(VerticalMultiplicationDrillTest, GradingIgnoresALevelChosenAfterStart) {
  Start(1, std::vector<float>(30, kTop));
  SelectLevel(3);
  Type(0, "72.9");
  Grade();
  EXPECT_EQ(form.Label14(0)->text(), QStringLiteral("72.9"));
  EXPECT_EQ(form.Score, 6);
  // Pressed again, grading gives the same.
  Grade();
  EXPECT_EQ(form.Score, 6);
}

}  // namespace
