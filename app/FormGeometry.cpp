#include "FormGeometry.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "DensityScaling.h"
#include "QtText.h"

namespace kelbrin {

namespace {

QSize ExtentOfChildren(const QWidget& container) {
  QSize extent;
  for (const QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    extent = extent.expandedTo(QSize(child->geometry().right() + 1, child->geometry().bottom() + 1));
  }
  return extent;
}

}  // namespace

QRect ToQRect(const Bounds& bounds) { return QRect(bounds.left, bounds.top, bounds.width, bounds.height); }

QFont WindowFont(double logicalDpi) {
  QFont font;
  // Of the faces a Debian desktop can have, DejaVu Sans Condensed (the package
  // depends on fonts-dejavu-extra for it) is the one that measures both as
  // designed: 13 pixels high at 11, so the stored geometry holds at 96 dpi, and
  // with full hinting every caption within 7 % of its designed width. Liberation
  // Sans is as narrow but only 12 high; DejaVu Sans is up to a fifth wider. The
  // face is the only family asked for, so that neither a bitmap "MS Sans Serif"
  // (Wine's has one size, which no display density changes) nor any other
  // installed face can win.
  font.setFamilies({QStringLiteral("DejaVu Sans Condensed")});
  font.setPixelSize(WindowFontPixelHeight(logicalDpi));
  font.setStyleHint(QFont::SansSerif);
  // Hinting to whole-pixel advances; unhinted, captions run up to 8.4 % wide.
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

void ApplyFormMetrics(QWidget& content) {
  const int textHeight = QFontMetrics(content.font()).height();
  for (const FormControl& described : kFormControls) {
    if (described.kind == ControlClass::TabSheet) continue;  // a page fills its page control
    auto* control = content.findChild<QWidget*>(ToQString(described.name));
    control->setGeometry(ToQRect(ScaleToTextHeight(described.bounds, textHeight)));
    if (qobject_cast<QLineEdit*>(control)) control->resize(control->width(), control->fontMetrics().height() + 8);
    if (auto* label = qobject_cast<QLabel*>(control)) {
      label->setAutoFillBackground(true);  // a label paints its rectangle in its parent's colour
      FitLabelToCaption(*label);
    }
  }
  content.resize(ExtentOfChildren(content));
}

void FitLabelToCaption(QLabel& label) {
  const QString caption = label.text().isEmpty() ? QStringLiteral(" ") : label.text();
  const QFontMetrics metrics(label.font());
  const int width = metrics.size(Qt::TextSingleLine | Qt::TextExpandTabs, caption).width();
  label.resize(width, metrics.height());
}

}  // namespace kelbrin
