#include "platform/controls.h"

#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace platform {

QString ArrayName(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(index);
}

namespace {

// Setting the geometry is also what leads a Picture to draw itself, through its resize event.
void Place(QWidget* w, const QString& name, Twips at) {
  w->setObjectName(name);
  w->setGeometry(ToPixels(at));
}

void ApplyColours(QWidget* w, const Look& look, QPalette::ColorRole faceRole,
                  QPalette::ColorRole textRole) {
  // Starts from the widget's present palette, so a colour left out of the look keeps its inherited
  // value.
  QPalette pal = w->palette();
  if (look.face) {
    pal.setColor(faceRole, *look.face);
    // FaceColour reads Window for an option button, although its face is painted from Button;
    // without this copy it would report the old colour.
    if (faceRole != QPalette::Window) pal.setColor(QPalette::Window, *look.face);
  }
  if (look.text) {
    pal.setColor(textRole, *look.text);
    // For the same reason a push button's caption colour goes into WindowText too, where
    // TextColour looks for it.
    if (textRole != QPalette::WindowText) pal.setColor(QPalette::WindowText, *look.text);
  }
  w->setPalette(pal);
}

}  // namespace

// --- Label ---

Label::Label(QWidget* parent) : QLabel(parent) {}

void Label::SetCaption(const QString& caption) {
  setText(caption);
  if (autoSize_) FitToCaption();
}

// The size comes from the label's font, wrapping, margin and frame as they stand now, so these
// must be set before the caption.
void Label::FitToCaption() {
  const QPoint topLeft = geometry().topLeft();
  adjustSize();
  move(topLeft);
}

// An accepted press is not passed on to the parent widget.
void Label::mousePressEvent(QMouseEvent* event) { event->accept(); }

// A press dragged off the label and released outside gives no click. The button is not checked, so
// a right click counts as well.
void Label::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (rect().contains(event->position().toPoint())) emit clicked();
}

// --- the limit of every box ---

namespace {

bool IsLineBreak(QChar c) {
  return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator ||
         c == QChar::LineSeparator;
}

// The characters of a text that are never cut apart, from index i: a CR LF pair, a character
// outside the Basic Multilingual Plane, or one character; and what they cost of the limit.
struct Unit {
  qsizetype length;
  int cost;
};

Unit UnitAt(QStringView text, qsizetype i) {
  const QChar c = text[i];
  const bool more = i + 1 < text.size();
  if (c == QLatin1Char('\r') && more && text[i + 1] == QLatin1Char('\n')) return {2, 2};
  if (c.isHighSurrogate() && more && text[i + 1].isLowSurrogate()) return {2, 2};
  return {1, IsLineBreak(c) ? 2 : 1};
}

// How many characters from the start of a text fit in room characters of a box's limit.
qsizetype FittingLength(QStringView text, int room) {
  int cost = 0;
  qsizetype kept = 0;
  while (kept < text.size()) {
    const Unit unit = UnitAt(text, kept);
    if (cost + unit.cost > room) break;
    cost += unit.cost;
    kept += unit.length;
  }
  return kept;
}

// The beginning of a text that fits in room characters, its line breaks made line feeds.
QString FitPlain(const QString& text, int room) {
  QString plain = text.left(FittingLength(text, room));
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return plain;
}

// Whether a key press types its text into the box (Enter's line break aside).
bool TypesText(const QKeyEvent* event) {
  const QString text = event->text();
  // Backspace, Tab and Escape carry a control character as their text and arrow keys carry none,
  // so they cost nothing and still work in a full box.
  return !text.isEmpty() && text[0].category() != QChar::Other_Control;
}

}  // namespace

int TextCost(QStringView text) {
  int cost = 0;
  for (qsizetype i = 0; i < text.size();) {
    const Unit unit = UnitAt(text, i);
    cost += unit.cost;
    i += unit.length;
  }
  return cost;
}

TextSpan Overflow(QStringView text, qsizetype arrivalEnd) {
  const int total = TextCost(text);
  const int excess = total - kBoxCharacterLimit;
  if (excess <= 0) return {arrivalEnd, arrivalEnd};
  QStringView arrived = text.left(arrivalEnd);
  int cost = TextCost(arrived);
  if (cost < excess) {
    // The text before the arrival was too long already: the whole text's end goes.
    arrived = text;
    cost = total;
  }
  return {FittingLength(arrived, cost - excess), arrived.size()};
}

// --- MultiLineBox ---

MultiLineBox::MultiLineBox(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  document()->setDocumentMargin(1);
  // The document may not be changed while it reports a change, only once it has finished it.
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int from, int, int added) { changeEnd_ = from + added; });
  connect(document(), &QTextDocument::contentsChanged, this, &MultiLineBox::CutOverflow);
}

QString MultiLineBox::Text() const {
  QString text = toPlainText();
  // Each line break grows by one character here, which is the extra one that Room() counts.
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text;
}

void MultiLineBox::SetText(const QString& text) {
  // The document keeps its alignment; writing into it directly skips the editor's own resets,
  // which cost much on a board of a hundred boxes.
  document()->setPlainText(FitPlain(text, kBoxCharacterLimit));
}

int MultiLineBox::Room() const {
  return kBoxCharacterLimit - TextCost(toPlainText()) + TextCost(textCursor().selectedText());
}

void MultiLineBox::CutOverflow() {
  QTextDocument* doc = document();
  // No character costs more than two: a short text needs no counting.
  if (2 * (doc->characterCount() - 1) <= kBoxCharacterLimit) return;
  // The plain text has a character for each place in the document, a line break included.
  const QString plain = toPlainText();
  const TextSpan cut = Overflow(plain, std::min(changeEnd_, plain.size()));
  if (cut.from == cut.to) return;
  QTextCursor cursor(doc);
  cursor.setPosition(static_cast<int>(cut.from));
  cursor.setPosition(static_cast<int>(cut.to), QTextCursor::KeepAnchor);
  // One undo step with the change that brought the text in.
  cursor.joinPreviousEditBlock();
  cursor.removeSelectedText();
  cursor.endEditBlock();
}

bool MultiLineBox::canInsertFromMimeData(const QMimeData* source) const {
  return source && source->hasText() && !source->text().isEmpty();
}

void MultiLineBox::insertFromMimeData(const QMimeData* source) {
  // Qt's own insertion reads the first format of the source, which a clipboard holding
  // nothing yet does not have: such a source is left alone here, as is one without text.
  if (isReadOnly() || !canInsertFromMimeData(source)) return;
  const QString fitting = FitPlain(source->text(), Room());
  // Inserting an empty text would still delete the selection. This happens when one letter is
  // selected in a full box and a line break is pasted: room 1, cost 2.
  if (fitting.isEmpty()) return;
  // textCursor() returns a copy; inserting through it replaces the selection, and setting it back
  // leaves the visible cursor after the new text.
  QTextCursor cursor = textCursor();
  cursor.insertText(fitting);
  setTextCursor(cursor);
  ensureCursorVisible();
}

void MultiLineBox::keyPressEvent(QKeyEvent* event) {
  const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const int cost = lineBreak ? 2 : TypesText(event) ? TextCost(event->text()) : 0;
  if (cost > 0 && !isReadOnly() && cost > Room()) {
    // A full box takes no more typing, as a full single-line box does.
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void MultiLineBox::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = event->commitString();
  // Without a commit string the event changes just the text being composed, which is not yet part
  // of the document and is not measured.
  if (commit.isEmpty()) {
    QPlainTextEdit::inputMethodEvent(event);
    return;
  }
  // The copy keeps the composition, its attributes and the replacement range; just the committed
  // text is shortened.
  QInputMethodEvent fitted(event->preeditString(), event->attributes());
  fitted.setCommitString(FitPlain(commit, Room()), event->replacementStart(),
                         event->replacementLength());
  QPlainTextEdit::inputMethodEvent(&fitted);
  // The base class saw the copy, so its answer has to be carried back to the event Qt sent.
  event->setAccepted(fitted.isAccepted());
}

void MultiLineBox::SetAlignment(Qt::Alignment align) {
  align_ = align;
  // Changing a copy of the present option keeps its other settings, such as tab stops.
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(align & Qt::AlignHorizontal_Mask);
  document()->setDefaultTextOption(option);
}

// --- OptionButton ---

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {}

// QRadioButton's own test takes in just the indicator and the caption.
bool OptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

// --- Picture ---

Picture::Picture(QWidget* parent, const QString& resource, Fit fit)
    : QLabel(parent), resource_(resource), fit_(fit) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Picture::mousePressEvent(QMouseEvent* event) { event->accept(); }

void Picture::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (rect().contains(event->position().toPoint())) emit clicked();
}

// Drawing waits for this event because a stretched picture needs its final size. Qt holds the
// event back for a hidden widget until it is shown.
void Picture::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Render();
}

void Picture::Render() {
  // Loaded even when the pixmap is already in the table, since the natural size comes from it. If
  // the resource cannot be read, the label keeps what it had.
  QSvgRenderer renderer(resource_);
  if (!renderer.isValid()) return;
  QSize target = size();
  if (fit_ == Fit::Natural) {
    // The picture's own pixel size, at 96 dpi: 15 twips a pixel.
    const QSize natural = renderer.defaultSize();
    // A picture 100 pixels wide is 1500 twips: 100 pixels at 96 dpi, 150 at 144 dpi.
    target = QSize(TwipsToPixels(natural.width() * 15), TwipsToPixels(natural.height() * 15));
  }
  // An image without width or height is null and cannot be painted on.
  if (target.isEmpty()) return;
  const qreal ratio = devicePixelRatioF();
  // The pixel ratio belongs in the key because the same logical size needs more pixels on a denser
  // screen; 80 by 40 at ratio 2 ends in "@80x40x2".
  const QString key = QStringLiteral("%1@%2x%3x%4")
                          .arg(resource_)
                          .arg(target.width())
                          .arg(target.height())
                          .arg(ratio);
  // The pictures drawn so far, kept for the run: a few pictures at a few sizes each. (Qt's own
  // pixmap cache holds nothing in this program; see TurnOffStyleImageCache.)
  static QHash<QString, QPixmap> drawn;
  auto found = drawn.constFind(key);
  if (found == drawn.constEnd()) {
    QImage image(target * ratio, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, which would show wherever the picture paints
    // nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(target * ratio)));
    // Painting must be finished before the image is converted.
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    // An 80 by 40 picture at ratio 2 has 160 by 80 pixels; this makes it show at 80 by 40 again.
    pixmap.setDevicePixelRatio(ratio);
    found = drawn.insert(key, pixmap);
  }
  setPixmap(*found);
}

// --- Decoration ---

Decoration::Decoration(QWidget* parent, Kind kind, QColor colour)
    : QWidget(parent), kind_(kind), colour_(colour) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Decoration::paintEvent(QPaintEvent*) {
  QPainter p(this);
  switch (kind_) {
    case Kind::FilledSquare:
      p.fillRect(rect(), colour_);
      break;
    case Kind::Rectangle:
      p.setPen(QPen(colour_, 1));
      p.drawRect(rect().adjusted(0, 0, -1, -1));
      break;
    case Kind::RoundedRectangle: {
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(colour_, 1));
      const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
      const qreal radius = std::min(r.width(), r.height()) / 6.0;
      p.drawRoundedRect(r, radius, radius);
      break;
    }
    case Kind::Line:
      p.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(from_, to_);
      break;
  }
}

// --- builders ---

Label* AddLabel(QWidget* parent, const QString& name, Twips at, const QString& caption,
                const Look& look) {
  auto* label = new Label(parent);
  Place(label, name, at);
  label->setFont(MakeFont(look.font));
  label->setWordWrap(look.wrap);
  label->setAlignment((look.align & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
  // Keeps Qt from reading a caption that looks like markup as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setMargin(0);
  if (look.border) {
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
  }
  ApplyColours(label, look, QPalette::Window, QPalette::WindowText);
  // An opaque label is filled even when the look names no face, then with the inherited window
  // colour.
  label->setAutoFillBackground(!look.transparent);
  // Must come before SetCaption(), which reads this flag to decide whether to fit the label.
  label->SetAutoSize(look.autoSize);
  label->SetCaption(caption);
  return label;
}

QLineEdit* AddTextBox(QWidget* parent, const QString& name, Twips at, const Look& look) {
  auto* box = new QLineEdit(parent);
  Place(box, name, at);
  box->setFont(MakeFont(look.font));
  box->setAlignment((look.align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
  box->setTextMargins(0, 0, 0, 0);
  // QLineEdit enforces this limit itself; a multi-line box has to do its own counting.
  box->setMaxLength(kBoxCharacterLimit);
  ApplyColours(box, look, QPalette::Base, QPalette::Text);
  box->setFrame(true);
  return box;
}

MultiLineBox* AddMultiLineBox(QWidget* parent, const QString& name, Twips at, const Look& look) {
  auto* box = new MultiLineBox(parent);
  Place(box, name, at);
  box->setFont(MakeFont(look.font));
  ApplyColours(box, look, QPalette::Base, QPalette::Text);
  box->SetAlignment(look.align);
  return box;
}

QPushButton* AddButton(QWidget* parent, const QString& name, Twips at, const QString& caption,
                       const Look& look) {
  auto* button = new QPushButton(caption, parent);
  Place(button, name, at);
  button->setFont(MakeFont(look.font));
  // In a dialog, an auto-default button can be pressed by Enter from another control.
  button->setAutoDefault(false);
  ApplyColours(button, look, QPalette::Button, QPalette::ButtonText);
  return button;
}

QGroupBox* AddFrame(QWidget* parent, const QString& name, Twips at, const QString& caption,
                    const Look& look) {
  auto* frame = new QGroupBox(caption, parent);
  Place(frame, name, at);
  frame->setFont(MakeFont(look.font));
  ApplyColours(frame, look, QPalette::Window, QPalette::WindowText);
  // A frame without a face of its own lets its parent's background show through.
  frame->setAutoFillBackground(look.face.has_value());
  return frame;
}

OptionButton* AddOption(QWidget* frame, const QString& name, Twips at, const QString& caption,
                        const Look& look) {
  auto* option = new OptionButton(frame);
  Place(option, name, at);
  option->setText(caption);
  option->setFont(MakeFont(look.font));
  // An option button fills its face from the button colour, and writes its caption in the
  // window text colour.
  ApplyColours(option, look, QPalette::Button, QPalette::WindowText);
  option->setAutoFillBackground(look.face.has_value());
  return option;
}

Picture* AddPicture(QWidget* parent, const QString& name, Twips at, const QString& resource,
                    Picture::Fit fit) {
  // The fit goes in through the constructor because placing the picture can already draw it.
  auto* picture = new Picture(parent, resource, fit);
  Place(picture, name, at);
  return picture;
}

Decoration* AddShape(QWidget* parent, const QString& name, Twips at, Decoration::Kind kind,
                     QColor colour) {
  auto* shape = new Decoration(parent, kind, colour);
  Place(shape, name, at);
  // Goes beneath the siblings that exist so far; of two shapes, the one added later lies lower.
  shape->lower();
  return shape;
}

Decoration* AddLine(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2,
                    QColor colour, int width) {
  auto* line = new Decoration(parent, Decoration::Kind::Line, colour);
  line->setObjectName(name);
  const QPoint a(TwipsToPixels(x1), TwipsToPixels(y1));
  const QPoint b(TwipsToPixels(x2), TwipsToPixels(y2));
  // The widget covers the line with room on every side for a pen up to 2 pixels wide.
  const QRect box = QRect(a, b).normalized().adjusted(-2, -2, 2, 2);
  line->setGeometry(box);
  line->SetLine(a - box.topLeft(), b - box.topLeft(), width);
  line->lower();
  return line;
}

// --- reading and writing boxes ---

QString BoxText(const QWidget* box) {
  // A null pointer fails each cast, so it gives an empty text, as does a control of another class.
  if (const auto* line = qobject_cast<const QLineEdit*>(box)) return line->text();
  if (const auto* multi = qobject_cast<const MultiLineBox*>(box)) return multi->Text();
  if (const auto* label = qobject_cast<const QLabel*>(box)) return label->text();
  return {};
}

void SetBoxText(QWidget* box, const QString& text) {
  // Label has to be tried before QLabel, its base class, or a self-sizing label would get its text
  // without being fitted to it.
  if (auto* line = qobject_cast<QLineEdit*>(box)) {
    line->setText(text);
  } else if (auto* multi = qobject_cast<MultiLineBox*>(box)) {
    multi->SetText(text);
  } else if (auto* label = qobject_cast<Label*>(box)) {
    label->SetCaption(text);
  } else if (auto* plain = qobject_cast<QLabel*>(box)) {
    plain->setText(text);
  }
}

std::string BoxUtf8(const QWidget* box) { return BoxText(box).toStdString(); }

void SetTextColour(QWidget* control, QColor colour) {
  // Writing all three roles saves asking which one this class paints its text from.
  QPalette pal = control->palette();
  pal.setColor(QPalette::Text, colour);
  pal.setColor(QPalette::WindowText, colour);
  pal.setColor(QPalette::ButtonText, colour);
  control->setPalette(pal);
}

QColor TextColour(const QWidget* control) {
  if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control))
    return control->palette().color(QPalette::Text);
  return control->palette().color(QPalette::WindowText);
}

void SetFaceColour(QWidget* control, QColor colour) {
  // Automatic filling is left as it was, so a label built transparent stays unfilled whatever
  // colour is set.
  QPalette pal = control->palette();
  pal.setColor(QPalette::Window, colour);
  pal.setColor(QPalette::Base, colour);
  pal.setColor(QPalette::Button, colour);
  control->setPalette(pal);
}

QColor FaceColour(const QWidget* control) {
  if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control))
    return control->palette().color(QPalette::Base);
  if (qobject_cast<const QPushButton*>(control)) return control->palette().color(QPalette::Button);
  return control->palette().color(QPalette::Window);
}

Twips PlaceOf(const QWidget* control) {
  // Whole pixels lose the exact twips: at 96 dpi, 100 twips become 7 pixels and come back as 105.
  const QRect g = control->geometry();
  return {PixelsToTwips(g.left()), PixelsToTwips(g.top()), PixelsToTwips(g.width()),
          PixelsToTwips(g.height())};
}

}  // namespace platform
