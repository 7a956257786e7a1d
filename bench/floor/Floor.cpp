// kelbrin-floor: the floor of the start-up benchmark. The main window's widgets
// with their places, texts and font, built in code, and nothing else: no form
// file, no keyboard rules, no solver, no translations, no icon, no geometry
// fitting. Whatever the real program costs beyond this is its own.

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

namespace {

void AddLabel(QWidget* parent, int x, int y, const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->move(x, y);
  label->adjustSize();
}

void AddEdit(QWidget* parent, int x, int y, int width, const char* text) {
  auto* edit = new QLineEdit(QString::fromUtf8(text), parent);
  edit->setGeometry(x, y, width, 21);
}

void AddResultEdit(QWidget* parent, int x, int y, int width) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(x, y, width, 21);
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::ClickFocus);
}

void AddButton(QWidget* parent, int x, int y, const char* text) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setGeometry(x, y, 75, 25);
}

QGroupBox* AddGroupBox(QWidget* parent, int height) {
  auto* box = new QGroupBox(QString::fromUtf8("Részeredmények"), parent);
  box->setGeometry(288, 8, 225, height);
  return box;
}

QWidget* CheesePage() {
  auto* page = new QWidget;
  AddLabel(page, 8, 0, "Sajt súlya:");
  AddLabel(page, 8, 40, "Te darabod kerülete:");
  AddLabel(page, 8, 80, "A remete darabjának kerülete:");
  AddLabel(page, 8, 120, "Megoldás:");
  AddLabel(page, 168, 136, "azaz, kerekítve:");
  AddLabel(page, 344, 136, "vakni.");
  AddEdit(page, 8, 16, 153, "18");
  AddEdit(page, 8, 56, 153, "10");
  AddEdit(page, 8, 96, 153, "24");
  AddResultEdit(page, 8, 136, 153);
  AddButton(page, 8, 168, "&Megold");
  QGroupBox* box = AddGroupBox(page, 81);
  AddLabel(box, 9, 16, "Kör sugara: ");
  AddLabel(box, 9, 32, "Kör területe: ");
  AddLabel(box, 9, 48, "Négyzet területe: ");
  AddLabel(box, 9, 64, "Egységnyi sajt súlya: ");
  AddResultEdit(page, 248, 136, 89);
  return page;
}

QWidget* ReservoirPage() {
  auto* page = new QWidget;
  AddLabel(page, 8, 0, "'A' oldal hossza");
  AddLabel(page, 8, 40, "'B' oldal hossza:");
  AddLabel(page, 8, 80, "'C' oldal hossza:");
  AddLabel(page, 288, 96, "Megoldás:");
  AddLabel(page, 8, 120, "Magasság:");
  AddLabel(page, 8, 160, "Vízfelhasználás: (l)");
  AddLabel(page, 288, 136, "azaz, kerekítve:");
  AddLabel(page, 448, 152, "nap.");
  AddLabel(page, 8, 200, "Telítettség: (%)");
  AddEdit(page, 8, 16, 153, "6");
  AddEdit(page, 8, 56, 153, "2");
  AddEdit(page, 8, 96, 153, "5");
  AddEdit(page, 8, 136, 153, "3");
  QGroupBox* box = AddGroupBox(page, 49);
  AddLabel(box, 9, 16, "Háromszög területe: ");
  AddLabel(box, 9, 32, "Medence térfogata: ");
  AddEdit(page, 8, 176, 153, "5");
  AddResultEdit(page, 288, 152, 153);
  AddResultEdit(page, 288, 112, 153);
  AddEdit(page, 8, 216, 153, "50");
  AddButton(page, 8, 248, "&Megold");
  return page;
}

QWidget* ShellsPage() {
  auto* page = new QWidget;
  AddLabel(page, 8, 8, "Kagylók száma");
  AddLabel(page, 8, 48, "Megoldás:");
  AddLabel(page, 8, 88, "azaz, kerekítve:");
  AddLabel(page, 168, 104, "nap.");
  AddEdit(page, 8, 24, 153, "");
  AddResultEdit(page, 8, 64, 153);
  AddResultEdit(page, 8, 104, 153);
  AddButton(page, 8, 136, "&Megold");
  return page;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);

  QWidget window;
  window.setWindowTitle(QString::fromUtf8("Kelbrin feladvány megoldó 0.3"));
  QFont font;
  // The window font as kelbrin::WindowFont makes it at 96 dpi; the bench tree
  // builds no window library to call it from.
  font.setFamilies({QStringLiteral("DejaVu Sans Condensed")});
  font.setPixelSize(11);
  font.setHintingPreference(QFont::PreferFullHinting);
  window.setFont(font);

  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* scrollArea = new QScrollArea;
  scrollArea->setFrameShape(QFrame::NoFrame);
  layout->addWidget(scrollArea);
  auto* content = new QWidget;
  content->resize(529, 337);
  scrollArea->setWidget(content);

  AddButton(content, 448, 312, "&Kilép");
  auto* pages = new QTabWidget(content);
  pages->setGeometry(0, 0, 529, 305);
  pages->addTab(CheesePage(), QString::fromUtf8("&Sajt"));
  pages->addTab(ReservoirPage(), QString::fromUtf8("&Víztározó"));
  pages->addTab(ShellsPage(), QString::fromUtf8("K&agylók"));
  pages->setCurrentIndex(2);
  auto* panel = new QFrame(content);
  panel->setGeometry(8, 312, 433, 25);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);

  window.setGeometry(192, 96, 538, 371);
  window.show();
  window.activateWindow();
  return application.exec();
}
