// The window on a real desktop: an X server with a decorating window manager
// (run by wm_session_test.py). Keys go through xdotool and the X keymap, and
// colours are read back from the screen, as a user sees them.

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>

#include "ErrorBoxProbe.h"
#include "FormGeometry.h"
#include "WindowTest.h"

namespace {

// xdotool key names, typed in turn; every event they cause is handled on return.
void Type(const QStringList& keys) {
  for (const QString& key : keys) {
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), key}), 0);
    QGuiApplication::sync();
  }
}

// The pixels of `widget`'s rectangle `area` (all of it when empty) on the screen.
QImage OnScreen(QWidget& widget, QRect area = {}) {
  if (area.isEmpty()) area = widget.rect();
  const QPoint at = widget.mapToGlobal(area.topLeft());
  return widget.screen()->grabWindow(0, at.x(), at.y(), area.width(), area.height()).toImage();
}

// The colour most pixels of `image` have: a label's background, not its glyphs.
QRgb Dominant(const QImage& image) {
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) & 0xffffffu];
  }
  QRgb best = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (counts.value(best) < it.value()) best = it.key();
  }
  return best;
}

bool Shows(const QImage& image, QColor colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0xffffffu) == (colour.rgb() & 0xffffffu)) return true;
    }
  }
  return false;
}

}  // namespace

class WmWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != "xcb") QSKIP("needs an X server with a window manager");
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) QSKIP("needs xdotool");
  }

  void init() {
    form_ = ShowWindow();
    area_ = Control<QScrollArea>(*form_, "ScrollArea");
  }
  void cleanup() { form_.reset(); }

  // The frame the window manager drew is the stored outer geometry, in Qt's
  // device-independent pixels whatever the device pixel ratio (the session runs
  // this again under QT_SCALE_FACTOR=1.5).
  void outerFrameIsTheStoredGeometry() {
    QTRY_COMPARE(form_->frameGeometry(), kelbrin::ToQRect(kelbrin::kForm1.outer));
  }

  // At a font density of 144 and a device pixel ratio of 1 (the session runs this
  // under QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=144) the font and the controls
  // grow by half, the window does not, and scroll bars show the rest.
  void densityScalesTheControlsNotTheWindow() {
    if (form_->logicalDpiY() != 144) QSKIP("runs at a logical density of 144");
    QCOMPARE(form_->devicePixelRatio(), 1.0);
    QCOMPARE(form_->font().pixelSize(), 17);
    const double factor = QFontMetrics(form_->font()).height() / double(kelbrin::kForm1.designTextHeight);
    const kelbrin::Bounds button = kelbrin::ControlNamed("Button1").bounds;
    QCOMPARE(Control(*form_, "Button1")->geometry().topLeft(),
             QPoint(qRound(button.left * factor), qRound(button.top * factor)));
    QTRY_COMPARE(form_->frameGeometry(), kelbrin::ToQRect(kelbrin::kForm1.outer));
    QVERIFY(area_->horizontalScrollBar()->isVisible() && area_->verticalScrollBar()->isVisible());
  }

  // The face colour behind a label is its page's, and inside a group box the
  // group box's, which is the page's again.
  void labelsSitOnTheFaceColour_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("emptyPart");  // of the container, with no control on it
    QTest::newRow("Label15 on Kagylók") << 2 << "Label15"
                                        << "TabSheet3" << QRect(250, 40, 200, 100);
    QTest::newRow("Label5 in GroupBox1") << 0 << "Label5"
                                         << "GroupBox1" << QRect(150, 30, 60, 40);
    QTest::newRow("Label9 on Víztározó") << 1 << "Label9"
                                         << "TabSheet2" << QRect(180, 60, 90, 100);
  }
  void labelsSitOnTheFaceColour() {
    QFETCH(int, page);
    QFETCH(QString, label);
    QFETCH(QString, container);
    QFETCH(QRect, emptyPart);
    Pages(*form_)->setCurrentIndex(page);
    QTest::qWait(100);  // drawn and on the screen
    const QRgb face = Dominant(OnScreen(*Control(*form_, qPrintable(container)), emptyPart));
    QCOMPARE(QColor(Dominant(OnScreen(*Control(*form_, qPrintable(label))))), QColor(face));
    QCOMPARE(QColor(face), form_->palette().color(QPalette::Window));
  }

  // Tab into Edit14, type abc, Shift+Home, Alt+M: while the error box is up the
  // selection is kept but not drawn; after OK it is drawn again.
  void selectionHiddenWhileTheErrorBoxIsUp() {
    auto* edit = Control<QLineEdit>(*form_, "Edit14");
    const QColor highlight = edit->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor inactiveHighlight = edit->palette().color(QPalette::Inactive, QPalette::Highlight);
    FocusOn(*form_, "tab strip");
    Type({"Tab", "a", "b", "c", "shift+Home"});
    QCOMPARE(edit->selectedText(), QStringLiteral("abc"));
    QTRY_VERIFY(Shows(OnScreen(*edit), highlight));

    SeenBox seen;
    bool hidden = false;
    QString keptWhileOpen;
    AnswerNextBox(seen, [&] {
      // The box is up; the window's redraw may still be on its way.
      for (int i = 0; i < 100 && !hidden; ++i) {
        QTest::qWait(20);
        const QImage shown = OnScreen(*edit);
        hidden = !Shows(shown, highlight) && !Shows(shown, inactiveHighlight);
      }
      keptWhileOpen = edit->selectedText();
    });
    Type({"alt+m"});
    QTRY_VERIFY(!seen.caption.isEmpty());
    QVERIFY2(hidden, "the selection was drawn while the error box was up");
    QCOMPARE(keptWhileOpen, QStringLiteral("abc"));
    QTRY_COMPARE(FocusName(), QStringLiteral("Edit14"));
    QCOMPARE(edit->selectedText(), QStringLiteral("abc"));
    QTRY_VERIFY(Shows(OnScreen(*edit), highlight));
  }

  // Issues 4 and 5 with scroll bars showing: Alt with the arrows follows the
  // arrow table, and keys the focused control has no use for scroll nothing.
  void keysWithScrollBars_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("focusAfter");
    auto row = [](const char* name, int page, const char* focus, QStringList keys, const char* focusAfter) {
      QTest::newRow(name) << page << focus << keys << focusAfter;
    };
    row("Alt+Right on Button4", 2, "Button4", {"alt+Right"}, "Edit14");
    row("Alt+Left on Button1", 2, "Button1", {"alt+Left"}, "tab strip");
    row("Alt+Down on Button2", 0, "Button2", {"alt+Down"}, "Edit9");
    row("Alt+Up on Panel1", 0, "Panel1", {"alt+Up"}, "Button1");
    row("Up and Down on the tab strip", 2, "tab strip", {"Down", "Up", "Down"}, "tab strip");
    row("Page keys in an input box", 1, "Edit8", {"Next", "Prior", "Next"}, "Edit8");
    row("Page keys on a button", 1, "Button3", {"Next", "Prior", "Next"}, "Button3");
    row("Alt+Left in an input box", 1, "Edit10", {"alt+Left", "alt+Right"}, "Edit10");
  }
  void keysWithScrollBars() {
    QFETCH(int, page);
    QFETCH(QString, focus);
    QFETCH(QStringList, keys);
    QFETCH(QString, focusAfter);
    ShowScrollBars();
    Pages(*form_)->setCurrentIndex(page);
    FocusOn(*form_, focus);
    QGuiApplication::sync();
    // A view a little off both ends, so that a scroll either way would show.
    QScrollBar* bars[] = {area_->horizontalScrollBar(), area_->verticalScrollBar()};
    for (QScrollBar* bar : bars) bar->setValue(bar->maximum() / 2);
    const QPoint view = View();
    Type(keys);
    QCOMPARE(FocusName(), focusAfter);
    if (focusAfter == focus) QCOMPARE(View(), view);
  }

  // A page change while scrolled: Qt first hands the focus to the new page's
  // last focused control (Button3, far down), then the rule moves it to Edit5;
  // the view ends where focusing Edit5 straight from the same view puts it.
  void pageChangeScrollsStraightToTheNewFocus() {
    ShowScrollBars();
    Pages(*form_)->setCurrentIndex(1);
    FocusOn(*form_, "Button3");
    Pages(*form_)->setCurrentIndex(0);
    FocusOn(*form_, "Edit2");
    QGuiApplication::sync();
    const QPoint view(0, 0);
    SetView(view);
    Type({"ctrl+Tab"});
    QCOMPARE(FocusName(), QStringLiteral("Edit5"));
    const QPoint afterPageChange = View();
    QApplication::focusWidget()->clearFocus();
    QCoreApplication::sendPostedEvents();
    SetView(view);
    FocusOn(*form_, "Edit5");
    QCOMPARE(afterPageChange, View());
  }

 private:
  // The client area shrunk through the window manager until both bars show.
  void ShowScrollBars() {
    form_->resize(300, 150);
    QTRY_VERIFY(area_->horizontalScrollBar()->isVisible() && area_->verticalScrollBar()->isVisible());
  }
  QPoint View() const { return {area_->horizontalScrollBar()->value(), area_->verticalScrollBar()->value()}; }
  void SetView(QPoint view) {
    area_->horizontalScrollBar()->setValue(view.x());
    area_->verticalScrollBar()->setValue(view.y());
  }

  std::unique_ptr<TForm1> form_;
  QScrollArea* area_ = nullptr;
};

WINDOW_TEST_MAIN(WmWindowTest)
#include "wm_window_test.moc"
