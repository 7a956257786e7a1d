// kelbrin-floor: the floor of the start-up benchmark. The main window's widgets
// with their places, texts and font, made from the window description in a
// plain loop, and nothing else: no keyboard rules, no solver, no translations,
// no icon, no geometry fitting. Whatever the real program costs beyond this is
// its own.

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <map>

#include "FormDescription.h"

namespace {

using kelbrin::ControlClass;
using kelbrin::FormControl;

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QWidget* MakeWidget(const FormControl& control, QWidget& parent) {
  switch (control.kind) {
    case ControlClass::PageControl:
      return new QTabWidget(&parent);
    case ControlClass::TabSheet: {
      auto* page = new QWidget;
      static_cast<QTabWidget&>(parent).addTab(page, Text(control.text));
      return page;
    }
    case ControlClass::Label:
      return new QLabel(Text(control.text), &parent);
    case ControlClass::Edit: {
      auto* edit = new QLineEdit(Text(control.text), &parent);
      edit->setReadOnly(control.readOnly);
      return edit;
    }
    case ControlClass::Button:
      return new QPushButton(Text(control.text), &parent);
    case ControlClass::GroupBox:
      return new QGroupBox(Text(control.text), &parent);
    case ControlClass::Panel: {
      auto* panel = new QFrame(&parent);
      panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
      return panel;
    }
  }
  return nullptr;
}

// In table order, parents before their children; a label as wide as its text.
void MakeControls(QWidget& content) {
  std::map<std::string_view, QWidget*> widgets{{kelbrin::kFormName, &content}};
  for (const FormControl& control : kelbrin::kFormControls) {
    QWidget* widget = MakeWidget(control, *widgets.at(control.parent));
    const kelbrin::Bounds& b = control.bounds;
    if (control.kind == ControlClass::Label) {
      widget->move(b.left, b.top);
      widget->adjustSize();
    } else if (control.kind != ControlClass::TabSheet) {
      widget->setGeometry(b.left, b.top, b.width, b.height);
    }
    widgets.emplace(control.name, widget);
  }
  auto* pages = static_cast<QTabWidget*>(widgets.at(kelbrin::ControlNamed(kelbrin::kForm1.activePage).parent));
  pages->setCurrentWidget(widgets.at(kelbrin::kForm1.activePage));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);

  QWidget window;
  window.setWindowTitle(Text(kelbrin::kForm1.caption));
  QFont font;
  // The window font as kelbrin::WindowFont makes it at 96 dpi; the bench tree
  // builds no window library to call it from.
  font.setFamilies({QStringLiteral("DejaVu Sans Condensed")});
  font.setPixelSize(kelbrin::kForm1.fontPixelHeight);
  font.setHintingPreference(QFont::PreferFullHinting);
  window.setFont(font);

  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* scrollArea = new QScrollArea;
  scrollArea->setFrameShape(QFrame::NoFrame);
  layout->addWidget(scrollArea);
  auto* content = new QWidget;
  content->resize(kelbrin::kContentExtent.width, kelbrin::kContentExtent.height);
  MakeControls(*content);
  scrollArea->setWidget(content);

  const kelbrin::Bounds& outer = kelbrin::kForm1.outer;
  window.setGeometry(outer.left, outer.top, outer.width, outer.height);
  window.show();
  window.activateWindow();
  return application.exec();
}
