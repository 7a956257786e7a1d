#include "FormBuilder.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <map>

#include "ContentScrollArea.h"
#include "FormDescription.h"
#include "FormGeometry.h"
#include "QtText.h"
#include "ResultEdit.h"

namespace kelbrin {

namespace {

using Widgets = std::map<std::string_view, QWidget*>;

// A caption as a screen reader says it: without its accelerator mark, "&&"
// being a literal ampersand.
QString WithoutAccelerator(std::string_view caption) {
  const QString text = ToQString(caption);
  QString spoken;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && ++i == text.size()) break;
    spoken += text[i];
  }
  return spoken;
}

// A page belongs to its page control's stack rather than to a parent widget.
QWidget* MakePage(const FormControl& control, QWidget& pageControl) {
  auto* page = new QWidget;
  page->setAccessibleName(WithoutAccelerator(control.text));
  static_cast<QTabWidget&>(pageControl).addTab(page, ToQString(control.text));
  return page;
}

QWidget* MakeLabel(const FormControl& control, QWidget& parent) {
  auto* label = new QLabel(&parent);
  label->setTextFormat(Qt::PlainText);  // a result's text is shown as it is, never as markup
  label->setText(ToQString(control.text));
  return label;
}

// A read-only box holds a result, which the user may still select and copy.
QWidget* MakeEdit(const FormControl& control, QWidget& parent) {
  QLineEdit* edit = control.readOnly ? new ResultEdit(&parent) : new QLineEdit(&parent);
  edit->setText(ToQString(control.text));
  return edit;
}

// Enter clicks only the focused button, which the keyboard rules draw as the
// default one; Qt's automatic default button would claim Enter elsewhere.
QWidget* MakeButton(const FormControl& control, QWidget& parent) {
  auto* button = new QPushButton(ToQString(control.text), &parent);
  button->setAutoDefault(false);
  return button;
}

QWidget* MakePanel(QWidget& parent) {
  auto* panel = new QFrame(&parent);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setLineWidth(1);
  return panel;
}

QWidget* MakeControl(const FormControl& control, QWidget& parent) {
  switch (control.kind) {
    case ControlClass::PageControl:
      return new QTabWidget(&parent);
    case ControlClass::TabSheet:
      return MakePage(control, parent);
    case ControlClass::Label:
      return MakeLabel(control, parent);
    case ControlClass::Edit:
      return MakeEdit(control, parent);
    case ControlClass::Button:
      return MakeButton(control, parent);
    case ControlClass::GroupBox:
      return new QGroupBox(ToQString(control.text), &parent);
    case ControlClass::Panel:
      return MakePanel(parent);
  }
  return nullptr;
}

// In table order, which puts every parent before its children and stacks
// later siblings above earlier ones.
Widgets MakeControls(QWidget& content) {
  Widgets widgets{{kFormName, &content}};
  for (const FormControl& control : kFormControls) {
    QWidget* widget = MakeControl(control, *widgets.at(control.parent));
    widget->setObjectName(ToQString(control.name));
    if (control.kind != ControlClass::TabSheet) widget->setGeometry(ToQRect(control.bounds));
    widgets.emplace(control.name, widget);
  }
  return widgets;
}

// A label that names an edit box gives the box its accessible name.
void SetBuddies(const Widgets& widgets) {
  for (const FormControl& control : kFormControls) {
    if (control.names.empty()) continue;
    static_cast<QLabel*>(widgets.at(control.name))->setBuddy(widgets.at(control.names));
  }
}

void ShowStartingPage(const Widgets& widgets) {
  auto* pages = static_cast<QTabWidget*>(widgets.at(ControlNamed(kForm1.activePage).parent));
  pages->setCurrentWidget(widgets.at(kForm1.activePage));
}

}  // namespace

QWidget& BuildForm(QWidget& window) {
  window.setObjectName(QStringLiteral("TForm1"));
  window.setWindowTitle(ToQString(kForm1.caption));
  window.resize(kForm1.outer.width, kForm1.outer.height);
  auto* layout = new QVBoxLayout(&window);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* scrollArea = new ContentScrollArea(&window);
  scrollArea->setObjectName(QStringLiteral("ScrollArea"));
  scrollArea->setFocusPolicy(Qt::NoFocus);  // the keys are the controls', never the scroll area's
  scrollArea->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("Content"));
  content->resize(kContentExtent.width, kContentExtent.height);
  const Widgets widgets = MakeControls(*content);
  SetBuddies(widgets);
  ShowStartingPage(widgets);
  scrollArea->setWidget(content);
  layout->addWidget(scrollArea);
  return *content;
}

}  // namespace kelbrin
