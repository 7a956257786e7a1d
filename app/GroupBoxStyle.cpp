#include "GroupBoxStyle.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStyleOption>

namespace kelbrin {

namespace {

// Where the caption starts, from the box's left edge.
constexpr int kCaptionIndent = 8;

// The caption's flags: one line, with its accelerator underlined.
constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;

QRect CaptionRect(const QStyleOptionGroupBox& box) {
  if (box.text.isEmpty()) return {};
  const QRect text = box.fontMetrics.boundingRect(QRect(), kCaptionFlags, box.text);
  return QRect(kCaptionIndent, 0, text.width(), box.fontMetrics.height());
}

// The frame's top line lies one pixel above the middle of the caption's line,
// so that the etched pair of lines straddles the middle of the lower-case letters.
QRect FrameRect(const QStyleOptionGroupBox& box) {
  return box.rect.adjusted(0, box.fontMetrics.height() / 2 - 1, 0, 0);
}

}  // namespace

QRect GroupBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                    const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || box == nullptr) return QProxyStyle::subControlRect(control, option, subControl, widget);
  switch (subControl) {
    case SC_GroupBoxFrame:
      return FrameRect(*box);
    case SC_GroupBoxLabel:
      return CaptionRect(*box);
    case SC_GroupBoxContents:
      return FrameRect(*box).adjusted(2, 2, -2, -2);
    default:
      return {};  // no check box
  }
}

void GroupBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                       const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || box == nullptr) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  // An etched line, shadow outside and highlight inside, with nothing filled.
  qDrawShadeRect(painter, FrameRect(*box), box->palette, true, 1, 0);
  const QRect caption = CaptionRect(*box);
  if (caption.isEmpty()) return;
  // The caption hides the frame line behind it.
  painter->fillRect(caption, box->palette.brush(QPalette::Window));
  proxy()->drawItemText(painter, caption, kCaptionFlags, box->palette, box->state & State_Enabled, box->text,
                        QPalette::WindowText);
}

}  // namespace kelbrin
