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
  // Of the common sans serifs, DejaVu Sans Condensed is the one close enough
  // in width for every caption to fit beside its neighbour; the wide DejaVu
  // Sans runs "azaz, kerekítve:" into the box after it.
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed")});
  font.setPixelSize(WindowFontPixelHeight(logicalDpi));
  font.setStyleHint(QFont::SansSerif);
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
