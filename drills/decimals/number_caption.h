#pragma once
// Numbers in the decimal drills' fixed-size labels. A label keeps its designed size, so a long
// digit string or an exponent form ("8.099999", "9.536743E-07") can be wider than it: such a
// text is still written whole, in the label's face narrowed (down to half its width) and, if
// that is not enough, in a smaller size, just enough for the whole text to fit; a text that
// fits is drawn in the designed font again.

#include <QString>

#include "platform/controls.h"
#include "platform/look.h"

namespace drills {

// Sets the label's caption to `text` (the full text, never cut) and picks its font: `designed`
// where the text fits the label's width, else `designed` narrowed in steps of 5 percent to at
// most half its width, then lowered in quarter points, until it fits.
void SetWholeCaption(platform::Label* label, const QString& text, const platform::Font& designed);

// The same for a sheet value, written by the number text rule.
void ShowNumber(platform::Label* label, float value, const platform::Font& designed);

}  // namespace drills
