#include "UserInput.h"

#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <cstdlib>
#include <utility>

#include "Scrolling.h"

namespace {

struct NamedKey {
  kelbrin::KeyCode code;
  Qt::Key qtKey;
  const char* keysym;  // as xdotool names it
};

constexpr NamedKey kNamedKeys[] = {
    {kelbrin::KeyCode::Tab, Qt::Key_Tab, "Tab"},          {kelbrin::KeyCode::Enter, Qt::Key_Return, "Return"},
    {kelbrin::KeyCode::Escape, Qt::Key_Escape, "Escape"}, {kelbrin::KeyCode::Left, Qt::Key_Left, "Left"},
    {kelbrin::KeyCode::Right, Qt::Key_Right, "Right"},    {kelbrin::KeyCode::Up, Qt::Key_Up, "Up"},
    {kelbrin::KeyCode::Down, Qt::Key_Down, "Down"},
};

const NamedKey& Named(kelbrin::KeyCode code) {
  for (const NamedKey& named : kNamedKeys)
    if (named.code == code) return named;
  qFatal("no named key for this key code");
}

Qt::KeyboardModifiers QtModifiers(const kelbrin::Modifiers& m) {
  Qt::KeyboardModifiers modifiers;
  modifiers.setFlag(Qt::ShiftModifier, m.shift);
  modifiers.setFlag(Qt::ControlModifier, m.ctrl);
  modifiers.setFlag(Qt::AltModifier, m.alt);
  return modifiers;
}

QWidget& FocusedIn(QWidget& form) { return QApplication::focusWidget() ? *QApplication::focusWidget() : form; }

// As Qt Test types it: Shift+Tab is Backtab, as Qt reports it.
void TypeOffscreen(QWidget& form, const kelbrin::Key& key) {
  const Qt::KeyboardModifiers modifiers = QtModifiers(key.modifiers);
  if (key.code != kelbrin::KeyCode::Character) {
    const bool backtab = key.code == kelbrin::KeyCode::Tab && key.modifiers.shift;
    QTest::keyClick(&FocusedIn(form), backtab ? Qt::Key_Backtab : Named(key.code).qtKey, modifiers);
    return;
  }
  if (key.character >= 0x80) qFatal("the table types ASCII characters only");
  QTest::keyClick(&FocusedIn(form), static_cast<char>(key.character), modifiers);
}

// A held key's events as the xcb platform gives them, each to the widget
// focused at the time: a press, for each repeat a release and a press both
// marked as repeats, and a release.
void GiveOffscreen(QWidget& form, const kelbrin::Stroke& stroke) {
  const kelbrin::Key& key = stroke.key;
  if (key.code != kelbrin::KeyCode::Character || key.character >= 0x80) qFatal("the table holds ASCII characters only");
  const auto qtKey = static_cast<int>(QChar(key.character).toUpper().unicode());
  const QString text(QChar(key.character));
  const Qt::KeyboardModifiers modifiers = QtModifiers(key.modifiers);
  const bool repeat = stroke.motion == kelbrin::Motion::Repeat;
  if (stroke.motion != kelbrin::Motion::Down) {
    QTest::simulateEvent(&FocusedIn(form), false, qtKey, modifiers, text, repeat);
  }
  if (stroke.motion != kelbrin::Motion::Up)
    QTest::simulateEvent(&FocusedIn(form), true, qtKey, modifiers, text, repeat);
}

// As xdotool names it: the modifiers, then the key's keysym; a letter is its
// key's lower-case keysym, Shift typing the capital.
QString XdotoolKey(const kelbrin::Key& key) {
  QString name;
  if (key.modifiers.ctrl) name += QStringLiteral("ctrl+");
  if (key.modifiers.alt) name += QStringLiteral("alt+");
  if (key.modifiers.shift) name += QStringLiteral("shift+");
  if (key.code != kelbrin::KeyCode::Character) return name + QString::fromLatin1(Named(key.code).keysym);
  if (key.character == U' ') return name + QStringLiteral("space");
  if (key.character >= 0x80 || !QChar::isLetter(key.character)) qFatal("the table types ASCII letters and Space only");
  return name + QChar(key.character).toLower();
}

// Every event xdotool caused that reaches the program directly has been
// handled once this returns.
void Xdotool(const QStringList& arguments) {
  QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
  QGuiApplication::sync();
}

// Notes that an event of interest reached the program anywhere.
class EventWatch : public QObject {
 public:
  using Test = bool (*)(const QEvent&);
  explicit EventWatch(Test test) : test_(test) { qApp->installEventFilter(this); }
  bool seen = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    seen = seen || test_(*event);
    return false;
  }

 private:
  Test test_;
};

bool IsRelease(const QEvent& event) { return event.type() == QEvent::MouseButtonRelease; }
bool IsWheel(const QEvent& event) { return event.type() == QEvent::Wheel; }
bool IsRepeatedPress(const QEvent& event) {
  return event.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(event).isAutoRepeat();
}

// The keys held down on the X server, as xdotool names them.
QStringList& HeldThroughX() {
  static QStringList held;
  return held;
}

// Held down, a key repeats as the server repeats it: this waits for the next
// repeat to have reached the program.
void GiveThroughX(const kelbrin::Stroke& stroke) {
  const QString key = XdotoolKey(stroke.key);
  switch (stroke.motion) {
    case kelbrin::Motion::Type:
      Xdotool({QStringLiteral("key"), key});
      break;
    case kelbrin::Motion::Down:
      HeldThroughX().append(key);
      Xdotool({QStringLiteral("keydown"), key});
      break;
    case kelbrin::Motion::Repeat: {
      EventWatch repeat(IsRepeatedPress);
      QTRY_VERIFY2_WITH_TIMEOUT(repeat.seen, "the X server repeated the held key", 5000);
      break;
    }
    case kelbrin::Motion::Up:
      HeldThroughX().removeAll(key);
      Xdotool({QStringLiteral("keyup"), key});
      break;
  }
}

// X's core protocol has the wheel as buttons, a press a notch: 4 up, 5 down,
// 6 left, 7 right.
QString WheelButton(bool horizontal, int units) {
  if (std::abs(units) != kelbrin::kWheelNotch) qFatal("X gives the wheel a whole notch at a time");
  if (horizontal) return units > 0 ? QStringLiteral("7") : QStringLiteral("6");
  return units > 0 ? QStringLiteral("5") : QStringLiteral("4");
}

}  // namespace

bool ThroughX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

bool CanGiveInput() { return !ThroughX11() || !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(); }

void Give(QWidget& form, const kelbrin::Stroke& stroke) {
  if (ThroughX11()) {
    GiveThroughX(stroke);
  } else if (stroke.motion == kelbrin::Motion::Type) {
    TypeOffscreen(form, stroke.key);
  } else {
    GiveOffscreen(form, stroke);
  }
}

// While the case's window is there to take the release, which ends Qt's
// reading of the server's repeats.
void LetGoOfHeldKeys() {
  while (!HeldThroughX().isEmpty()) Xdotool({QStringLiteral("keyup"), HeldThroughX().takeLast()});
}

// Offscreen, to the widget under the pointer, as the platform's own (which
// sendEvent would unmark), for QApplication passes only those on to the
// parents that ignore them. Qt's angles grow upwards and to the left.
void TurnWheelAt(QWidget& widget, QPoint point, bool horizontal, int units) {
  if (!ThroughX11()) {
    QWidget* under = widget.childAt(point);
    QWidget& target = under != nullptr ? *under : widget;
    const QPoint angle = horizontal ? QPoint(-units, 0) : QPoint(0, -units);
    QWheelEvent event(target.mapFrom(&widget, QPointF(point)), widget.mapToGlobal(QPointF(point)), QPoint(), angle,
                      Qt::NoButton, QGuiApplication::keyboardModifiers(), Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(&target, &event);
    return;
  }
  const QPoint onScreen = widget.mapToGlobal(point);
  EventWatch wheel(IsWheel);
  Xdotool({QStringLiteral("mousemove"), QString::number(onScreen.x()), QString::number(onScreen.y()),
           QStringLiteral("click"), WheelButton(horizontal, units)});
  QTRY_VERIFY2_WITH_TIMEOUT(wheel.seen, "the turn of the wheel reached the window", 5000);
}

void ClickAt(QWidget& widget, QPoint point) {
  if (!ThroughX11()) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, point);
    return;
  }
  // The server moves the pointer before it presses the button, so no --sync,
  // which waits for good when the pointer stands there already. The window
  // manager sees the press first, and hands it on when it is done with it.
  const QPoint onScreen = widget.mapToGlobal(point);
  EventWatch release(IsRelease);
  Xdotool({QStringLiteral("mousemove"), QString::number(onScreen.x()), QString::number(onScreen.y()),
           QStringLiteral("click"), QStringLiteral("1")});
  QTRY_VERIFY2_WITH_TIMEOUT(release.seen, "the click reached the window", 5000);
}
