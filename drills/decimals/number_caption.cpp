#include "drills/decimals/number_caption.h"

#include <QFontMetrics>

#include "drills/common/numbers.h"

namespace drills {
namespace {

// The width a caption may take: the label's inside, less the indent a bordered label keeps on
// the side its text is aligned to (half an "x" of the font it is drawn in).
int RoomFor(const platform::Label* label, const QFontMetrics& metrics) {
  int room = label->contentsRect().width() - 2 * label->margin();
  const Qt::Alignment align = label->alignment() & Qt::AlignHorizontal_Mask;
  if (label->frameWidth() > 0 && label->indent() < 0 && (align & (Qt::AlignLeft | Qt::AlignRight)))
    room -= metrics.horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
  return room;
}

}  // namespace

void SetWholeCaption(platform::Label* label, const QString& text, const platform::Font& designed) {
  // First the glyphs are narrowed, down to half their width, then the size is lowered.
  QFont font = platform::MakeFont(designed);
  auto fits = [&] {
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(text) <= RoomFor(label, metrics);
  };
  constexpr int kNarrowest = 50;  // percent
  constexpr double kSmallest = 1.0;
  for (int stretch = 100; !fits() && stretch > kNarrowest;) {
    stretch -= 5;
    font.setStretch(stretch);
  }
  for (double points = designed.points; !fits() && points > kSmallest;) {
    points -= 0.25;
    font.setPointSizeF(points);
  }
  if (label->font() != font) label->setFont(font);
  label->SetCaption(text);
}

void ShowNumber(platform::Label* label, float value, const platform::Font& designed) {
  SetWholeCaption(label, QString::fromStdString(NumberText(value)), designed);
}

}  // namespace drills
