// The word-problem board as a pupil uses it: its own board beside the hundred-square game's,
// a click on a cell posing that cell's problem, start and grading of the hundred cells.
#include "drills/hundred_square/word_problem_board.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "drills/common/numbers.h"
#include "drills/hundred_square/word_problem_templates.h"
#include "platform/controls.h"
#include "platform/look.h"
#include "tests/support/code_points.h"
#include "tests/support/drill_fixture.h"
#include "tests/support/label_ink.h"
#include "tests/support/places.h"

namespace {

using drills::kBoardSize;
using drills::NumberMaking;
using drills::WordProblemBoard;
using test_support::Place;

const QColor kBoardColour(192, 255, 255);
const QColor kStartColour(0, 0, 64);

class WordProblemBoardTest : public test_support::DrillFixture<WordProblemBoard> {
 protected:
  QWidget* Cell(int row, int column) { return drill().CellBox(row, column); }
  QString CellText(int row, int column) { return platform::BoxText(Cell(row, column)); }
  float Answer(int row, int column) {
    return drill().Sheet().CorrectAnswers[static_cast<std::size_t>(row)]
                                         [static_cast<std::size_t>(column)];
  }
  QString Problem() { return drill().ProblemLabel()->text(); }

  // Clicks cell (row, column) with the template's draws scripted to give these whole numbers.
  void ClickCell(int row, int column, const std::vector<int>& wholes) {
    const drills::WordProblemTemplate& t =
        drills::WordProblemTemplates()[static_cast<std::size_t>(row)]
                                      [static_cast<std::size_t>(column)];
    std::vector<test_support::Draw> draws;
    std::size_t next = 0;
    for (const NumberMaking& m : {t.a, t.b}) {
      if (m.source != NumberMaking::Source::kDrawn) continue;
      ASSERT_LT(next, wholes.size());
      draws.push_back({wholes[next++], m.n, m.k});
    }
    ASSERT_EQ(next, wholes.size());
    test_support::ScriptDraws(draws);
    ASSERT_TRUE(Cell(row, column)->isVisible());
    QTest::mouseClick(drills::CellLayer::MouseTarget(Cell(row, column)), Qt::LeftButton);
  }
  // Types as the pupil does, key by key, at the end of the cell's text.
  void TypeKeys(int row, int column, const char* keys) {
    if (auto* line = qobject_cast<QLineEdit*>(Cell(row, column))) line->end(false);
    if (auto* box = qobject_cast<QPlainTextEdit*>(Cell(row, column))) {
      box->moveCursor(QTextCursor::End);
    }
    QTest::keyClicks(Cell(row, column), QString::fromLatin1(keys));
  }
};

// --- the board ---

TEST_F(WordProblemBoardTest, TheBoardStandsWhereItDiffersFromTheGame) {
  test_support::ExpectPlaces(
      drill().Widget(),
      {
          Place{"Label6", -1, {360, 120, 4935, 255}},    Place{"Text1", 0, {1080, 1560, 615, 375}},
          Place{"Text10", 9, {6480, 4800, 615, 375}},    Place{"Text2", 4, {3480, 1920, 615, 405}},
          Place{"Text2", 7, {5280, 1920, 600, 405}},     Place{"Text9", 6, {4680, 4440, 600, 405}},
          Place{"Text7", 0, {1080, 3720, 600, 375}},     Place{"Text7", 1, {1680, 3720, 615, 375}},
          Place{"Label1", 0, {1080, 1200, 615, 375}},    Place{"Label1", 3, {2880, 1200, 735, 375}},
          Place{"Label1", 9, {6480, 1200, 615, 375}},    Place{"Label1", 10, {480, 1200, 615, 375}},
          Place{"Label2", 0, {480, 1560, 615, 375}},     Place{"Label2", 7, {480, 4080, 615, 495}},
          Place{"Label2", 8, {480, 4440, 615, 375}},     Place{"Label2", 9, {480, 4800, 615, 495}},
          Place{"Label3", -1, {1080, 5400, 4200, 1320}}, Place{"Shape5", 0, {1680, 7560, 255, 255}},
          Place{"Shape5", 1, {1920, 7320, 255, 255}},
      });
  EXPECT_SAME_CODE_POINTS(drill().TitleLabel()->text(), "5年生 の 百ます\u3000応用問題");
}

TEST_F(WordProblemBoardTest, CellsHeadersAndProblemLabelHaveTheirLooks) {
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      // No red first cell here: every cell alike.
      EXPECT_EQ(platform::FaceColour(Cell(r, c)), kBoardColour) << r << ", " << c;
      EXPECT_EQ(platform::TextColour(Cell(r, c)), platform::kSystemText) << r << ", " << c;
      EXPECT_TRUE(CellText(r, c).isEmpty());
    }
  }
  for (int i = 0; i < kBoardSize; ++i) {
    for (platform::Label* header : {drill().ColumnHeaderLabel(i), drill().RowHeaderLabel(i)}) {
      EXPECT_TRUE(header->text().isEmpty());
      EXPECT_EQ(header->frameShape(), QFrame::NoFrame);
      EXPECT_FALSE(header->autoFillBackground());
      EXPECT_DOUBLE_EQ(header->font().pointSizeF(), 14.25);
      EXPECT_EQ(header->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
  }
  EXPECT_DOUBLE_EQ(drill().CornerLabel()->font().pointSizeF(), 15.75);
  EXPECT_FALSE(drill().CornerLabel()->autoFillBackground());

  const platform::Label* problem = drill().ProblemLabel();
  EXPECT_EQ(problem->font().family(), platform::FamilyName(platform::Typeface::Mincho));
  EXPECT_DOUBLE_EQ(problem->font().pointSizeF(), 9.75);
  EXPECT_TRUE(problem->font().bold());
  EXPECT_TRUE(problem->wordWrap());
  EXPECT_EQ(problem->frameShape(), QFrame::Box);
  EXPECT_EQ(problem->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

  // As painted: the headers show the window through them, the problem label is white with red
  // writing.
  drill().ProblemLabel()->SetCaption(QStringLiteral("■■■■■■"));
  const QImage shot = drill().Widget()->grab().toImage();
  const QRect header = drill().ColumnHeaderLabel(5)->geometry();
  EXPECT_EQ(shot.pixelColor(header.center()), kBoardColour);
  EXPECT_EQ(shot.pixelColor(header.topLeft()), kBoardColour);  // no border
  const QRect label = drill().ProblemLabel()->geometry();
  EXPECT_EQ(shot.pixelColor(label.bottomRight() - QPoint(4, 4)), platform::kWhite);
  bool red = false;
  for (int x = label.left() + 2; x < label.left() + 60 && !red; ++x) {
    for (int y = label.top() + 2; y < label.top() + 20 && !red; ++y) {
      red = shot.pixelColor(x, y) == platform::kRed;
    }
  }
  EXPECT_TRUE(red);
}

TEST_F(WordProblemBoardTest, CellsAreMultiLine) {
  // Enter stores CR LF in the cell; the answer is read up to the CR.
  ClickCell(3, 8, {20});  // the fixed answer 6
  TypeKeys(3, 8, "6");
  QTest::keyClick(Cell(3, 8), Qt::Key_Return);
  TypeKeys(3, 8, "9");
  EXPECT_EQ(CellText(3, 8), QStringLiteral("6\r\n9"));
  Grade();
  EXPECT_EQ(CellText(3, 8), QStringLiteral("6\r\n9"));
  EXPECT_EQ(drill().Score, 1);
  // The cell, a multi-line box now, still poses its problem when clicked.
  ASSERT_NE(qobject_cast<QPlainTextEdit*>(Cell(3, 8)), nullptr);
  ClickCell(3, 8, {59});
  EXPECT_NE(Problem().indexOf(QStringLiteral("59問")), -1);
}

// --- start ---

TEST_F(WordProblemBoardTest, StartClearsTheBoardNumbersTheHeadersAndPosesNothing) {
  ClickCell(0, 0, {3, 4});
  Type(Cell(0, 0), QStringLiteral("12"));
  Grade();  // every cell but a right one now red
  ASSERT_EQ(platform::TextColour(Cell(5, 5)), platform::kRed);

  platform::ScriptRandom({0.5f});
  Start();
  EXPECT_EQ(platform::ScriptedRandomLeft(), 1u);  // nothing drawn
  platform::ClearRandomScript();
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      EXPECT_TRUE(CellText(r, c).isEmpty());
      EXPECT_EQ(platform::TextColour(Cell(r, c)), kStartColour);
      EXPECT_EQ(Answer(r, c), 0.0f);
    }
  }
  for (int i = 0; i < kBoardSize; ++i) {
    EXPECT_EQ(drill().ColumnHeaderLabel(i)->text(), QString::number(i));
    EXPECT_EQ(drill().RowHeaderLabel(i)->text(), QString::number(i));
  }
  EXPECT_TRUE(drill().CornerLabel()->text().isEmpty());
  EXPECT_TRUE(ScoreText().isEmpty());
  EXPECT_TRUE(drill().ClockRunning());
  // One ASCII blank after あおい, ideographic blanks after はこを, だいが and このはこに, five
  // ASCII blanks after でます、.
  EXPECT_SAME_CODE_POINTS(
      Problem(),
      "あおい はこを\u3000おすともんだいが\u3000でます、     このはこに\u3000こたえてね！");
}

// --- posing ---

TEST_F(WordProblemBoardTest, AClickPosesTheCellsProblemAndTouchesNothingElse) {
  Start();
  Type(Cell(2, 4), QStringLiteral("7"));
  ClickCell(2, 4, {101, 11});
  EXPECT_SAME_CODE_POINTS(
      Problem(),
      " 101個\u3000ある\u3000いちご\u3000を\u3000 11 個ずつ\u3000箱に\u3000いれると"
      "\u3000あまり\u3000は\u3000なんこ\u3000ですか？");
  EXPECT_EQ(Answer(2, 4), 2.0f);
  EXPECT_EQ(drill().Sheet().FirstNumbers[4], 101.0f);
  EXPECT_EQ(drill().Sheet().SecondNumbers[4], 11.0f);
  // The cell, the headers and the clock stay as they were.
  EXPECT_EQ(CellText(2, 4), QStringLiteral("7"));
  EXPECT_EQ(platform::TextColour(Cell(2, 4)), kStartColour);
  EXPECT_EQ(drill().ColumnHeaderLabel(4)->text(), QStringLiteral("4"));
  EXPECT_EQ(drill().RowHeaderLabel(4)->text(), QStringLiteral("4"));
  EXPECT_TRUE(drill().ClockRunning());

  Grade();
  ClickCell(4, 3, {7});  // after a grading too; the stopped clock stays stopped
  EXPECT_EQ(Answer(4, 3), 51.0f);
  EXPECT_FALSE(drill().ClockRunning());
  EXPECT_EQ(platform::TextColour(Cell(4, 3)), platform::kRed);
}

// Every problem shows whole in the problem label, at the smallest and at the largest numbers its
// template draws, read from the painted label: the long sentences are written smaller rather
// than losing their last line, every other one keeps the designed size, and the start text is
// written in the designed size again.
TEST_F(WordProblemBoardTest, EveryProblemShowsWholeInTheProblemLabel) {
  Start();
  platform::Label* label = drill().ProblemLabel();
  const QFont designed = platform::MakeFont(platform::Mincho(9.75));
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      const drills::WordProblemTemplate& t =
          drills::WordProblemTemplates()[static_cast<std::size_t>(row)]
                                        [static_cast<std::size_t>(column)];
      for (bool largest : {false, true}) {
        std::vector<int> wholes;
        for (const NumberMaking& m : {t.a, t.b}) {
          if (m.source == NumberMaking::Source::kDrawn) {
            wholes.push_back(largest ? m.k + m.n - 1 : m.k);
          }
        }
        ClickCell(row, column, wholes);
        SCOPED_TRACE(testing::Message()
                     << "cell " << row << ", " << column << (largest ? ", largest" : ", smallest")
                     << ": " << Problem().toStdString());
        EXPECT_TRUE(test_support::ShowsWhole(*label, 0));
        if (label->font() == designed) continue;
        EXPECT_LT(label->font().pointSizeF(), 9.75);
        // Lowered only where the designed size cuts the sentence off.
        const std::unique_ptr<QLabel> asDesigned = test_support::Twin(*label, label->size());
        asDesigned->setFont(designed);
        EXPECT_FALSE(test_support::ShowsWhole(*asDesigned, 0));
      }
    }
  }
  Start();
  EXPECT_EQ(label->font(), designed);
}

TEST_F(WordProblemBoardTest, EveryClickPosesAfreshAlsoInTheFocusedCell) {
  Start();
  ClickCell(4, 3, {2});  // 360 in 2 equal parts
  QApplication::setActiveWindow(drill().Widget());
  Cell(4, 3)->setFocus();
  ASSERT_TRUE(Cell(4, 3)->hasFocus());
  TypeKeys(4, 3, "180");
  ClickCell(4, 3, {7});  // a click to move the cursor poses a new problem
  EXPECT_EQ(Answer(4, 3), 51.0f);
  EXPECT_NE(Problem().indexOf(QStringLiteral("\u30007 等分")), -1);
  EXPECT_EQ(CellText(4, 3), QStringLiteral("180"));
  Grade();
  // The answer typed for the first problem is graded against the second.
  EXPECT_EQ(CellText(4, 3), QStringLiteral("51"));
  EXPECT_EQ(platform::TextColour(Cell(4, 3)), platform::kRed);
}

TEST_F(WordProblemBoardTest, APressAndAReleaseInDifferentCellsPoseNothing) {
  ClickCell(4, 4, {5});
  const QString posed = Problem();
  // Pressed in one cell, released in another: no click.
  QTest::mousePress(drills::CellLayer::MouseTarget(Cell(4, 4)), Qt::LeftButton);
  QTest::mouseRelease(drills::CellLayer::MouseTarget(Cell(4, 5)), Qt::LeftButton);
  EXPECT_EQ(Problem(), posed);
  EXPECT_EQ(Answer(4, 4), 78.0f);  // radius 5: 78.5 cut
  EXPECT_EQ(Answer(4, 5), 0.0f);
}

TEST_F(WordProblemBoardTest, AProblemPosedBeforeAStartIsForgottenByIt) {
  ClickCell(3, 2, {2125});
  ASSERT_EQ(Answer(3, 2), 6.0f);
  Type(Cell(3, 2), QStringLiteral("6"));
  Start();
  EXPECT_TRUE(CellText(3, 2).isEmpty());
  EXPECT_EQ(Answer(3, 2), 0.0f);
  Type(Cell(3, 2), QStringLiteral("6"));
  Grade();
  EXPECT_EQ(CellText(3, 2), QStringLiteral("0"));
}

// --- grading ---

TEST_F(WordProblemBoardTest, AFreshBoardIsGradedAgainstZeros) {
  // Every empty cell is wrong and shows 0 in red; a cell holding anything that reads 0 is right.
  Type(Cell(1, 1), QStringLiteral("0"));
  Type(Cell(2, 2), QStringLiteral("abc"));
  Type(Cell(3, 3), QStringLiteral(" "));
  Grade();
  EXPECT_EQ(drill().Score, 3);
  EXPECT_EQ(CellText(2, 2), QStringLiteral("abc"));
  EXPECT_EQ(platform::TextColour(Cell(2, 2)), platform::kSystemText);
}

TEST_F(WordProblemBoardTest, AnUntouchedBoardScoresZeroThenFullMarks) {
  Grade();
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      EXPECT_EQ(CellText(r, c), QStringLiteral("0"));
      EXPECT_EQ(platform::TextColour(Cell(r, c)), platform::kRed);
    }
  }
  EXPECT_SAME_CODE_POINTS(ScoreText(), "0  てん ");
  Grade();  // the corrections are graded as they stand
  EXPECT_SAME_CODE_POINTS(ScoreText(), "100  てん ");
}

TEST_F(WordProblemBoardTest, ARightAnswerStaysAndTheRedStaysUntilTheNextStart) {
  Start();
  ClickCell(6, 0, {31, 41});
  const float right = Answer(6, 0);
  Type(Cell(6, 0), QString::fromStdString(drills::NumberText(right)));
  ClickCell(0, 1, {4});  // 4 兆円 by 1000: 40 億円
  Type(Cell(0, 1), QStringLiteral("41"));
  Grade();
  EXPECT_EQ(drill().Score, 1);
  EXPECT_EQ(platform::TextColour(Cell(6, 0)), kStartColour);
  EXPECT_EQ(CellText(0, 1), QStringLiteral("40"));
  EXPECT_EQ(platform::TextColour(Cell(0, 1)), platform::kRed);
  // Typing over the red correction keeps its colour.
  Type(Cell(0, 1), QString());
  TypeKeys(0, 1, "40");
  EXPECT_EQ(platform::TextColour(Cell(0, 1)), platform::kRed);
  Grade();
  EXPECT_EQ(drill().Score, 100);
}

TEST_F(WordProblemBoardTest, ACorrectionThatReadsBackAsAnotherSingleStaysWrong) {
  Start();
  ClickCell(1, 0, {84, 5});  // A = 8.4: the answer 840 is stored as 839.999939
  Grade();
  EXPECT_EQ(CellText(1, 0), QStringLiteral("839.9999"));
  Grade();
  EXPECT_EQ(CellText(1, 0), QStringLiteral("839.9999"));
  EXPECT_EQ(drill().Score, 99);
  Type(Cell(1, 0), QStringLiteral("840"));  // the exact answer is refused as well
  Grade();
  EXPECT_EQ(drill().Score, 99);
}

TEST_F(WordProblemBoardTest, AReopenedBoardGradesAgainstTheLastBoardsAnswers) {
  Start();
  ClickCell(9, 0, {7, 2});
  ClickCell(9, 9, {5});
  Reopen();
  for (int i = 0; i < kBoardSize; ++i) EXPECT_TRUE(drill().ColumnHeaderLabel(i)->text().isEmpty());
  EXPECT_SAME_CODE_POINTS(Problem(), " スタート をおしてね ！");
  Grade();
  EXPECT_EQ(CellText(9, 0), QStringLiteral("5040"));
  EXPECT_EQ(CellText(9, 9), QStringLiteral("152.5"));
  EXPECT_EQ(CellText(0, 0), QStringLiteral("0"));
  EXPECT_EQ(drill().Score, 0);
}

}  // namespace
