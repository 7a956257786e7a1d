// The shared table of keyboard cases through a real X server: xdotool types
// into the window as a user would, so the keys pass through the X keymap and Qt's xcb input
// handling before the window's rules see them. Runs under xvfb-run.

#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <utility>

#include "KeyboardTable.h"
#include "WindowTest.h"

namespace {

constexpr std::pair<kelbrin::KeyCode, const char*> kKeysyms[] = {
    {kelbrin::KeyCode::Tab, "Tab"},     {kelbrin::KeyCode::Enter, "Return"}, {kelbrin::KeyCode::Escape, "Escape"},
    {kelbrin::KeyCode::Left, "Left"},   {kelbrin::KeyCode::Right, "Right"},  {kelbrin::KeyCode::Up, "Up"},
    {kelbrin::KeyCode::Down, "Down"},
};

QString KeyName(kelbrin::KeyCode code) {
  for (const auto& [described, keysym] : kKeysyms)
    if (described == code) return QString::fromLatin1(keysym);
  qFatal("no key name for this key code");
}

// A key of the shared table as xdotool names it: the modifiers, then the key's
// keysym; a letter is its key's lower-case keysym, Shift typing the capital.
QString XdotoolKey(const kelbrin::Key& key) {
  QString name;
  if (key.modifiers.ctrl) name += QStringLiteral("ctrl+");
  if (key.modifiers.alt) name += QStringLiteral("alt+");
  if (key.modifiers.shift) name += QStringLiteral("shift+");
  if (key.code != kelbrin::KeyCode::Character) return name + KeyName(key.code);
  if (key.character == U' ') return name + QStringLiteral("space");
  if (key.character >= 0x80 || !QChar::isLetter(key.character)) qFatal("the table types ASCII letters and Space only");
  return name + QChar(key.character).toLower();
}

}  // namespace

class X11KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != "xcb") QSKIP("needs an X server (run under xvfb-run)");
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) QSKIP("needs xdotool");
  }

  void init() {
    form_ = ShowWindow();
    keyboard_table::SetStartingTexts(*form_);
    RecordClicks(*form_, *this, clicks_);
  }
  void cleanup() { form_.reset(); }

  void keys_data() { keyboard_table::AddRows(); }
  void keys() {
    keyboard_table::Run(*form_, clicks_, [](const kelbrin::Key& key) {
      QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), XdotoolKey(key)}), 0);
      QGuiApplication::sync();  // every event xdotool caused has now been handled
    });
  }

 private:
  std::unique_ptr<TForm1> form_;
  QStringList clicks_;
};

WINDOW_TEST_MAIN(X11KeyboardTest)
#include "x11_keyboard_test.moc"
