/*
 * Derives the focus order from widget properties and nesting. TraversalList flattens, depth first,
 * what ChildControls returns for each container, and StepFocus walks such a list with a test such
 * as CanTabTo. Nothing is cached, so a list shows the widgets as they were when it was built.
 */
#include "FocusTraversal.h"

#include <QTabWidget>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace kelbrin {

namespace {

constexpr char kTabOrder[] = "TabOrder";

int TabOrderOf(const QWidget* control) { return control->property(kTabOrder).toInt(); }

}  // namespace

bool IsWindowedControl(const QWidget& widget) { return widget.property(kTabOrder).isValid(); }

QList<QWidget*> ChildControls(const QWidget& container) {
  QList<QWidget*> children;
  // Pages are children of the tab widget's internal stack, so the direct-child search below would
  // miss them.
  if (const auto* pages = qobject_cast<const QTabWidget*>(&container)) {
    for (int i = 0; i < pages->count(); ++i) children.append(pages->widget(i));
    return children;
  }
  for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (IsWindowedControl(*child)) children.append(child);
  }
  // Stable, so controls with equal TabOrder keep their order in Qt's child list.
  std::stable_sort(children.begin(), children.end(),
                   [](const QWidget* a, const QWidget* b) { return TabOrderOf(a) < TabOrderOf(b); });
  return children;
}

QList<QWidget*> TraversalList(const QWidget& root) {
  QList<QWidget*> controls;
  for (QWidget* child : ChildControls(root)) {
    controls.append(child);
    controls.append(TraversalList(*child));
  }
  return controls;
}

QWidget* ControlOf(const QList<QWidget*>& controls, QWidget* focused) {
  for (QWidget* w = focused; w != nullptr; w = w->parentWidget()) {
    if (controls.contains(w)) return w;
  }
  return nullptr;
}

bool CanTakeFocus(const QWidget& control) {
  return control.isVisibleTo(control.window()) && control.isEnabled();
}

bool IsTabStop(const QWidget& control) {
  const QVariant tabStop = control.property("TabStop");
  // A control without the property is a tab stop.
  return !tabStop.isValid() || tabStop.toBool();
}

bool CanTabTo(const QWidget& control) { return IsTabStop(control) && CanTakeFocus(control); }

QWidget* StepFocus(const QList<QWidget*>& controls, QWidget* from, bool forward,
                   bool (*accepts)(const QWidget&)) {
  const qsizetype n = controls.size();
  const qsizetype start = controls.indexOf(from);
  for (qsizetype step = 1; step <= n; ++step) {
    // Adding n - step walks backward without a negative index: with n = 4 and start = 1 it gives
    // 0, 3, 2, then 1, so `from` itself is tried last.
    const qsizetype i = start < 0 ? (forward ? step - 1 : n - step)
                                  : (start + (forward ? step : n - step)) % n;
    if (accepts(*controls[i])) return controls[i];
  }
  return nullptr;
}

}  // namespace kelbrin
