/*
 * Gives push buttons, option buttons, check boxes and text boxes their accessibility interfaces,
 * and turns user input away while at least one InputHold is alive. InstallGuardedAccessibility
 * registers GuardedInterface, which wraps a widget in the matching class; the wrappers keep no
 * copy of the widget's state and read it afresh on each call. The shared state is the count of
 * holds: InputHold raises it and filters the application's events. Accessibility calls reach a
 * widget without passing through that filter, so the wrappers' changing methods ask InputHeld()
 * themselves, while reading goes on answering during a hold.
 */
#include "platform/input_guard.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace platform {
namespace {

// The number of InputHold objects alive. It is a count and not a flag so that holds can nest: with
// two alive, the end of one leaves 1 and input stays held. It has no lock, so holds and queries
// belong on the GUI thread.
int holds = 0;

// A caption without its access-key marks: "&&" stands for one "&", a lone "&" goes.
QString WithoutAccessKeys(const QString& caption) {
  QString text;
  text.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // The increment steps past the mark, so the character after it is copied without being looked
    // at: "&Save && Exit" becomes "Save & Exit". A mark at the very end leaves the loop before
    // anything is read beyond the caption.
    if (caption[i] == u'&' && ++i == caption.size()) break;
    text.append(caption[i]);
  }
  return text;
}

// The marked letter becomes a key sequence in the platform's spelling, so "&Save" gives Alt+S. A
// caption without a mark gives an empty string, which text() takes as having no answer of its own.
QString AccessKey(const QString& caption) {
  return QKeySequence::mnemonic(caption).toString(QKeySequence::NativeText);
}

// --- buttons and option buttons ---

class GuardedButton final : public QAccessibleWidget {
 public:
  explicit GuardedButton(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {
    // QAccessibleWidget reports the receivers of this signal as controlled by the button, so a
    // checkable button names the signal that carries its state. The choice is made once, when the
    // interface is built.
    addControllingSignal(button->isCheckable() ? QStringLiteral("toggled(bool)")
                                               : QStringLiteral("clicked()"));
  }

  // Worked out on each call, since a menu or the checkable property may be set after the interface
  // exists. The menu is tested first, so a checkable push button with a menu is still a menu
  // button. Among checkable buttons autoExclusive decides: a checkable push button without it
  // answers as a check box.
  QAccessible::Role role() const override {
    const QAbstractButton* b = Button();
    if (const auto* push = qobject_cast<const QPushButton*>(b); push && push->menu()) {
      return QAccessible::ButtonMenu;
    }
    if (b->isCheckable())
      return b->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    return QAccessible::Button;
  }

  QString text(QAccessible::Text t) const override {
    QString text;
    if (t == QAccessible::Accelerator) {
      const auto* push = qobject_cast<const QPushButton*>(Button());
      // For a default button Enter takes precedence over the access key in its caption; the
      // caption is consulted only while there is no answer yet.
      if (push && push->isDefault()) {
        text = QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText);
      }
      if (text.isEmpty()) text = AccessKey(Button()->text());
    } else if (t == QAccessible::Name) {
      // A name set explicitly on the widget wins over the caption.
      text = widget()->accessibleName();
      if (text.isEmpty()) text = WithoutAccessKeys(Button()->text());
    }
    // An empty result means that nothing was found above or that another kind of text was asked
    // for; both are left to Qt's general answer.
    return text.isEmpty() ? QAccessibleWidget::text(t) : text;
  }

  void setText(QAccessible::Text t, const QString& text) override {
    if (!InputHeld()) QAccessibleWidget::setText(t, text);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    const QAbstractButton* b = Button();
    state.checkable = b->isCheckable();
    if (b->isChecked()) {
      state.checked = true;
    } else if (const auto* box = qobject_cast<const QCheckBox*>(b)) {
      state.checkStateMixed = box->checkState() == Qt::PartiallyChecked;
    }
    state.pressed = b->isDown();
    if (const auto* push = qobject_cast<const QPushButton*>(b)) {
      state.defaultButton = push->isDefault();
      if (push->menu()) state.hasPopup = true;
    }
    return state;
  }

  // An option button or check box answers on its indicator and caption.
  QRect rect() const override {
    QAbstractButton* b = Button();
    // A hidden button has no place on the screen, so it answers with an empty rectangle.
    if (!b->isVisible()) return {};
    QStyle::SubElement clickArea;
    if (qobject_cast<QRadioButton*>(b)) {
      clickArea = QStyle::SE_RadioButtonClickRect;
    } else if (qobject_cast<QCheckBox*>(b)) {
      clickArea = QStyle::SE_CheckBoxClickRect;
    } else {
      return QAccessibleWidget::rect();
    }
    QStyleOptionButton option;
    // The style measures from this option alone, and initFrom fills in only what all widgets
    // share. Without the caption and icon set below, the area would not cover them. The style
    // answers in the button's own coordinates, hence the final shift to the screen.
    option.initFrom(b);
    option.text = b->text();
    option.icon = b->icon();
    option.iconSize = b->iconSize();
    option.state |= b->isChecked() ? QStyle::State_On : QStyle::State_Off;
    return b->style()->subElementRect(clickArea, &option, b).translated(b->mapToGlobal(QPoint()));
  }

  // A disabled button offers no action of its own, only those of the base class. The names must be
  // the ones doAction() tests for. A hold does not shorten the list; doAction() refuses instead.
  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled()) {
      const QAccessible::Role r = role();
      if (r == QAccessible::ButtonMenu) {
        names << showMenuAction();
      } else if (r == QAccessible::RadioButton || Button()->isCheckable()) {
        names << toggleAction();
      } else {
        names << pressAction();
      }
    }
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    // This stands before every branch, so a hold also stops the actions passed on to the base
    // class, such as setting the focus.
    if (InputHeld() || !widget()->isEnabled()) return;
    if (action == pressAction() || action == showMenuAction()) {
      auto* push = qobject_cast<QPushButton*>(Button());
      if (push && push->menu()) {
        // showMenu() returns only when the menu has been closed, so the caller waits here for that
        // long.
        push->showMenu();
      } else {
        // animateClick() shows the button pressed and lets it go a moment later, so clicked() is
        // emitted after this method has returned.
        Button()->animateClick();
      }
    } else if (action == toggleAction()) {
      // toggle() emits toggled() but not clicked(), so code that must follow this road has to
      // listen to toggled().
      Button()->toggle();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

  QStringList keyBindingsForAction(const QString& action) const override {
    if (action == pressAction()) return {Button()->shortcut().toString()};
    return {};
  }

 private:
  // The cast holds because the constructor accepts nothing but a QAbstractButton.
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// --- text boxes ---

// What one-line and multi-line boxes answer alike: the text interfaces, and no action or
// selection while input is held.
class GuardedTextBox : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
 public:
  explicit GuardedTextBox(QWidget* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  // Callers reach the text interfaces only through this method. The casts to the exact base are
  // needed: with several base classes each has its own address inside the object, and a void
  // pointer can no longer be adjusted afterwards.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
  }

  void doAction(const QString& action) override {
    if (!InputHeld()) QAccessibleWidget::doAction(action);
  }

  // The boxes have one selection at most, so adding one replaces whatever is selected. The hold is
  // checked in setSelection().
  void addSelection(int start, int end) override { setSelection(0, start, end); }
};

// --- one-line boxes ---

class GuardedLineEdit final : public GuardedTextBox {
 public:
  explicit GuardedLineEdit(QLineEdit* box) : GuardedTextBox(box) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
  }

  QString text(QAccessible::Text t) const override {
    QString text;
    if (t == QAccessible::Value) {
      if (Box()->echoMode() == QLineEdit::Normal) {
        text = Box()->text();
      } else if (Box()->echoMode() != QLineEdit::NoEcho) {
        // One asterisk for each character, in both password modes: "abcd" reads as "****". With
        // NoEcho the string stays empty and the base class answers.
        text = QString(Box()->text().size(), u'*');
      }
    }
    return text.isEmpty() ? QAccessibleWidget::text(t) : text;
  }

  void setText(QAccessible::Text t, const QString& text) override {
    if (InputHeld()) return;
    if (t != QAccessible::Value) {
      QAccessibleWidget::setText(t, text);
      return;
    }
    // A copy is needed because validate() may rewrite the text it is given, and the rewritten text
    // is what goes into the box. An Intermediate result is refused like an Invalid one: with a
    // range of 10 to 99, "5" could still be typed further but cannot be set.
    QString newText = text;
    if (const QValidator* validator = Box()->validator()) {
      int pos = 0;
      if (validator->validate(newText, pos) != QValidator::Acceptable) return;
    }
    Box()->setText(newText);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (Box()->isReadOnly()) {
      state.readOnly = true;
    } else {
      state.editable = true;
    }
    // Everything but Normal counts as a password, NoEcho included, the same test that Hidden()
    // makes.
    state.passwordEdit = Box()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
  }

  // --- reading ---
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    // Another index leaves the zeros set above. For index 0 with nothing selected, QLineEdit gives
    // a start of -1 and a length of 0, so both ends come back as -1.
    if (index != 0) return;
    *start = Box()->selectionStart();
    *end = *start + Box()->selectionLength();
  }
  int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
  int cursorPosition() const override { return Box()->cursorPosition(); }
  QString text(int start, int end) const override {
    // This test also covers characterRect(), which asks here for its character and gives no
    // rectangle when the answer is empty.
    if (start > end || Box()->echoMode() != QLineEdit::Normal) return {};
    return Box()->text().mid(start, end - start);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override {
    // Hidden() has already written the offsets when it returns true, so the caller still gets
    // defined values.
    if (Hidden(start, end)) return {};
    return QAccessibleTextInterface::textBeforeOffset(AtCursor(offset), boundary, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override {
    if (Hidden(start, end)) return {};
    return QAccessibleTextInterface::textAfterOffset(AtCursor(offset), boundary, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override {
    if (Hidden(start, end)) return {};
    return QAccessibleTextInterface::textAtOffset(AtCursor(offset), boundary, start, end);
  }
  // Counts UTF-16 units, so a character outside the Basic Multilingual Plane counts as two. The
  // count is given in every echo mode.
  int characterCount() const override { return static_cast<int>(Box()->text().size()); }
  // Where the character falls in the box's text laid out in one line from the box's left edge.
  QRect characterRect(int offset) const override {
    const QString character = text(offset, offset + 1);
    if (character.isEmpty()) return {};
    // QLineEdit does not hand out its own layout, so one is built for the single question. Lines
    // can be created only between beginLayout() and endLayout().
    QTextLayout layout(Box()->displayText(), Box()->font());
    QTextOption option(Qt::AlignLeft);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const int top = Box()->textMargins().top();
    const QFontMetrics metrics(Box()->font());
    const QRect r(static_cast<int>(line.cursorToX(offset)), top,
                  metrics.horizontalAdvance(character), metrics.height());
    return r.translated(Box()->mapToGlobal(QPoint()));
  }
  int offsetAtPoint(const QPoint& point) const override {
    // The nearest cursor position is returned, so a point to the right of the text gives the
    // position after its last character.
    return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
  }
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;  // one-line boxes have no text attributes
    return {};
  }

  // --- changing ---
  void removeSelection(int index) override {
    if (!InputHeld() && index == 0) Box()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    // The end is turned into a length, which may be negative: start 5 and end 2 give -3, which
    // selects backwards from 5 and leaves the cursor at 2.
    if (!InputHeld() && index == 0) Box()->setSelection(start, end - start);
  }
  void setCursorPosition(int position) override {
    if (!InputHeld()) Box()->setCursorPosition(position);
  }
  void scrollToSubstring(int start, int end) override {
    // The end is visited first and the start last, so the start is sure to be in view if the
    // passage is wider than the box. The cursor stays at the start. Each call checks the hold for
    // itself.
    setCursorPosition(end);
    setCursorPosition(start);
  }
  void deleteText(int start, int end) override {
    if (!InputHeld()) Box()->setText(Box()->text().remove(start, end - start));
  }
  void insertText(int offset, const QString& text) override {
    if (InputHeld()) return;
    const QString now = Box()->text();
    // first() and sliced() demand a position within the text, so the offset is brought into range:
    // a negative one inserts at the front, one past the end appends.
    const qsizetype at = std::clamp<qsizetype>(offset, 0, now.size());
    // setText() replaces the whole content, so the undo history is lost and the cursor goes to the
    // end.
    Box()->setText(now.first(at) + Fitting(text, now.size()) + now.sliced(at));
  }
  void replaceText(int start, int end, const QString& text) override {
    if (InputHeld()) return;
    const QString now = Box()->text();
    const qsizetype from = std::clamp<qsizetype>(start, 0, now.size());
    // The lower bound is `from`, so a reversed range becomes empty: start 6 and end 2 replace
    // nothing and insert at 6.
    const qsizetype to = std::clamp<qsizetype>(end, from, now.size());
    // The characters being replaced do not count as kept. In a full box of 10, replacing 3 to 6
    // keeps 7 and leaves room for 3.
    Box()->setText(now.first(from) + Fitting(text, now.size() - (to - from)) + now.sliced(to));
  }

 private:
  QLineEdit* Box() const { return static_cast<QLineEdit*>(widget()); }
  // What of `incoming` fits beside the `kept` characters that stay: a full box cuts the end of
  // what comes in, never its own text (the box itself would cut its own tail), and never halves
  // a character outside the Basic Multilingual Plane.
  QString Fitting(const QString& incoming, qsizetype kept) const {
    // With a limit of 10 and "ABCDEFGH" in the box, "xyz" inserted at 2 has room for 2 and gives
    // "ABxyCDEFGH". Uncut, it would push the H out at the end.
    qsizetype room = std::max<qsizetype>(0, Box()->maxLength() - kept);
    if (incoming.size() <= room) return incoming;
    // A high surrogate in the last place would lose its second half, so it is dropped too: with
    // room for 3, "ab" followed by a surrogate pair keeps only "ab". The test for room above 0
    // keeps the index from becoming -1.
    if (room > 0 && incoming[room - 1].isHighSurrogate()) --room;
    return incoming.first(room);
  }
  // A password's characters are never read out.
  bool Hidden(int* start, int* end) const {
    if (Box()->echoMode() == QLineEdit::Normal) return false;
    *start = *end = -1;
    return true;
  }
  // An offset of -2 stands for the cursor's position, as it does in the multi-line box's
  // attributes(); other offsets pass unchanged.
  int AtCursor(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

// --- multi-line boxes ---

class GuardedPlainTextEdit final : public GuardedTextBox {
 public:
  explicit GuardedPlainTextEdit(QPlainTextEdit* box) : GuardedTextBox(box) {}

  QString text(QAccessible::Text t) const override {
    // Line breaks are single line feeds here, unlike the CR LF of MultiLineBox::Text(), so offsets
    // into this value agree with cursor positions.
    if (t == QAccessible::Value) return Box()->toPlainText();
    return QAccessibleWidget::text(t);
  }

  void setText(QAccessible::Text t, const QString& text) override {
    if (InputHeld()) return;
    if (t != QAccessible::Value) {
      QAccessibleWidget::setText(t, text);
    } else if (!Box()->isReadOnly()) {
      // The text goes straight into the document, past the box's key and paste handling. The limit
      // on its length is therefore left to the box, which cuts the text as it lands.
      Box()->setPlainText(text);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    state.multiLine = true;
    if (Box()->isReadOnly()) {
      state.readOnly = true;
    } else {
      state.editable = true;
    }
    return state;
  }

  // --- reading ---
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    const QTextCursor cursor = Box()->textCursor();
    // Without a selection both ends stay 0, where the one-line box answers -1.
    if (index != 0 || !cursor.hasSelection()) return;
    *start = cursor.selectionStart();
    *end = cursor.selectionEnd();
  }
  int selectionCount() const override { return Box()->textCursor().hasSelection() ? 1 : 0; }
  int cursorPosition() const override { return Box()->textCursor().position(); }
  QString text(int start, int end) const override {
    // QTextCursor marks the break between blocks with a paragraph separator. It is exchanged one
    // for one, so the string keeps the length of the range.
    return Range(start, end).selectedText().replace(QChar::ParagraphSeparator, u'\n');
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override {
    // textCursor() returns a copy, so moving it here leaves the user's caret alone.
    QTextCursor cursor = Box()->textCursor();
    cursor.setPosition(offset);
    // One before the start of the current unit lies in the unit before it, which Bounded() then
    // finds. By characters, offset 5 has the bounds 5 and 6, so the cursor goes to 4 and the
    // answer is 4 to 5.
    cursor.setPosition(QAccessible::qAccessibleTextBoundaryHelper(cursor, boundary).first - 1);
    return Bounded(cursor, boundary, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override {
    QTextCursor cursor = Box()->textCursor();
    cursor.setPosition(offset);
    // The second bound is one past the current unit, which is where the next one begins.
    cursor.setPosition(QAccessible::qAccessibleTextBoundaryHelper(cursor, boundary).second);
    return Bounded(cursor, boundary, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override {
    QTextCursor cursor = Box()->textCursor();
    cursor.setPosition(offset);
    return Bounded(cursor, boundary, start, end);
  }
  int characterCount() const override {
    // The position at the end counts each line break as one. QTextDocument::characterCount() would
    // be one higher, as it includes the document's closing separator.
    QTextCursor cursor = Box()->textCursor();
    cursor.movePosition(QTextCursor::End);
    return cursor.position();
  }
  // Where the character falls in its block's layout, less the scrolling.
  QRect characterRect(int offset) const override {
    const QTextBlock block = Box()->document()->findBlock(offset);
    if (!block.isValid()) return {};
    const QTextLayout* layout = block.layout();
    const int inBlock = offset - block.position();
    const QTextLine line = layout->lineForTextPosition(inBlock);
    const QString character = text(offset, offset + 1);
    if (!line.isValid() || character.isEmpty()) return {};
    const QFontMetrics metrics(FormatAt(block, offset).font());
    const QPointF at = layout->position();
    // Glyphs stand on the line's baseline, at y plus ascent, so a small font starts lower in a
    // tall line. With a line ascent of 20, a font height of 16 and a descent of 4, the top is 20 +
    // 4 - 16 = 8, and the font's ascent of 12 leads back to 20.
    const QRect r(
        static_cast<int>(at.x() + line.cursorToX(inBlock)),
        static_cast<int>(at.y() + line.y() + line.ascent() + metrics.descent() - metrics.height()),
        metrics.horizontalAdvance(character), metrics.height());
    return r.translated(Box()->viewport()->mapToGlobal(QPoint()) - Scrolled());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint inDocument = Box()->viewport()->mapFromGlobal(point) + Scrolled();
    return Box()->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
  }
  // The character's face, size, weight, style, colours and alignment, in the IAccessible2
  // text attribute names.
  QString attributes(int offset, int* start, int* end) const override {
    const int count = characterCount();
    if (offset == -2) offset = cursorPosition();
    // The end of the text has no character of its own, so it answers for the last one. In an empty
    // text this gives -1, which the next test turns away.
    if (offset == -1 || offset == count) offset = count - 1;
    if (offset < 0 || offset > count) {
      *start = *end = -1;
      return {};
    }
    QTextCursor cursor = Box()->textCursor();
    cursor.setPosition(offset);
    const QTextBlock block = cursor.block();
    const int blockEnd = block.position() + block.length();
    // The block's own format serves an empty line, which has no fragments for the loop to visit.
    QTextCharFormat format = block.charFormat();
    *start = block.position();
    *end = blockEnd;
    // A fragment is a run of equal format. `start` moves to the end of each one passed, so the
    // line break gets a range of its own: for "abcde" at position 10, offset 15 lies in no
    // fragment and gives 15 to 16.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.contains(offset)) {
        format = fragment.charFormat();
        *start = std::max(fragment.position(), block.position());
        *end = std::min(fragment.position() + fragment.length(), blockEnd);
        break;
      }
      *start = fragment.position() + fragment.length();
    }
    const QFont font = format.font();
    QStringList attrs;  // "name:value", in the order screen readers have always had them
    const auto add = [&attrs](const char* name, const QString& value) {
      attrs << QLatin1String(name) + u':' + value;
    };
    if (!font.family().isEmpty()) {
      QString family = font.family();
      // The backslash must come first; later in the list, it would double the backslashes just put
      // before the other characters. "A:B" becomes "A\:B".
      for (const QChar reserved : {u'\\', u':', u',', u'=', u';', u'"'}) {
        family.replace(reserved, QStringLiteral("\\") + reserved);
      }
      add("font-family", u'"' + family + u'"');
    }
    // A font sized in pixels has a point size of -1, and then no size is reported.
    if (const int points = static_cast<int>(font.pointSize()); points > 0) {
      add("font-size", QString::number(points) + QStringLiteral("pt"));
    }
    // Any weight above Normal counts as bold, so a medium or demi-bold face does too.
    add("font-weight", QLatin1String(font.weight() > QFont::Normal ? "bold" : "normal"));
    add("font-style", QLatin1String(font.style() == QFont::StyleItalic    ? "italic"
                                    : font.style() == QFont::StyleOblique ? "oblique"
                                                                          : "normal"));
    // Every underline style is reported as one solid line, a wavy one included.
    if (font.underline() || format.underlineStyle() != QTextCharFormat::NoUnderline) {
      add("text-underline-style", QStringLiteral("solid"));
      add("text-underline-type", QStringLiteral("single"));
    }
    if (block.textDirection() == Qt::RightToLeft) add("writing-mode", QStringLiteral("rl"));
    add("text-position", QStringLiteral("baseline"));
    const auto rgb = [](const QColor& c) {
      return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
    };
    // A colour that was never set has no solid brush, so it is left out rather than reported as
    // black.
    if (format.background().style() == Qt::SolidPattern) {
      add("background-color", rgb(format.background().color()));
    }
    if (format.foreground().style() == Qt::SolidPattern) {
      add("color", rgb(format.foreground().color()));
    }
    // The mask removes the vertical flags, which would otherwise make the comparisons below fail.
    const Qt::Alignment align = cursor.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    if (align == Qt::AlignLeft) add("text-align", QStringLiteral("left"));
    if (align == Qt::AlignRight) add("text-align", QStringLiteral("right"));
    if (align == Qt::AlignHCenter) add("text-align", QStringLiteral("center"));
    if (align == Qt::AlignJustify) add("text-align", QStringLiteral("justify"));
    return attrs.isEmpty() ? QString() : attrs.join(u';') + u';';
  }

  // --- changing ---
  void removeSelection(int index) override {
    if (InputHeld() || index != 0) return;
    QTextCursor cursor = Box()->textCursor();
    cursor.clearSelection();
    // The cleared cursor is a copy and has no effect on the box until it is set back.
    Box()->setTextCursor(cursor);
  }
  void setSelection(int index, int start, int end) override {
    // The anchor goes to `start` and the caret to `end`, so a reversed pair selects the same text
    // with the caret in front.
    if (!InputHeld() && index == 0) Box()->setTextCursor(Range(start, end));
  }
  void setCursorPosition(int position) override {
    if (InputHeld()) return;
    QTextCursor cursor = Box()->textCursor();
    cursor.setPosition(position);
    Box()->setTextCursor(cursor);
  }
  void scrollToSubstring(int, int) override {}
  void deleteText(int start, int end) override {
    if (!InputHeld()) Range(start, end).removeSelectedText();
  }
  void insertText(int offset, const QString& text) override {
    if (InputHeld()) return;
    QTextCursor cursor = Box()->textCursor();
    cursor.setPosition(offset);
    // The edit goes through a separate cursor on the document, so the undo history is kept, unlike
    // in the one-line box.
    cursor.insertText(text);
  }
  void replaceText(int start, int end, const QString& text) override {
    if (InputHeld()) return;
    QTextCursor cursor = Range(start, end);
    cursor.removeSelectedText();
    // Removing the selection leaves the cursor where it began, so the new text lands in the gap.
    cursor.insertText(text);
  }

 private:
  QPlainTextEdit* Box() const { return static_cast<QPlainTextEdit*>(widget()); }
  QPoint Scrolled() const {
    return {Box()->horizontalScrollBar()->sliderPosition(),
            Box()->verticalScrollBar()->sliderPosition()};
  }
  // The format of the character at offset; a line's end has that of the character before it.
  static QTextCharFormat FormatAt(const QTextBlock& block, int offset) {
    // The loop keeps the format of the last fragment it visited when none contains the offset,
    // which is how a line's end gets its answer. An empty line keeps the block's format.
    QTextCharFormat format = block.charFormat();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      format = it.fragment().charFormat();
      if (it.fragment().contains(offset)) break;
    }
    return format;
  }
  QTextCursor Range(int start, int end) const {
    QTextCursor cursor = Box()->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    return cursor;
  }
  // The offsets and the string come from the same pair of bounds, so they always agree. `at`
  // itself does not move.
  QString Bounded(const QTextCursor& at, QAccessible::TextBoundaryType boundary, int* start,
                  int* end) const {
    const QPair<int, int> bounds = QAccessible::qAccessibleTextBoundaryHelper(at, boundary);
    *start = bounds.first;
    *end = bounds.second;
    return text(bounds.first, bounds.second);
  }
};

// Asked for each class of a control from the most derived one up, before Qt's own factory, and
// answering at the same classes as Qt's: a class Qt treats on its own (a tool button, a spin
// box's line) keeps Qt's interface.
QAccessibleInterface* GuardedInterface(const QString& className, QObject* object) {
  // A null answer lets QAccessible go on to the next factory. Only widgets pass, which the casts
  // below depend on.
  if (!object || !object->isWidgetType()) return nullptr;
  // Names are compared exactly, so subclasses are met on the way up: an OptionButton gets null
  // under its own name and is wrapped when asked again as QRadioButton. QAccessible takes over the
  // object returned.
  if (className == QLatin1String("QPushButton") || className == QLatin1String("QRadioButton") ||
      className == QLatin1String("QCheckBox") || className == QLatin1String("QAbstractButton")) {
    return new GuardedButton(static_cast<QAbstractButton*>(object));
  }
  // This is the object name Qt gives the line edit inside a spin box.
  if (className == QLatin1String("QLineEdit") &&
      object->objectName() != QLatin1String("qt_spinbox_lineedit")) {
    return new GuardedLineEdit(static_cast<QLineEdit*>(object));
  }
  if (className == QLatin1String("QPlainTextEdit")) {
    return new GuardedPlainTextEdit(static_cast<QPlainTextEdit*>(object));
  }
  return nullptr;
}

}  // namespace

// The factory installed last is asked first, so this belongs after the application object is
// created. QAccessible keeps the interfaces it has made, so it must also run before a control is
// first queried.
void InstallGuardedAccessibility() { QAccessible::installFactory(&GuardedInterface); }

bool InputHeld() { return holds > 0; }

// Needs an application object, as instance() is used at once. A filter on the application sees an
// event before the object it is meant for.
InputHold::InputHold() {
  ++holds;
  QCoreApplication::instance()->installEventFilter(this);
}

InputHold::~InputHold() {
  QCoreApplication::instance()->removeEventFilter(this);
  --holds;
}

bool InputHold::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
      // Returning true ends the event here. It is dropped and not stored, so keys typed during a
      // hold do not arrive later. Shortcuts come as events of their own and need their own cases
      // above.
      return true;
    case QEvent::Close:
      // A window's close box; the program's own closing of a window is not spontaneous.
      if (event->spontaneous()) {
        // A close event starts out accepted, and stopping it would not change that: the window
        // would still close. Ignoring it is what keeps the window open.
        event->ignore();
        return true;
      }
      return false;
    default:
      // Timers, painting, mouse moves and the rest pass through, so windows go on redrawing during
      // a hold.
      return false;
  }
}

}  // namespace platform
