#include "FormBuilder.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <limits>

#include "Accelerator.h"
#include "ContentScrollArea.h"
#include "FirstLineOnly.h"
#include "FocusOrder.h"
#include "FormDescription.h"
#include "FormGeometry.h"
#include "GroupBoxStyle.h"
#include "HideSelection.h"
#include "QtText.h"
#include "ResultEdit.h"

namespace kelbrin {

namespace {

// What the controls of one kind share, made once for the window.
struct Shared {
  GroupBoxStyle* groupBoxStyle;
  FirstLineOnly* firstLineOnly;
  HideSelection* hideSelection;
};

// The keyboard moves the focus itself (InputHandler), so a policy says only
// whether a control can hold the focus at all and whether a click gives it.
Qt::FocusPolicy FocusPolicyOf(ControlClass kind) {
  if (TakesFocusOnClick(kind)) return Qt::StrongFocus;
  return TakesFocus(kind) ? Qt::TabFocus : Qt::NoFocus;
}

QWidget* MakePageControl(QWidget& parent) {
  auto* pages = new QTabWidget(&parent);
  pages->tabBar()->setFocusPolicy(FocusPolicyOf(ControlClass::PageControl));
  return pages;
}

// A page belongs to its page control's stack rather than to a parent widget.
// The style draws a tab widget's pane lighter, so a page fills itself with the
// window's face colour.
QWidget* MakePage(const FormControl& control, QWidget& pageControl) {
  auto* page = new QWidget;
  page->setAccessibleName(ToQString(CaptionWithoutMarks(control.text)));
  page->setAutoFillBackground(true);
  static_cast<QTabWidget&>(pageControl).addTab(page, ToQString(control.text));
  return page;
}

// A label paints its rectangle in its parent's colour, and shows a result's
// text as it is, never as markup.
QWidget* MakeLabel(const FormControl& control, QWidget& parent) {
  auto* label = new QLabel(&parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(ToQString(control.text));
  label->setAutoFillBackground(true);
  return label;
}

// A read-only box holds a result, which the user may still select and copy.
// Without a limit of the description's, Qt's largest replaces its default one.
// Qt's one-line box keeps the line breaks of a pasted text; ours keep its
// first line.
QWidget* MakeEdit(const FormControl& control, QWidget& parent, const Shared& shared) {
  QLineEdit* edit = control.readOnly ? new ResultEdit(&parent) : new QLineEdit(&parent);
  edit->setText(ToQString(control.text));
  edit->setMaxLength(kEditTextLimit.value_or(std::numeric_limits<int>::max()));
  edit->setValidator(shared.firstLineOnly);
  edit->installEventFilter(shared.hideSelection);
  return edit;
}

// Enter clicks only the focused button, which the keyboard rules draw as the
// default one; Qt's automatic default button would claim Enter elsewhere.
QWidget* MakeButton(const FormControl& control, QWidget& parent) {
  auto* button = new QPushButton(ToQString(control.text), &parent);
  button->setAutoDefault(false);
  return button;
}

// The style tints a group box's panel; this one draws a plain frame.
QWidget* MakeGroupBox(const FormControl& control, QWidget& parent, const Shared& shared) {
  auto* box = new QGroupBox(ToQString(control.text), &parent);
  box->setStyle(shared.groupBoxStyle);
  return box;
}

QWidget* MakePanel(QWidget& parent) {
  auto* panel = new QFrame(&parent);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setLineWidth(1);
  return panel;
}

QWidget* MakeControl(const FormControl& control, QWidget& parent, const Shared& shared) {
  switch (control.kind) {
    case ControlClass::PageControl:
      return MakePageControl(parent);
    case ControlClass::TabSheet:
      return MakePage(control, parent);
    case ControlClass::Label:
      return MakeLabel(control, parent);
    case ControlClass::Edit:
      return MakeEdit(control, parent, shared);
    case ControlClass::Button:
      return MakeButton(control, parent);
    case ControlClass::GroupBox:
      return MakeGroupBox(control, parent, shared);
    case ControlClass::Panel:
      return MakePanel(parent);
  }
  return nullptr;
}

// In table order, which puts every parent before its children and stacks
// later siblings above earlier ones.
NativeControls MakeControls(QWidget& window, QWidget& content) {
  auto* groupBoxStyle = new GroupBoxStyle;
  groupBoxStyle->setParent(&window);
  const Shared shared{groupBoxStyle, new FirstLineOnly(&window), new HideSelection(&window)};
  std::vector<QWidget*> widgets;
  for (const FormControl& control : kFormControls) {
    QWidget& parent = IsOnWindow(control) ? content : *widgets[IndexOf(control.parent)];
    QWidget* widget = MakeControl(control, parent, shared);
    widget->setObjectName(ToQString(control.name));
    // The tab strip, not the page control around it, holds the page control's focus.
    if (control.kind != ControlClass::PageControl) widget->setFocusPolicy(FocusPolicyOf(control.kind));
    if (control.kind != ControlClass::TabSheet) widget->setGeometry(ToQRect(control.bounds));
    widgets.push_back(widget);
  }
  return NativeControls(content, std::move(widgets));
}

// A label that names an edit box gives the box its accessible name.
void SetBuddies(const NativeControls& controls) {
  for (const FormControl& control : kFormControls) {
    if (control.labelFor.empty()) continue;
    controls.Widget<QLabel>(control.name).setBuddy(controls.Find(control.labelFor));
  }
}

void ShowStartingPage(const NativeControls& controls) {
  controls.Widget<QTabWidget>(ControlNamed(kForm1.activePage).parent)
      .setCurrentWidget(controls.Find(kForm1.activePage));
}

}  // namespace

NativeControls BuildForm(QWidget& window) {
  window.setObjectName(QStringLiteral("TForm1"));
  window.setWindowTitle(ToQString(kForm1.caption));
  window.resize(kForm1.outer.width, kForm1.outer.height);
  auto* layout = new QVBoxLayout(&window);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("Content"));
  content->resize(kContentExtent.width, kContentExtent.height);
  NativeControls controls = MakeControls(window, *content);
  SetBuddies(controls);
  ShowStartingPage(controls);
  auto* scrollArea = new ContentScrollArea(controls, &window);
  scrollArea->setObjectName(QStringLiteral("ScrollArea"));
  scrollArea->setFocusPolicy(Qt::NoFocus);  // the keys are the controls', never the scroll area's
  scrollArea->setFrameShape(QFrame::NoFrame);
  scrollArea->setWidget(content);
  layout->addWidget(scrollArea);
  return controls;
}

}  // namespace kelbrin
