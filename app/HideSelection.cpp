#include "HideSelection.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace kelbrin {
namespace {

// The selection drawn in the box's own text colours, which is not drawn at all.
void HideSelectionOf(QLineEdit& edit) {
  QPalette palette = edit.palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Highlight, palette.color(group, QPalette::Base));
    palette.setColor(group, QPalette::HighlightedText, palette.color(group, QPalette::Text));
  }
  edit.setPalette(palette);
}

// Back to the palette the box inherits.
void ShowSelectionOf(QLineEdit& edit) { edit.setPalette(QPalette()); }

}  // namespace

bool HideSelection::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (edit == nullptr) return false;
  if (event->type() == QEvent::FocusIn) {
    if (edit->testAttribute(Qt::WA_SetPalette)) ShowSelectionOf(*edit);
  } else if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    HideSelectionOf(*edit);
  }
  return false;
}

}  // namespace kelbrin
