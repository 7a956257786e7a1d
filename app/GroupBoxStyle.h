#pragma once
// A group box drawn the classic way: an etched 3-D frame line on the window's
// face colour whose top line runs through the middle of the caption, broken
// where the caption is. Qt's own styles set the title above the frame, which
// then crosses the first row of controls laid out for the classic frame, and
// Fusion lays a tinted panel inside the frame besides.

#include <QProxyStyle>

namespace kelbrin {

class GroupBoxStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace kelbrin
