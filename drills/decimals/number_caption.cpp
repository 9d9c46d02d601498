/*
 * Converts the value with NumberText and hands the text to SetWholeCaption, which fits it to the
 * label as one line.
 */
#include "drills/decimals/number_caption.h"

#include <QString>

#include "drills/common/numbers.h"
#include "platform/text_fit.h"

namespace drills {

void ShowNumber(platform::Label* label, float value, const platform::Font& designed) {
  platform::SetWholeCaption(label, QString::fromStdString(NumberText(value)), designed,
                            platform::CaptionShape::kOneLine);
}

}  // namespace drills
