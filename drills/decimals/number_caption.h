#pragma once
// Numbers in the decimal drills' fixed-size labels. A label keeps its designed size, so a long
// digit string or an exponent form ("8.099999", "9.536743E-07") can be wider than it: such a
// text is still written whole on one line, in the label's face narrowed (down to half its width)
// and, if that is not enough, in a smaller size, just enough for the whole text to fit; a text
// that fits is drawn in the designed font again.

#include "platform/controls.h"
#include "platform/look.h"

namespace drills {

// Sets the label's caption to the number text of a sheet value (the full text, never cut) on one
// line, in `designed` where it fits the label, else narrowed and then smaller until it fits.
void ShowNumber(platform::Label* label, float value, const platform::Font& designed);

}  // namespace drills
