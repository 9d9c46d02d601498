// FractionToDecimalDrill, the fraction-to-decimal drill: its sheet, its draws with the applied problem, and the
// single-precision grading of its thirteen boxes.
#include <gtest/gtest.h>

#include <QTest>
#include <array>
#include <utility>

#include "drills/fractions/fraction_to_decimal.h"
#include "tests/drills/fractions/fraction_test_support.h"

namespace {

using drills::FractionToDecimalDrill;
using fraction_test::Click;
using fraction_test::Control;
using fraction_test::ExpectPlaces;
using fraction_test::PlaceCase;
using fraction_test::Draw;
using fraction_test::Text;
using fraction_test::Type;

// A sheet to script. Values are in tenths (levels 1 and 2) or hundredths (level 3); the
// denominators are multiples m of 10 (levels 1 and 2) or 100 (level 3); applied holds each
// kind's ratio in tenths and total in tens.
struct DecimalSheet {
  int level = 1;
  std::array<int, 10> values{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::array<int, 10> denominators{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::array<int, 2> wholes{1, 1};
  std::array<std::pair<int, int>, 4> applied{{{1, 1}, {1, 1}, {1, 1}, {1, 1}}};
  int kind = 1;
};

std::vector<float> Script(const DecimalSheet& s) {
  const int valueRange = s.level == 1 ? 5 : s.level == 2 ? 9 : 99;
  const int denominatorRange = s.level == 1 ? 9 : s.level == 2 ? 99 : 999;
  std::vector<float> draws;
  for (int v : s.values) draws.push_back(Draw(v, valueRange, 1));
  for (int m : s.denominators) draws.push_back(Draw(m, denominatorRange, 1));
  for (int w : s.wholes) draws.push_back(Draw(w, 9, 1));
  for (const auto& [ratio, total] : s.applied) {
    draws.push_back(Draw(ratio, 9, 1));
    draws.push_back(Draw(total, 9, 1));
  }
  draws.push_back(Draw(s.kind, 4, 1));
  return draws;
}

class FractionToDecimalDrillTest : public fraction_test::ScriptedTest {
 protected:
  void SetUp() override {
    ScriptedTest::SetUp();
    form.Show();
  }
  void StartWith(const DecimalSheet& sheet) {
    const char* level[] = {"Option5", "Option6", "Option7"};
    Click(Control(form, level[sheet.level - 1]));
    platform::ScriptRandom(Script(sheet));
    Click(form.StartButton());
  }
  void Grade() { Click(form.GradeButton()); }
  // The red correct answer of box j.
  QString Red(int j) { return Text(form, "Label8", j); }

  FractionToDecimalDrill form{[] {}};
};

TEST_F(FractionToDecimalDrillTest, SheetIsAsDesigned) {
  const PlaceCase cases[] = {
      {"Label1", 0, {480, 1560, 735, 255}},   {"Label2", 0, {480, 2040, 735, 255}},
      {"Label1", 7, {3720, 4920, 855, 255}},  {"Label2", 9, {1920, 6480, 735, 255}},
      {"Label3", 1, {3600, 5160, 255, 375}},  {"Text1", 4, {3240, 4080, 615, 345}},
      {"Text1", 8, {5040, 5160, 855, 345}},   {"Text1", 12, {6480, 7320, 975, 345}},
      {"Label6", 0, {1440, 1800, 375, 255}},  {"Label6", 7, {5040, 4080, 255, 255}},
      {"Label6", 9, {4560, 5160, 375, 255}},  {"Label16", 0, {480, 7320, 5775, 855}},
      {"Label6", 14, {480, 120, 3615, 255}},
  };
  ExpectPlaces(form, cases);
  EXPECT_EQ(platform::PlaceOf(Control(form, "Label8", 12)).left, 7560);
  EXPECT_EQ(platform::PlaceOf(Control(form, "Label8", 6)).top, 4440);
  EXPECT_EQ(platform::TextColour(Control(form, "Label8", 0)), QColor(255, 0, 0));
  const char* signs = "＝＝＝＝＋＝＋＝＝＝＋＝＋＝";
  for (int s = 0; s < 14; ++s) {
    EXPECT_EQ(Text(form, "Label6", s), QString::fromUtf8(signs).mid(s, 1)) << s;
  }
  EXPECT_EQ(Text(form, "Label6", 14),
            QString::fromUtf16(u"\uFF15\u5E74\u751F   \u5206\u6570\u304B\u3089\u5C0F\u6570"));
  EXPECT_EQ(Text(form, "Label7", 0),
            QString::fromUtf16(u"\uFF11\uFF09\u3000\u5206\u6570\u3092\u5C0F\u6570\u306B\u304A"
                               u"\u304D\u304B\u3048\u3066\u3053\u305F\u3048\u3092  \u307E\u3059"
                               u"\u306B\u3044\u308C\u3066\u304F\u3060\u3055\u3044\u3002"));
  EXPECT_EQ(Text(form, "Label7", 1),
            QString::fromUtf16(u"2)\u3000\u5FDC\u7528\u554F\u984C  \u3053\u305F\u3048 \u3092  "
                               u"\u307E\u3059\u306B\u3044\u308C\u3066\u304F\u3060\u3055\u3044\u3002"));
  EXPECT_EQ(form.Widget()->windowTitle(),
            QString::fromUtf16(u"Korvi  5\u5E74\u751F   \u5206\u6570\u304B\u3089\u5C0F\u6570"));
  EXPECT_EQ(form.Widget()->findChild<QWidget*>("Shape1"), nullptr);
}

TEST_F(FractionToDecimalDrillTest, StartDrawsFractionsThenWholesThenTheAppliedProblem) {
  DecimalSheet sheet;
  sheet.level = 3;
  sheet.values = {1, 99, 2, 8, 18, 50, 25, 75, 2, 8};
  sheet.denominators = {1, 999, 3, 4, 5, 6, 7, 8, 9, 10};
  sheet.wholes = {9, 1};
  sheet.applied = {{{1, 1}, {9, 9}, {3, 5}, {6, 9}}};
  sheet.kind = 4;
  std::vector<float> draws = Script(sheet);
  ASSERT_EQ(draws.size(), 31u);
  draws.push_back(0.5f);
  Click(Control(form, "Option7"));
  platform::ScriptRandom(draws);
  Click(form.StartButton());
  EXPECT_EQ(platform::ScriptedRandomLeft(), 1u);
  platform::ClearRandomScript();

  EXPECT_EQ(Text(form, "Label2", 0), "100");
  EXPECT_EQ(Text(form, "Label1", 0), "1");
  EXPECT_EQ(Text(form, "Label2", 1), "99900");
  EXPECT_EQ(Text(form, "Label1", 1), "98901");
  EXPECT_EQ(Text(form, "Label3", 0), "9");
  EXPECT_EQ(Text(form, "Label3", 1), "1");
  EXPECT_EQ(form.AppliedKind, 4);
  EXPECT_EQ(form.AppliedTotals[1], 90.0f);
  EXPECT_FLOAT_EQ(form.AppliedParts[1], 81.0f);
  // Kind 4 with total 90 and ratio 0.6: the part 54 is stored a little above 54.
  EXPECT_EQ(form.AppliedParts[3], 54.0000038f);
  EXPECT_EQ(Text(form, "Label16", 0).left(11), QString::fromUtf16(u"   \u5B9A\u54E1  90 \u4EBA"));
}

TEST_F(FractionToDecimalDrillTest, AppliedSentencesAndAnswers) {
  struct Case {
    int kind, ratio, total;
    const char16_t* sentence;
    const char* answer;
  };
  const Case cases[] = {
      {1, 2, 4,
       u"  \u3042\u305F\u308A\u304C 8 \u679A\u3000\u3042\u308A\u307E\u3059 \u3001\u3000\u305C"
       u"\u3093\u3076\u3000\u3067\u300040\u3000\u679A\u3000\u3042\u308B\u3068\u3057\u3066\u3000"
       u"\u5F53\u305F\u308B\u3000\u78BA\u7387\u3092\u3082\u3068\u3081\u306A\u3055\u3044\u3002"
       u"\u3000",
       "0.2"},
      {2, 5, 6,
       u"  \u4ECA\u6708\u306E\u3000\u51FA\u8CBB 30 \u4E07\u5186\u3067\u3059\u3001 \u5148\u6708"
       u"\u306F\u300060 \u4E07\u5186\u3000\u5148\u6708\u6BD4\u3000\u3092\u3000\u6C42\u3081\u3088",
       "0.5"},
      {3, 3, 5,
       u"  \u5B9A\u4FA1 50 \u5186\u306E\u5546\u54C1\u3092\u300015\u3000\u5186 \u306D\u3055\u3052"
       u"\u3057\u3066\u3000\u3046\u308A\u307E\u3059\u3000\u4F55\u30D1\u30FC\u30BB\u30F3\u30C8"
       u"\u30AA\u30D5\u306B\u306A\u308A\u307E\u3059\u304B\u3000\u3000",
       "30"},
      {4, 7, 9,
       u"   \u5B9A\u54E1  90 \u4EBA\u306E\u3000\u306E\u308A\u3082\u306E\u306B  63\u3000\u306B"
       u"\u3093\u3000\u306E\u305B\u305F\u3070\u3042\u3044\u3000\u3058\u3087\u3046\u3057\u3083"
       u"\u308A\u3064\u3000\u4F55\u30D1\u30FC\u30BB\u30F3\u30C8\u304B\u3000\u3082\u3068\u3081"
       u"\u306A\u3055\u3044\u3002",
       "70"},
  };
  for (const Case& c : cases) {
    DecimalSheet sheet;
    sheet.applied[static_cast<std::size_t>(c.kind - 1)] = {c.ratio, c.total};
    sheet.kind = c.kind;
    StartWith(sheet);
    const QString expected = QString::fromUtf16(c.sentence);
    EXPECT_EQ(Text(form, "Label16", 0), expected) << c.kind;
    EXPECT_EQ(form.AppliedTexts[static_cast<std::size_t>(c.kind - 1)], expected);
    Type(form, "Text1", 12, QString::fromUtf8(c.answer));
    Grade();
    EXPECT_EQ(Red(12), c.answer);
    // Kind 3 with total 50 and ratio 0.3 stores the answer as 30.000002: a typed 30 is refused.
    EXPECT_EQ(form.Score, c.kind == 3 ? 0 : 16) << c.kind;
  }
}

TEST_F(FractionToDecimalDrillTest, RightDecimalsRefusedBySinglePrecision) {
  struct Case {
    int level;
    int box;           // where the pupil types
    const char* typed;
    const char* red;   // what the red answer reads
  };
  const Case cases[] = {
      {1, 6, "0.7", "0.7"},                // 0.3 + 0.4 is stored as 0.70000005
      {3, 11, "0.1", "9.999999E-02"},      // 0.02 + 0.08 is stored below 0.1
      {3, 7, "1.18", "1.18"},              // 1 + 0.18 is stored as 1.1800001
  };
  for (const Case& c : cases) {
    DecimalSheet sheet;
    sheet.level = c.level;
    sheet.values[4] = 3;
    sheet.values[5] = 4;
    if (c.level == 3) {
      sheet.values = {1, 1, 1, 1, 30, 40, 18, 1, 2, 8};
      sheet.wholes = {1, 1};
    }
    StartWith(sheet);
    Type(form, "Text1", c.box, QString::fromUtf8(c.typed));
    Grade();
    EXPECT_EQ(Red(c.box), c.red) << c.box;
    EXPECT_EQ(form.Score, 0) << c.box;
  }
  // The parts of such a sum are accepted one by one.
  DecimalSheet sheet;
  sheet.values[4] = 3;
  sheet.values[5] = 4;
  StartWith(sheet);
  Type(form, "Text1", 4, "0.3");
  Type(form, "Text1", 5, "0.4");
  Grade();
  EXPECT_EQ(form.Score, 14);
}

TEST_F(FractionToDecimalDrillTest, WhichRightSumsAreRefused) {
  // Every pair of tenths in boxes 4 and 5, typed with their right sum in box 6: at level 1 only
  // 0.3 + 0.4 (in either order) is refused, at level 2 twelve of the 81 pairs.
  struct Case {
    int level, range, refused;
  };
  for (const Case c : {Case{1, 5, 2}, Case{2, 9, 12}}) {
    int refused = 0;
    for (int a = 1; a <= c.range; ++a) {
      for (int b = 1; b <= c.range; ++b) {
        DecimalSheet sheet;
        sheet.level = c.level;
        sheet.values[4] = a;
        sheet.values[5] = b;
        StartWith(sheet);
        Type(form, "Text1", 6, QString::number((a + b) / 10.0));
        Grade();
        EXPECT_EQ(Red(6), QString::number((a + b) / 10.0));
        if (form.Score == 0) ++refused;
      }
    }
    EXPECT_EQ(refused, c.refused) << "level " << c.level;
  }
}

TEST_F(FractionToDecimalDrillTest, PercentagesRefusedOnlyForFourPairs) {
  // Kinds 3 and 4 answer part ÷ total × 100; only totals 50 and 90 with ratios 0.3 and 0.6
  // leave the single answer off the whole percentage.
  for (int kind : {3, 4}) {
    std::vector<std::pair<int, int>> refused;
    for (int ratio = 1; ratio <= 9; ++ratio) {
      for (int total = 1; total <= 9; ++total) {
        DecimalSheet sheet;
        sheet.applied[static_cast<std::size_t>(kind - 1)] = {ratio, total};
        sheet.kind = kind;
        StartWith(sheet);
        Type(form, "Text1", 12, QString::number(ratio * 10));
        Grade();
        EXPECT_EQ(Red(12), QString::number(ratio * 10));
        if (form.Score == 0) refused.emplace_back(ratio, total);
      }
    }
    const std::vector<std::pair<int, int>> expected = {{3, 5}, {3, 9}, {6, 5}, {6, 9}};
    EXPECT_EQ(refused, expected) << "kind " << kind;
  }
}

TEST_F(FractionToDecimalDrillTest, NumeratorShowsTheSingleProduct) {
  DecimalSheet sheet;
  sheet.level = 2;
  sheet.values[3] = 3;
  sheet.denominators[3] = 33;
  StartWith(sheet);
  EXPECT_EQ(Text(form, "Label1", 3), "99.00001");
  EXPECT_EQ(Text(form, "Label2", 3), "330");
}

TEST_F(FractionToDecimalDrillTest, GradingBeforeAnyStartComparesWithZero) {
  Grade();
  EXPECT_EQ(fraction_test::ScoreText(form), QString::fromUtf8("100てん／100てん"));
  for (int j = 0; j < 13; ++j) EXPECT_EQ(Red(j), "0") << j;
}

TEST_F(FractionToDecimalDrillTest, EmptyOrUnreadableBoxesNeverScoreOnADrawnSheet) {
  StartWith(DecimalSheet{});
  Type(form, "Text1", 0, "abc");
  Type(form, "Text1", 1, "0.1");
  Type(form, "Text1", 2, " 0.10 ");
  Grade();
  EXPECT_EQ(form.Score, 14);
  EXPECT_EQ(fraction_test::ScoreText(form), QString::fromUtf8("14てん／100てん"));
  EXPECT_EQ(form.PupilAnswers[2], 0.1f);
}

TEST_F(FractionToDecimalDrillTest, GradeButtonComesBackWithTheNextStart) {
  StartWith(DecimalSheet{});
  Grade();
  EXPECT_FALSE(form.GradeButton()->isVisible());
  EXPECT_FALSE(form.ClockRunning());
  platform::ScriptRandom(Script(DecimalSheet{}));
  Click(form.StartButton());
  EXPECT_TRUE(form.GradeButton()->isVisible());
  EXPECT_EQ(fraction_test::ScoreText(form), "");
  EXPECT_EQ(Red(0), "");
}

TEST_F(FractionToDecimalDrillTest, SecondGradingOfOneSheetShowsTheSameAnswers) {
  DecimalSheet sheet;
  sheet.level = 2;
  sheet.values[6] = 4;
  sheet.values[7] = 9;
  sheet.wholes = {3, 8};
  StartWith(sheet);
  Type(form, "Text1", 7, "3.4");
  Type(form, "Text1", 8, "8.9");
  Grade();
  EXPECT_EQ(form.Score, 14);
  EXPECT_EQ(Red(7), "3.4");
  EXPECT_EQ(Red(8), "8.9");

  // Closed and reopened, the window grades the same sheet again.
  form.Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  form.Show();
  Type(form, "Text1", 7, "3.4");
  Type(form, "Text1", 8, "8.9");
  Grade();
  EXPECT_EQ(form.Score, 14);
  EXPECT_EQ(Red(7), "3.4");
  EXPECT_EQ(Red(8), "8.9");
  EXPECT_FLOAT_EQ(form.DecimalValues[6], 0.4f);
}

// A pupil plays a level-2 sheet typing every right decimal; 0.1 + 0.6 is the one sum that the
// single-precision test refuses.
TEST_F(FractionToDecimalDrillTest, PupilTypesEveryRightAnswer) {
  DecimalSheet sheet;
  sheet.level = 2;
  sheet.values = {5, 2, 8, 3, 1, 6, 7, 9, 4, 4};
  sheet.denominators = {2, 5, 99, 12, 1, 3, 8, 40, 6, 7};
  sheet.wholes = {2, 9};
  sheet.applied = {{{4, 5}, {2, 3}, {8, 9}, {5, 2}}};
  sheet.kind = 2;
  StartWith(sheet);
  const char* answers[] = {"0.5", "0.2", "0.8", "0.3", "0.1", "0.6", "0.7",
                           "2.7", "9.9", "0.4", "0.4", "0.8", "0.2"};
  for (int j = 0; j < 13; ++j) QTest::keyClicks(Control(form, "Text1", j), answers[j]);
  Click(form.GradeButton());
  EXPECT_EQ(Red(6), "0.7");
  EXPECT_EQ(form.Score, 93);
  EXPECT_EQ(fraction_test::ScoreText(form), QString::fromUtf8("93てん／100てん"));
}

}  // namespace
