#pragma once
// Captions written whole into labels of a fixed size. A label keeps its designed size, so a text
// longer than it (a long number, a long word problem) is written in a font chosen to fit: the
// designed font where the text fits, else a narrower or smaller one, just enough for the whole
// text to show. Whether a text fits is measured as the label lays it out, paints and clips it:
// inside its frame and margin, less the indent a framed label keeps on the sides its text is
// aligned to, and with the glyphs that reach past their advance.

#include <QLabel>
#include <QString>

#include "platform/controls.h"
#include "platform/look.h"

namespace platform {

// How a caption is fitted.
enum class CaptionShape {
  // On one line: the face is narrowed in steps of 5 percent down to half its width, then the
  // size is lowered a quarter point at a time.
  kOneLine,
  // Wrapped to the label's width (the label wraps its text): the size is lowered a quarter point
  // at a time until every line shows.
  kWrapped,
};

// The smallest size a caption is lowered to; a text that does not fit even there is written in
// it all the same.
inline constexpr double kSmallestCaptionPoints = 1.0;

// Sets the label's caption to `text` (the full text, never cut) in the font it shows whole in:
// the designed one where it fits, else the first narrower or smaller one, as `shape` says.
void SetWholeCaption(Label* label, const QString& text, const Font& designed, CaptionShape shape);

}  // namespace platform
