#include "GroupBoxStyle.h"

#include <QGroupBox>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

namespace kelbrin {

void GroupBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  if (element != PE_FrameGroupBox) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // The rectangle holds the title too, which Fusion sets above the frame: the
  // frame starts below the title line, as Fusion's own starts.
  constexpr int kFusionTitleGap = 4;
  const auto* groupBox = qobject_cast<const QGroupBox*>(widget);
  const int top = groupBox == nullptr || groupBox->title().isEmpty()
                      ? 0
                      : std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                                 option->fontMetrics.height()) + kFusionTitleGap;
  // An etched line, shadow outside and highlight inside, with nothing filled.
  qDrawShadeRect(painter, option->rect.adjusted(0, top, 0, 0), option->palette, true, 1, 0);
}

}  // namespace kelbrin
