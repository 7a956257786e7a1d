#pragma once
// A group box drawn as the form describes it: a 3-D frame line on the window's
// face colour. Fusion, and other styles, lay a tinted panel inside the frame,
// which sets the labels in it off as patches of a lighter grey.

#include <QProxyStyle>

namespace kelbrin {

class GroupBoxStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace kelbrin
