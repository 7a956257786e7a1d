#pragma once
// The order in which the keyboard moves the focus through the window.
//
// A control is a widget that carries a "TabOrder" property in the form, or a
// page of a tab widget (ordered by its page index). The traversal list holds
// each container followed by its own children, the children of a container
// ordered by TabOrder. A control whose form sets "TabStop" to false is skipped
// by Tab but can still be reached by the arrow keys.

#include <QList>

class QWidget;

namespace kelbrin {

// A windowed control: a widget whose form gives it a "TabOrder". Labels are
// not; the pages of a tab widget are controls without being windowed ones.
bool IsWindowedControl(const QWidget& widget);

// The direct child controls of `container`, in TabOrder.
QList<QWidget*> ChildControls(const QWidget& container);
// Every control under `root`, each container followed by its children.
QList<QWidget*> TraversalList(const QWidget& root);

// The control of the list that `focused` belongs to: itself, or its nearest
// ancestor in the list (the tab bar of a tab widget stands for the tab widget).
QWidget* ControlOf(const QList<QWidget*>& controls, QWidget* focused);

// It and every container up to its window are visible and enabled; also true
// while the window itself is still hidden.
bool CanTakeFocus(const QWidget& control);
bool IsTabStop(const QWidget& control);
// A tab stop that can take the focus.
bool CanTabTo(const QWidget& control);

// The first control after (or before) `from` that `accepts`, wrapping at both
// ends; `from` not in the list starts at the corresponding end. Null if none.
QWidget* StepFocus(const QList<QWidget*>& controls, QWidget* from, bool forward,
                   bool (*accepts)(const QWidget&));

}  // namespace kelbrin
