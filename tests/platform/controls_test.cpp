// Text boxes under hostile input: pastes of nothing, of a picture and of megabytes, typing into
// a full box, text written through the accessibility interface. Every box holds at most
// kBoxCharacterLimit characters of its text.
#include "platform/controls.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "platform/look.h"

namespace {

using platform::kBoxCharacterLimit;

class BoxTest : public ::testing::Test {
 protected:
  BoxTest() {
    single = platform::AddTextBox(&window, QStringLiteral("Text1"), {120, 120, 2000, 375});
    multi = platform::AddMultiLineBox(&window, QStringLiteral("Text2"), {120, 600, 2000, 375});
    window.show();
  }
  ~BoxTest() override { QGuiApplication::clipboard()->clear(); }

  QWidget* Box(bool multiLine) { return multiLine ? static_cast<QWidget*>(multi) : single; }
  static void Copy(const QString& text) { QGuiApplication::clipboard()->setText(text); }
  static void Paste(QWidget* box) { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); }
  // Types text as a keyboard without an input method would.
  static void Type(QWidget* box, const QString& text) {
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, {});
  }

  QWidget window;
  QLineEdit* single = nullptr;
  platform::MultiLineBox* multi = nullptr;
};

struct ClipboardCase {
  const char* what;
  std::function<void()> fill;  // puts this into the clipboard
  bool pastesText;
};

struct PasteWay {
  const char* what;
  std::function<void(QWidget*)> paste;
};

TEST_F(BoxTest, PasteOfNothingOrOfNoTextLeavesEveryBoxAsItIs) {
  const ClipboardCase clipboards[] = {
      {"nothing copied yet", [] { QGuiApplication::clipboard()->clear(); }, false},
      // What the X11 clipboard gives when nobody owns it: a source with no format at all, which
      // Qt 6.4's own multi-line paste reads past the end of.
      {"a source without any format",
       [] { QGuiApplication::clipboard()->setMimeData(new QMimeData); }, false},
      {"a picture only",
       [] {
         auto* picture = new QMimeData;
         QImage image(4, 4, QImage::Format_RGB32);
         image.fill(Qt::red);
         picture->setImageData(image);
         QGuiApplication::clipboard()->setMimeData(picture);
       },
       false},
      {"empty text", [] { Copy(QString()); }, false},
      {"text", [] { Copy(QStringLiteral("12")); }, true},
  };
  const PasteWay ways[] = {
      {"Ctrl+V", [](QWidget* box) { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); }},
      {"Shift+Insert",
       [](QWidget* box) { QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); }},
      {"the menu's paste",
       [](QWidget* box) {
         if (auto* line = qobject_cast<QLineEdit*>(box)) line->paste();
         if (auto* text = qobject_cast<QPlainTextEdit*>(box)) text->paste();
       }},
  };
  for (const bool multiLine : {false, true}) {
    for (const ClipboardCase& clipboard : clipboards) {
      for (const PasteWay& way : ways) {
        SCOPED_TRACE(std::string(multiLine ? "multi-line, " : "single-line, ") + clipboard.what +
                     ", " + way.what);
        QWidget* box = Box(multiLine);
        platform::SetBoxText(box, QStringLiteral("ab"));
        if (auto* line = qobject_cast<QLineEdit*>(box)) line->end(false);
        if (multiLine) multi->moveCursor(QTextCursor::End);
        clipboard.fill();
        way.paste(box);
        EXPECT_EQ(platform::BoxText(box),
                  clipboard.pastesText ? QStringLiteral("ab12") : QStringLiteral("ab"));
      }
    }
  }
}

TEST_F(BoxTest, MegabytePasteIsCutAtTheLimit) {
  QString megabyte;
  for (int i = 0; megabyte.size() < 1000000; ++i) megabyte += QString::number(i % 10);
  Copy(megabyte);
  for (const bool multiLine : {false, true}) {
    SCOPED_TRACE(multiLine ? "multi-line" : "single-line");
    QWidget* box = Box(multiLine);
    platform::SetBoxText(box, QString());
    Paste(box);
    EXPECT_EQ(platform::BoxText(box), megabyte.left(kBoxCharacterLimit));
    // Full: a second paste adds nothing.
    Paste(box);
    EXPECT_EQ(platform::BoxText(box).size(), kBoxCharacterLimit);
  }
  // A paste replacing a selection has the selection's room too.
  multi->SetText(QStringLiteral("xy"));
  multi->selectAll();
  Paste(multi);
  EXPECT_EQ(multi->Text(), megabyte.left(kBoxCharacterLimit));
}

TEST_F(BoxTest, LineBreaksCountTwiceAndArePastedAsTheBoxKeepsThem) {
  Copy(QStringLiteral("1\r\n2\r3\n4"));
  Paste(multi);
  EXPECT_EQ(multi->Text(), QStringLiteral("1\r\n2\r\n3\r\n4"));

  // Room for one character: a line break does not fit, nor half of a character outside the
  // Basic Multilingual Plane.
  const QString almostFull(kBoxCharacterLimit - 1, QLatin1Char('5'));
  for (const QString& pasted : {QStringLiteral("\r\n6"), QStringLiteral("\n6"),
                                QString::fromUcs4(U"\U0001F43B"), QStringLiteral("67")}) {
    SCOPED_TRACE(pasted.toStdString());
    multi->SetText(almostFull);
    multi->moveCursor(QTextCursor::End);
    Copy(pasted);
    Paste(multi);
    const QString expected =
        pasted == QStringLiteral("67") ? almostFull + QLatin1Char('6') : almostFull;
    EXPECT_EQ(multi->Text(), expected);
  }

  // Lines pasted into an empty box stop where the text, with its CR LF pairs, is full.
  Copy(QStringLiteral("123456789\n").repeated(5000));
  multi->SetText(QString());
  Paste(multi);
  const QString text = multi->Text();
  EXPECT_EQ(text.size(), kBoxCharacterLimit);
  EXPECT_TRUE(QStringLiteral("123456789\r\n").repeated(5000).startsWith(text));
}

TEST_F(BoxTest, FullBoxTakesNoMoreTypingUntilRoomIsMade) {
  const QString full(kBoxCharacterLimit, QLatin1Char('8'));
  for (const bool multiLine : {false, true}) {
    SCOPED_TRACE(multiLine ? "multi-line" : "single-line");
    QWidget* box = Box(multiLine);
    platform::SetBoxText(box, full + QStringLiteral("999"));
    EXPECT_EQ(platform::BoxText(box), full) << "a longer text set is cut too";
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->end(false);
    if (multiLine) multi->moveCursor(QTextCursor::End);

    Type(box, QStringLiteral("x"));
    Type(box, QStringLiteral("ひ"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(platform::BoxText(box), full);

    QTest::keyClick(box, Qt::Key_Backspace);
    Type(box, QStringLiteral("x"));
    EXPECT_EQ(platform::BoxText(box), full.left(kBoxCharacterLimit - 1) + QLatin1Char('x'));
  }
  // Enter's line break needs room for two.
  multi->SetText(QString(kBoxCharacterLimit - 1, QLatin1Char('8')));
  multi->moveCursor(QTextCursor::End);
  QTest::keyClick(multi, Qt::Key_Return);
  EXPECT_EQ(multi->Text().size(), kBoxCharacterLimit - 1);
  multi->SetText(QString(kBoxCharacterLimit - 2, QLatin1Char('8')));
  multi->moveCursor(QTextCursor::End);
  QTest::keyClick(multi, Qt::Key_Return);
  EXPECT_EQ(multi->Text().size(), kBoxCharacterLimit);
}

// A screen reader or a switch device writes into the box's document directly: what it writes
// is cut where it came in, and the text the box held already stays.
TEST_F(BoxTest, TextWrittenThroughTheAccessibilityInterfaceIsCutWhereItCameIn) {
  QString digits;
  for (int i = 0; digits.size() < 40000; ++i) digits += QString::number(i % 10);
  struct Case {
    const char* what;
    QString written;
    QString kept;  // what fits of it between "a" and "b"
  };
  const Case cases[] = {
      {"one line", digits, digits.left(kBoxCharacterLimit - 2)},
      // Line breaks count two: of 32 765 characters of room, 10 921 lines and one "1" fit.
      {"lines", QStringLiteral("1\n").repeated(20000),
       QStringLiteral("1\r\n").repeated(10921) + QLatin1Char('1')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    multi->SetText(QStringLiteral("ab"));
    QAccessible::queryAccessibleInterface(multi)->editableTextInterface()->insertText(1, c.written);
    EXPECT_EQ(multi->Text(), QLatin1Char('a') + c.kept + QLatin1Char('b'));
  }
}

TEST_F(BoxTest, InputMethodTextIsCutAtTheLimit) {
  multi->SetText(QString(kBoxCharacterLimit - 2, QLatin1Char('8')));
  multi->moveCursor(QTextCursor::End);
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("ひらがな"));
  QApplication::sendEvent(multi, &commit);
  EXPECT_EQ(multi->Text(),
            QString(kBoxCharacterLimit - 2, QLatin1Char('8')) + QStringLiteral("ひら"));
}

TEST(CorrectionColour, IsPureRed) { EXPECT_EQ(platform::kCorrectionColour, QColor(255, 0, 0)); }

}  // namespace
