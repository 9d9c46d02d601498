#pragma once
// Whether a label shows its whole caption, read from the pixels it paints: the ink inside its
// frame is set against the ink of a twin that is the same in every way but larger, and so cuts
// nothing off. Laid out from the same top-left corner at the same text width, the twin draws
// every glyph the label draws at the same place, and the glyphs the label cuts off besides.

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <memory>

namespace test_support {

// The pixels of the label's inside (frame excluded) that differ from its background colour.
inline int InkInside(QLabel& label) {
  const QImage shot = label.grab().toImage();
  const QColor face = label.palette().color(label.backgroundRole());
  const QRect inside = label.contentsRect();
  int ink = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) ink += shot.pixelColor(x, y) != face;
  }
  return ink;
}

// A copy of the label with the same text and looks, of the given size; it is not shown.
inline std::unique_ptr<QLabel> Twin(const QLabel& label, QSize size) {
  auto twin = std::make_unique<QLabel>();
  twin->setFont(label.font());
  twin->setPalette(label.palette());
  twin->setAutoFillBackground(label.autoFillBackground());
  twin->setFrameStyle(label.frameStyle());
  twin->setLineWidth(label.lineWidth());
  twin->setAlignment(label.alignment());
  twin->setWordWrap(label.wordWrap());
  twin->setTextFormat(label.textFormat());
  twin->setMargin(label.margin());
  twin->setIndent(label.indent());
  twin->setText(label.text());
  twin->resize(size);
  return twin;
}

// The copy `extraWidth` (an even number, so that a centred text moves by whole pixels) wider and
// ten times as high.
inline std::unique_ptr<QLabel> LargerTwin(const QLabel& label, int extraWidth) {
  return Twin(label, {label.width() + extraWidth, 10 * label.height()});
}

// Whether the label shows its caption whole: every pixel of ink its larger twin paints.
// `extraWidth` 0 keeps the text width, which a wrapped caption needs to keep its lines.
inline bool ShowsWhole(QLabel& label, int extraWidth) {
  return InkInside(label) == InkInside(*LargerTwin(label, extraWidth));
}

}  // namespace test_support
