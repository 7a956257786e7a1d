// The program's life around its window: who it is to the desktop, its icon,
// Qt's texts in Hungarian, following the regional formats, a failing run, and
// the ways of closing the window.

#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "Application.h"
#include "DecimalMark.h"
#include "ErrorBoxProbe.h"
#include "ProjectVersion.h"
#include "RegionalSettings.h"
#include "Unit1.h"

// Declared before the first use of the type as a test column.
Q_DECLARE_METATYPE(std::function<void(TForm1&)>)

namespace {

// Finds a child by object name and type, at any depth. A missing control ends the whole run
// through qFatal, so callers use the reference without a null check.
template <typename T>
T& Control(QWidget& form, const char* name) {
  T* control = form.findChild<T*>(QString::fromLatin1(name));
  if (control == nullptr) qFatal("no control %s", name);
  return *control;
}

// Returns only once the window is active, since later steps send keys to the focus widget or
// compare the active window. It uses qFatal because QVERIFY returns without a value and so cannot
// stand in a function that returns one.
std::unique_ptr<TForm1> ShowForm() {
  auto form = std::make_unique<TForm1>();
  form->show();
  form->activateWindow();
  if (!QTest::qWaitForWindowActive(form.get())) qFatal("the window did not activate");
  return form;
}

// Sets the regional-format variables to exactly `variables` and announces the
// change the way the platform does.
void SwitchRegionalFormats(const QList<std::pair<QByteArray, QByteArray>>& variables) {
  // LC_ALL outranks LC_NUMERIC, which outranks LANG, so one left over from an earlier row could
  // hide the variable under test.
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) qunsetenv(name);
  for (const auto& [name, value] : variables) qputenv(name.constData(), value);
  // sendEvent delivers at once, so the change has been handled when this function returns and the
  // event may live on the stack.
  QEvent change(QEvent::LocaleChange);
  QApplication::sendEvent(qApp, &change);
}

void Solve(TForm1& form, const char* button) { QTest::mouseClick(&Control<QPushButton>(form, button), Qt::LeftButton); }

// Runs the event loop with `gesture` as its first event; the loop's status,
// or 2 when the window has not ended it within five seconds.
int RunUntilClosed(TForm1& form, const std::function<void(TForm1&)>& gesture) {
  QTimer::singleShot(0, &form, [&] { gesture(form); });
  QTimer watchdog;
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(2); });
  watchdog.start(5000);
  return QCoreApplication::exec();
}

}  // namespace

class LifecycleTest : public QObject {
  Q_OBJECT

  QByteArray savedLocale_ = qgetenv("LC_ALL");

 private slots:
  // No case leaves the formats, or a window shown, to the next.
  void cleanup() {
    SwitchRegionalFormats({{"LC_ALL", savedLocale_}});
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  }

  void nameAndWindowClassAreTheApplicationTitle() {
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("VUvevavav"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(KELBRIN_APP_ID));
  }

  void mainIconIsOurs32x32() {
    const QIcon icon = QApplication::windowIcon();
    // Without a real 32x32 picture, pixmap() below could return one scaled down from another size.
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    // QImage's comparison takes the pixel format into account, so both sides are brought to the
    // same one first.
    QCOMPARE(icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(QStringLiteral(":/MAINICON")).convertToFormat(QImage::Format_ARGB32));
  }

  void qtTextsAreHungarian() {
    const QString catalogue = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_hu.qm");
    if (!QFile::exists(catalogue)) QSKIP("Qt's Hungarian catalogue is not installed");
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Visszavonás"));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), QStringLiteral("Összes kijelölése"));
  }

  void nextSolveUsesTheNewDecimalMark_data() {
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("solution");
    QTest::newRow("LC_ALL to Hungarian") << QByteArray("LC_ALL") << QByteArray("hu_HU.UTF-8") << "18,5"
                                         << "5,60327780786685";
    QTest::newRow("LC_NUMERIC to Hungarian") << QByteArray("LC_NUMERIC") << QByteArray("hu_HU.UTF-8") << "18,5"
                                             << "5,60327780786685";
    QTest::newRow("LANG to Hungarian") << QByteArray("LANG") << QByteArray("hu_HU.UTF-8") << "18,5"
                                       << "5,60327780786685";
    QTest::newRow("LC_ALL to C") << QByteArray("LC_ALL") << QByteArray("C") << "18.5"
                                 << "5.60327780786685";
  }

  // Texts already shown keep the mark they were written with.
  void nextSolveUsesTheNewDecimalMark() {
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, locale);
    QFETCH(QString, typed);
    QFETCH(QString, solution);
    // With none of the three variables set the C locale applies, so each row starts from the
    // default mark and its first solution has a point.
    SwitchRegionalFormats({});
    QVERIFY(kelbrin::RegionalDecimalMark() == kelbrin::DecimalMark());
    const auto form = ShowForm();
    Control<QLineEdit>(*form, "Edit14").setText(QStringLiteral("100"));
    Solve(*form, "Button4");
    QCOMPARE(Control<QLineEdit>(*form, "Edit15").text(), QStringLiteral("13.6509716980849"));

    SwitchRegionalFormats({{variable, locale}});
    QCOMPARE(Control<QLineEdit>(*form, "Edit14").text(), QStringLiteral("100"));
    QCOMPARE(Control<QLineEdit>(*form, "Edit15").text(), QStringLiteral("13.6509716980849"));

    // The typed text already uses the new mark, so this solve checks reading and writing together:
    // "18,5" must be understood and the result must come out as "5,60327780786685".
    Control<QLineEdit>(*form, "Edit14").setText(typed);
    Solve(*form, "Button4");
    QCOMPARE(Control<QLineEdit>(*form, "Edit15").text(), solution);
    QCOMPARE(Control<QLineEdit>(*form, "Edit16").text(), QStringLiteral("6"));
  }

  // A perimeter of 0 fails at the weight per unit area, after the square's area.
  void outputsWrittenBeforeAFailureStay() {
    const auto form = ShowForm();
    Control<QLineEdit>(*form, "Edit2").setText(QStringLiteral("0"));
    SeenBox seen;
    AnswerNextBox(seen);
    QMetaObject::invokeMethod(form.get(), &TForm1::Button2Click, Qt::QueuedConnection);
    QTRY_COMPARE(seen.text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(Control<QLabel>(*form, "Label7").text(), QStringLiteral("Négyzet területe: 0"));
    QCOMPARE(Control<QLabel>(*form, "Label6").text(), QStringLiteral("Kör területe: 45.8366236104659"));
    QCOMPARE(Control<QLabel>(*form, "Label8").text(), QStringLiteral("Egységnyi sajt súlya: "));
    QCOMPARE(Control<QLineEdit>(*form, "Edit4").text(), QString());
    QTRY_COMPARE(QApplication::activeWindow(), form.get());
  }

  void closingEndsTheLoopWithZero_data() {
    QTest::addColumn<std::function<void(TForm1&)>>("gesture");
    const auto closeRequest = [](TForm1& form) {
      QCloseEvent request;
      QApplication::sendEvent(form.windowHandle(), &request);
    };
    QTest::newRow("Kilép clicked") << std::function<void(TForm1&)>(
        [](TForm1& form) { Control<QPushButton>(form, "Button1").click(); });
    QTest::newRow("Alt+K") << std::function<void(TForm1&)>(
        [](TForm1&) { QTest::keyClick(QApplication::focusWidget(), 'k', Qt::AltModifier); });
    // A window of the program's that Qt would wait for before it quits.
    const auto other = std::make_shared<QWidget>();
    QTest::newRow("Kilép while another window shows") << std::function<void(TForm1&)>([other](TForm1& form) {
      other->show();
      Control<QPushButton>(form, "Button1").click();
    });
    QTest::newRow("window manager's close") << std::function<void(TForm1&)>(closeRequest);
    QTest::newRow("close while minimized") << std::function<void(TForm1&)>([closeRequest](TForm1& form) {
      form.showMinimized();
      closeRequest(form);
    });
  }

  void closingEndsTheLoopWithZero() {
    QFETCH(std::function<void(TForm1&)>, gesture);
    const auto form = ShowForm();
    QCOMPARE(RunUntilClosed(*form, gesture), 0);
    QVERIFY(!form->isVisible());
  }

  // Typed at once after the close, the key is still queued when the window
  // hides: on a button, M and Alt+M would solve the Kagylók page, and a failing
  // solve would open an error box with no window behind it.
  void aKeyRightAfterTheCloseDoesNothing_data() {
    QTest::addColumn<char>("closeKey");
    QTest::addColumn<Qt::KeyboardModifiers>("closeModifiers");
    QTest::addColumn<char>("nextKey");
    QTest::addColumn<Qt::KeyboardModifiers>("nextModifiers");
    const Qt::KeyboardModifiers none, alt(Qt::AltModifier), altShift(Qt::AltModifier | Qt::ShiftModifier);
    QTest::newRow("Alt+K, M") << 'k' << alt << 'm' << none;
    QTest::newRow("Alt+K, Alt+M") << 'k' << alt << 'm' << alt;
    QTest::newRow("Alt+Shift+K, M") << 'K' << altShift << 'm' << none;
    QTest::newRow("Alt+Shift+K, Alt+Shift+M") << 'K' << altShift << 'M' << altShift;
  }

  void aKeyRightAfterTheCloseDoesNothing() {
    QFETCH(char, closeKey);
    QFETCH(Qt::KeyboardModifiers, closeModifiers);
    QFETCH(char, nextKey);
    QFETCH(Qt::KeyboardModifiers, nextModifiers);
    const auto form = ShowForm();
    Control<QLineEdit>(*form, "Edit14").setText(QStringLiteral("100"));
    QLineEdit& result = Control<QLineEdit>(*form, "Edit15");
    const QString before = result.text();
    Control<QPushButton>(*form, "Button4").setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), &Control<QPushButton>(*form, "Button4"));
    const auto keys = [&](TForm1& shown) {
      QTest::keyClick(shown.focusWidget(), closeKey, closeModifiers);
      // Where the window system delivers it: the closed window's focus.
      QTest::keyClick(shown.focusWidget() ? shown.focusWidget() : &shown, nextKey, nextModifiers);
    };
    QCOMPARE(RunUntilClosed(*form, keys), 0);
    QCOMPARE(result.text(), before);
  }
};

// The application comes first because the tests create widgets. The objects below it are destroyed
// before it, after the last test. The exit status is qExec's, which is 0 only when no test failed.
int main(int argc, char* argv[]) {
  kelbrin::Application application(argc, argv);
  UnexpectedBoxFails unexpectedBoxFails;
  LifecycleTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "lifecycle_test.moc"
