#include "FormGeometry.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include "DensityScaling.h"
#include "FormMetrics.h"
#include "QtText.h"

namespace kelbrin {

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

void ApplyFormMetrics(const NativeControls& controls) {
  QWidget& content = controls.Widget(kFormName);
  const int textHeight = QFontMetrics(content.font()).height();
  for (const FormControl& described : kFormControls) {
    if (described.kind == ControlClass::TabSheet) continue;  // a page fills its page control
    QWidget& control = controls.Widget(described.name);
    control.setGeometry(ToQRect(ScaleToTextHeight(described.bounds, textHeight)));
    if (described.kind == ControlClass::Edit)
      control.resize(control.width(), EditBoxHeight(control.fontMetrics().height()));
    if (described.kind == ControlClass::Label) FitLabelToCaption(static_cast<QLabel&>(control), described.text);
  }
  content.resize(ToQRect(ScaleToTextHeight(kContentExtent, textHeight)).size());
}

void FitLabelToCaption(QLabel& label, std::string_view caption) {
  const QFontMetrics metrics(label.font());
  const QSize text = metrics.size(Qt::TextSingleLine | Qt::TextExpandTabs, ToQString(LabelMeasuredText(caption)));
  label.resize(text.width(), metrics.height());
}

}  // namespace kelbrin
