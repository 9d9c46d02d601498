// The program's own accessibility for buttons, option buttons and text boxes: a screen reader
// learns from it what it learnt from Qt's, and it refuses every action and edit while input is
// held.
#include "platform/input_guard.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace {

// One window with a control of every kind that acts.
struct Controls {
  Controls() {
    // Described records screen rectangles, so both instances need the same size, and the test
    // later moves the second window onto the position of the first.
    window.setGeometry(100, 100, 400, 300);
    ok = platform::AddButton(&window, QStringLiteral("Command1"), {120, 120, 1200, 375},
                             QStringLiteral("&OK"));
    // The default button, like the option checked below, shows in the state flags, so the
    // comparison covers more than plain controls.
    ok->setDefault(true);
    QGroupBox* frame = platform::AddFrame(&window, QStringLiteral("Frame1"), {1500, 120, 2000, 900},
                                          QStringLiteral("レベル"));
    first = platform::AddOption(frame, QStringLiteral("Option1(0)"), {120, 240, 1500, 255},
                                QStringLiteral("レベル１"));
    second = platform::AddOption(frame, QStringLiteral("Option1(1)"), {120, 540, 1500, 255},
                                 QStringLiteral("レベル２"));
    first->setChecked(true);
    line = platform::AddTextBox(&window, QStringLiteral("Text1"), {120, 1200, 2000, 375});
    // The space and the comma give the word boundaries something to split, and cursor position 4,
    // between "3" and "4", can be mistaken neither for the start nor for the end of the seven
    // characters.
    line->setText(QStringLiteral("12 34,5"));
    line->setCursorPosition(4);
    password = platform::AddTextBox(&window, QStringLiteral("Text2"), {120, 1800, 2000, 375});
    password->setEchoMode(QLineEdit::Password);
    password->setText(QStringLiteral("secret"));
    multi = platform::AddMultiLineBox(&window, QStringLiteral("Text3"), {120, 2400, 3000, 1200});
    // Two lines, so that line boundaries are also asked for across a line break.
    multi->SetText(QStringLiteral("ab cd\r\nef 7"));
    window.show();
  }
  // The order is part of the contract: the test pairs the controls of two instances by their index
  // in this list.
  std::vector<QWidget*> All() const { return {ok, first, second, line, password, multi}; }

  QWidget window;
  QPushButton* ok = nullptr;
  platform::OptionButton* first = nullptr;
  platform::OptionButton* second = nullptr;
  QLineEdit* line = nullptr;
  QLineEdit* password = nullptr;
  platform::MultiLineBox* multi = nullptr;
};

QAccessibleInterface* Accessible(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

// Everything a screen reader reads of a control, as one text.
std::string Described(QAccessibleInterface* iface) {
  QStringList parts;
  parts << QString::number(iface->role());
  for (const QAccessible::Text t : {QAccessible::Name, QAccessible::Value, QAccessible::Description,
                                    QAccessible::Accelerator, QAccessible::Help}) {
    parts << iface->text(t);
  }
  QAccessible::State state = iface->state();
  state.focused = state.active = false;  // the two windows take turns at being active
  quint64 bits = 0;
  // The state is a set of bit-fields. Copied into one integer, all its flags are compared at once,
  // and a difference shows up in the hexadecimal part.
  std::memcpy(&bits, &state, sizeof bits);
  parts << QString::number(bits, 16);
  const QRect r = iface->rect();
  parts << QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
  // The action and text interfaces are optional and null where a control has none. A control that
  // gains or loses one gets a different number of parts and so fails the comparison.
  if (QAccessibleActionInterface* actions = iface->actionInterface()) {
    parts << actions->actionNames();
    for (const QString& a : actions->actionNames()) parts << actions->keyBindingsForAction(a);
  }
  if (QAccessibleTextInterface* text = iface->textInterface()) {
    const int count = text->characterCount();
    parts << QString::number(count) << text->text(0, count)
          << QString::number(text->cursorPosition()) << QString::number(text->selectionCount());
    for (int k = 0; k < count; ++k) {
      // Zeroed so that a call that leaves the offsets alone still gives a repeatable text.
      int start = 0, end = 0;
      for (const auto boundary :
           {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::LineBoundary}) {
        // The range is read after the call has filled it in: since C++17 the left operand of << is
        // evaluated before the right one. The same holds for the lines below.
        parts << text->textAtOffset(k, boundary, &start, &end)
              << QStringLiteral("%1-%2").arg(start).arg(end);
        parts << text->textBeforeOffset(k, boundary, &start, &end)
              << QStringLiteral("%1-%2").arg(start).arg(end);
        parts << text->textAfterOffset(k, boundary, &start, &end)
              << QStringLiteral("%1-%2").arg(start).arg(end);
      }
      parts << text->attributes(k, &start, &end) << QStringLiteral("%1-%2").arg(start).arg(end);
      const QRect c = text->characterRect(k);
      parts << QStringLiteral("%1,%2 %3x%4").arg(c.x()).arg(c.y()).arg(c.width()).arg(c.height());
      // A round trip from character to rectangle and back to offset. An empty rectangle has no
      // centre that lies on the character, so it is left out.
      if (!c.isEmpty()) parts << QString::number(text->offsetAtPoint(c.center()));
    }
  }
  return parts.join(u'|').toStdString();
}

// One test: Qt's interfaces can only be met before the program's are installed.
TEST(GuardedAccessibility, ReadsAsQtsOwnAndRefusesWhileInputIsHeld) {
  const Controls before;
  std::vector<std::string> qts;
  // The descriptions are kept as strings, so the later comparison no longer needs the interfaces
  // of the first window.
  for (QWidget* w : before.All()) qts.push_back(Described(Accessible(w)));

  platform::InstallGuardedAccessibility();
  Controls controls;
  // Has to come before the comparison, because the rectangles in the descriptions are in screen
  // coordinates.
  controls.window.move(before.window.pos());
  const std::vector<QWidget*> all = controls.All();
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(Described(Accessible(all[i])), qts[i]) << all[i]->objectName().toStdString();
  }

  // While input is held nothing acts; after the hold everything does as before.
  QAccessibleEditableTextInterface* lineEdits = Accessible(controls.line)->editableTextInterface();
  // The text interfaces are fetched once, before the hold, so the very same objects have to refuse
  // during it and work after it.
  QAccessibleEditableTextInterface* multiEdits =
      Accessible(controls.multi)->editableTextInterface();
  QAccessibleTextInterface* multiText = Accessible(controls.multi)->textInterface();
  // Run once held and once free. When free, the one-line box goes from "9" to "89" and, with the
  // character at offset 1 deleted, to "8"; the multi-line box goes from "x" to "yz" and ends with
  // its first character selected.
  const auto act = [&] {
    Accessible(controls.ok)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Accessible(controls.second)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    Accessible(controls.line)->setText(QAccessible::Value, QStringLiteral("9"));
    lineEdits->insertText(0, QStringLiteral("8"));
    lineEdits->deleteText(1, 2);
    Accessible(controls.multi)->setText(QAccessible::Value, QStringLiteral("x"));
    multiEdits->replaceText(0, 1, QStringLiteral("yz"));
    multiText->setSelection(0, 0, 1);
  };
  {
    // The hold lasts as long as this object, so the closing brace ends it. The checks of the
    // refusal must stay inside the block.
    platform::InputHold hold;
    ASSERT_TRUE(platform::InputHeld());
    act();
    EXPECT_FALSE(controls.ok->isDown());
    EXPECT_TRUE(controls.first->isChecked());
    EXPECT_EQ(controls.line->text(), QStringLiteral("12 34,5"));
    EXPECT_EQ(controls.multi->Text(), QStringLiteral("ab cd\r\nef 7"));
    EXPECT_FALSE(controls.multi->textCursor().hasSelection());
  }
  EXPECT_FALSE(platform::InputHeld());
  act();
  // Must follow act() without an event loop running in between, since the button is only down
  // until its click is finished.
  EXPECT_TRUE(controls.ok->isDown()) << "pressed, clicking a moment later";
  EXPECT_TRUE(controls.second->isChecked());
  EXPECT_EQ(controls.line->text(), QStringLiteral("8"));
  EXPECT_EQ(controls.multi->Text(), QStringLiteral("yz"));
  EXPECT_TRUE(controls.multi->textCursor().hasSelection());
}

// A nearly full one-line box keeps its own text when a screen reader writes into it: what comes
// in is cut to the room left, as typing and pasting cut it.
TEST(GuardedAccessibility, AFullOneLineBoxCutsWhatComesInNotItsOwnText) {
  // Installed here too, so that this test also works when it is run alone.
  platform::InstallGuardedAccessibility();
  QWidget window;
  QLineEdit* box = platform::AddTextBox(&window, QStringLiteral("Text1"), {120, 120, 2000, 375});
  // One character short of the limit: limit - 3 ones and the two letters. The letters at the end
  // show at once if the box cuts its own tail instead of the incoming text.
  const QString own = QString(platform::kBoxCharacterLimit - 3, u'1') + QStringLiteral("ab");
  struct Case {
    const char* what;
    std::function<void(QAccessibleEditableTextInterface*)> write;
    QString kept;
  };
  // With room for one, inserting "xyz" at 1 keeps only "x". Replacing the first character frees a
  // second place, so "wx" of "wxyz" stays. An offset past the end counts as the end.
  const Case cases[] = {
      {"insert", [](auto* e) { e->insertText(1, QStringLiteral("xyz")); },
       QStringLiteral("1x") + own.sliced(1)},
      {"replace", [](auto* e) { e->replaceText(0, 1, QStringLiteral("wxyz")); },
       QStringLiteral("wx") + own.sliced(1)},
      {"a character outside the BMP is not halved",
       [](auto* e) { e->insertText(0, QStringLiteral("x\U0001F600")); }, QStringLiteral("x") + own},
      {"offsets past the end", [](auto* e) { e->insertText(99999, QStringLiteral("xyz")); },
       own + QStringLiteral("x")},
  };
  for (const Case& c : cases) {
    // Each case leaves the box full, so the next one needs the starting text again.
    box->setText(own);
    c.write(QAccessible::queryAccessibleInterface(box)->editableTextInterface());
    EXPECT_EQ(box->text(), c.kept) << c.what;
    EXPECT_LE(box->text().size(), platform::kBoxCharacterLimit) << c.what;
  }
}

}  // namespace
