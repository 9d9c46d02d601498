#pragma once
// The control builder: every control of every window is a standard Qt widget, placed in twips,
// named with its designer name (QObject::objectName, "Text1(3)" for array members) and coloured
// through its palette. A window's layout is a block of these calls, one line per control.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringView>
#include <QWidget>
#include <optional>
#include <string>

#include "platform/geometry.h"
#include "platform/look.h"

namespace platform {

// "Label1(3)": the object name of member 3 of a control array.
QString ArrayName(const char* name, int index);

// How a control looks; every field left out keeps the window's default.
struct Look {
  Font font = DefaultFont();
  std::optional<QColor> face{};  // background
  std::optional<QColor> text{};  // text colour
  Qt::Alignment align = Qt::AlignLeft;
  bool border = false;       // a single-line border
  bool autoSize = false;     // a label that sizes itself to its caption
  bool transparent = false;  // a label drawn over what lies beneath it
  bool wrap = true;          // a label wraps its caption within its box
};

// A label. Clicks on it stop at the label (they never reach the control beneath).
class Label : public QLabel {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent);
  // Sets the caption; a self-sizing label then grows or shrinks to fit it, keeping its top-left.
  void SetCaption(const QString& caption);
  void SetAutoSize(bool on) { autoSize_ = on; }
  bool AutoSize() const { return autoSize_; }
 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void FitToCaption();
  bool autoSize_ = false;
};

// The most characters any text box holds. A longer text, typed, pasted, dropped, set or written
// through the accessibility interface, is cut there, so that no box grows beyond what a window
// can redraw at once.
inline constexpr int kBoxCharacterLimit = 32767;

// What a text costs of kBoxCharacterLimit: one a character, two a line break, which a
// multi-line box's text holds as CR LF (a CR LF pair, a lone CR or LF, a line or paragraph
// separator).
int TextCost(QStringView text);

// A run of characters of a text, from `from` up to `to`.
struct TextSpan {
  qsizetype from = 0;
  qsizetype to = 0;
};

// What to take out of a box's text so that it costs at most kBoxCharacterLimit: the end of the
// part that came in last, which ends at `arrivalEnd`, and never half a line break or half of a
// character outside the Basic Multilingual Plane. Empty when the text fits.
TextSpan Overflow(QStringView text, qsizetype arrivalEnd);

// A multi-line text box. Enter makes a line break, which Text() holds as carriage return and
// line feed, as the box's text always has; a line break therefore counts as two characters of
// the box's kBoxCharacterLimit. Only plain text goes in: a paste or drop without text (nothing
// copied yet, a picture) leaves the box as it is. Text that reaches the document by a road the
// box does not see (the accessibility interface writes into it directly) is cut as it lands.
class MultiLineBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit MultiLineBox(QWidget* parent);
  QString Text() const;
  void SetText(const QString& text);
  void SetAlignment(Qt::Alignment align);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  // How many characters of Text() may still go in when the selection is replaced.
  int Room() const;
  // Cuts the end of the last change to the document when the text has grown beyond the limit.
  void CutOverflow();
  Qt::Alignment align_ = Qt::AlignLeft;
  qsizetype changeEnd_ = 0;  // where the last change to the document ends
};

// An option button; a click anywhere on it, its empty right part included, selects it.
class OptionButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit OptionButton(QWidget* parent);

 protected:
  bool hitButton(const QPoint& pos) const override;
};

// A picture from the program's resources (":/pictures/NAME.svg").
class Picture : public QLabel {
  Q_OBJECT
 public:
  enum class Fit { Stretch, Natural };
  Picture(QWidget* parent, const QString& resource, Fit fit);
 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Render();
  QString resource_;
  Fit fit_;
};

// Painted decorations: they take no clicks and lie beneath every other control.
class Decoration : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { RoundedRectangle, Rectangle, FilledSquare, Line };
  Decoration(QWidget* parent, Kind kind, QColor colour);
  Kind ShapeKind() const { return kind_; }
  QColor Colour() const { return colour_; }
  void SetLine(QPoint from, QPoint to, int width) {
    from_ = from;
    to_ = to;
    width_ = width;
  }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_;
  QColor colour_;
  QPoint from_, to_;  // a line's ends, in the widget's own pixels
  int width_ = 2;     // a line's width in pixels
};

// --- builders: each places the control at its twips rectangle and names it ---

Label* AddLabel(QWidget* parent, const QString& name, Twips at, const QString& caption,
                const Look& look = {});
QLineEdit* AddTextBox(QWidget* parent, const QString& name, Twips at, const Look& look = {});
MultiLineBox* AddMultiLineBox(QWidget* parent, const QString& name, Twips at,
                              const Look& look = {});
QPushButton* AddButton(QWidget* parent, const QString& name, Twips at, const QString& caption,
                       const Look& look = {});
// A frame holding option buttons; options are placed relative to it.
QGroupBox* AddFrame(QWidget* parent, const QString& name, Twips at, const QString& caption,
                    const Look& look = {});
OptionButton* AddOption(QWidget* frame, const QString& name, Twips at, const QString& caption,
                        const Look& look = {});
Picture* AddPicture(QWidget* parent, const QString& name, Twips at, const QString& resource,
                    Picture::Fit fit = Picture::Fit::Stretch);
Decoration* AddShape(QWidget* parent, const QString& name, Twips at, Decoration::Kind kind,
                     QColor colour);
// A line from (x1, y1) to (x2, y2) in twips, width pixels wide.
Decoration* AddLine(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2,
                    QColor colour, int width = 2);

// --- reading and writing boxes of either kind ---

QString BoxText(const QWidget* box);
void SetBoxText(QWidget* box, const QString& text);
std::string BoxUtf8(const QWidget* box);
// Sets the text colour of a box or label.
void SetTextColour(QWidget* control, QColor colour);
QColor TextColour(const QWidget* control);
// Sets the face (background) colour of a control.
void SetFaceColour(QWidget* control, QColor colour);
QColor FaceColour(const QWidget* control);
// A control's place and size in twips, for tests and layout checks.
Twips PlaceOf(const QWidget* control);

}  // namespace platform
