// The group boxes as they reach the screen on a desktop with a window manager
// (run by wm_session_test.py): the caption sits on the frame's top line, which
// is broken behind it; no frame line crosses a label; a result label longer
// than its box is cut at the box's outer edge and hides the frame line it
// crosses. The pixels are read back from the screen, as a user sees them.

#include <QGroupBox>
#include <QLabel>
#include <QScreen>

#include "WindowTest.h"

namespace {

// What `widget` shows on the screen, in its own coordinates.
QImage OnScreen(QWidget& widget) {
  const QPoint at = widget.mapToGlobal(QPoint(0, 0));
  return widget.screen()->grabWindow(0, at.x(), at.y(), widget.width(), widget.height()).toImage();
}

bool Is(const QImage& image, int x, int y, QColor colour) {
  return (image.pixel(x, y) & 0xffffffu) == (colour.rgb() & 0xffffffu);
}

// Text is drawn in the window text colour, black, on the light face colour; the
// frame's shadow and highlight are lighter than any ink.
bool IsInk(QRgb pixel) { return qGray(pixel) < 96; }

QRect InkIn(const QImage& image, const QRect& area) {
  QRect ink;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (IsInk(image.pixel(x, y))) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// Whether `colour` fills the row `y` from `left` to `right`.
bool FillsRow(const QImage& image, int y, int left, int right, QColor colour) {
  for (int x = left; x <= right; ++x) {
    if (!Is(image, x, y, colour)) return false;
  }
  return true;
}

// Whether any pixel of `area` (clipped to the image) is `colour`.
bool ShowsIn(const QImage& image, QRect area, QColor colour) {
  area &= image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (Is(image, x, y, colour)) return true;
    }
  }
  return false;
}

// Whether a line of `colour`, three pixels or more, runs along or across `area`.
bool LineIn(const QImage& image, QRect area, QColor colour) {
  area &= image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const bool across = x + 2 <= area.right() && Is(image, x, y, colour) && Is(image, x + 1, y, colour) &&
                          Is(image, x + 2, y, colour);
      const bool along = y + 2 <= area.bottom() && Is(image, x, y, colour) && Is(image, x, y + 1, colour) &&
                         Is(image, x, y + 2, colour);
      if (across || along) return true;
    }
  }
  return false;
}

// The part of `widget` the window shows, its children's parts included.
QRegion ShownPart(const QWidget& widget) {
  QRegion shown = widget.visibleRegion();
  for (const QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    shown += ShownPart(*child).translated(child->pos()) & widget.rect();
  }
  return shown;
}

}  // namespace

class WmGroupBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != "xcb") QSKIP("needs an X server with a window manager");
  }
  void init() { form_ = ShowWindow(); }
  void cleanup() { form_.reset(); }

  void captionSitsOnTheTopLine_data() { GroupBoxes(); }
  void captionSitsOnTheTopLine() {
    ShowBox();
    if (QTest::currentTestFailed()) return;
    QGroupBox* box = box_;
    const QImage shown = OnScreen(*box);
    const QColor shadow = box->palette().color(QPalette::Dark);
    const QColor light = box->palette().color(QPalette::Light);
    // The caption is the ink above the first label.
    int firstLabel = box->height();
    for (QLabel* label : box->findChildren<QLabel*>()) firstLabel = qMin(firstLabel, label->y());
    const QRect caption = InkIn(shown, QRect(0, 0, shown.width(), firstLabel));
    QVERIFY2(!caption.isEmpty() && caption.left() > 2, "no caption inside the box's edges");
    // Left and right of the caption's text lie its side bearings and the
    // break in the line behind it.
    const int left = caption.left() - 4;
    const int right = caption.right() + 4;
    const int end = shown.width() - 3;
    // The top line: the first row the shadow fills from the left edge to the caption.
    int line = 0;
    while (line < caption.bottom() && !FillsRow(shown, line, 1, left, shadow)) ++line;
    QVERIFY2(line > caption.top() && line < caption.bottom(),
             qPrintable(QStringLiteral("top line at %1, caption from %2 to %3")
                            .arg(line)
                            .arg(caption.top())
                            .arg(caption.bottom())));
    QVERIFY2(qAbs(line - caption.center().y()) <= 2,
             qPrintable(QStringLiteral("top line at %1, caption's middle at %2").arg(line).arg(caption.center().y())));
    // Shadow with its highlight under it, left and right of the caption...
    QVERIFY(FillsRow(shown, line + 1, 2, left, light));
    QVERIFY(FillsRow(shown, line, right, end, shadow));
    QVERIFY(FillsRow(shown, line + 1, right, end, light));
    // ...and neither under the caption's text.
    const QRect underCaption(caption.left(), line, caption.width(), 2);
    QVERIFY(!ShowsIn(shown, underCaption, light));
    QVERIFY(!LineIn(shown, underCaption, shadow));
  }

  // A frame line that crossed a label would meet the label's edges: the label
  // hides what is behind it.
  void noFrameLineCrossesALabel_data() { GroupBoxes(); }
  void noFrameLineCrossesALabel() {
    ShowBox();
    if (QTest::currentTestFailed()) return;
    QGroupBox* box = box_;
    const QImage shown = OnScreen(*box);
    for (QLabel* label : box->findChildren<QLabel*>()) {
      const QRect around = label->geometry().adjusted(-1, -1, 1, 1);
      for (const QRect edge :
           {QRect(around.topLeft(), QSize(around.width(), 1)), QRect(around.bottomLeft(), QSize(around.width(), 1)),
            QRect(around.topLeft(), QSize(1, around.height())), QRect(around.topRight(), QSize(1, around.height()))}) {
        for (QPalette::ColorRole role : {QPalette::Dark, QPalette::Light}) {
          QVERIFY2(!ShowsIn(shown, edge, box->palette().color(role)),
                   qPrintable(label->objectName() + " meets a frame line"));
        }
      }
    }
  }

  void longResultLabelIsCutAtTheFrame_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("Label8 in GroupBox1") << 0 << "GroupBox1"
                                         << "Label8"
                                         << "Egységnyi sajt súlya: ";
    QTest::newRow("Label13 in GroupBox2") << 1 << "GroupBox2"
                                          << "Label13"
                                          << "Háromszög területe: ";
  }
  void longResultLabelIsCutAtTheFrame() {
    QFETCH(QString, label);
    QFETCH(QString, prefix);
    form_->Texts().SetText(label.toStdString(), (prefix + "1234567890.12345 1234567890.12345").toStdString());
    ShowBox();
    if (QTest::currentTestFailed()) return;
    QGroupBox* box = box_;
    auto* shownLabel = Control<QLabel>(*form_, qPrintable(label));
    QVERIFY(shownLabel->geometry().right() >= box->width());
    const QImage inBox = OnScreen(*box);
    const QRect rows(0, shownLabel->y(), inBox.width(), shownLabel->height());
    // The right frame line is there above the label and hidden along it.
    const QColor shadow = box->palette().color(QPalette::Dark);
    const QRect rightLine(inBox.width() - 2, 0, 2, inBox.height());
    QVERIFY(LineIn(inBox, rightLine & QRect(0, 0, inBox.width(), shownLabel->y()), shadow));
    QVERIFY(!LineIn(inBox, rightLine & rows, shadow));
    QVERIFY(!ShowsIn(inBox, rightLine & rows, box->palette().color(QPalette::Light)));
    QVERIFY2(!InkIn(inBox, rows & QRect(inBox.width() - 20, 0, 20, inBox.height())).isEmpty(),
             "the text does not reach the box's edge");
    // Beside the box, on the page, nothing of the text.
    QWidget* page = box->parentWidget();
    const QImage onPage = OnScreen(*page);
    const QRect beside(box->geometry().right() + 1, box->y() + shownLabel->y(), 20, shownLabel->height());
    QVERIFY2(InkIn(onPage, beside & onPage.rect()).isEmpty(), "the text runs on past the box");
  }

 private:
  static void GroupBoxes() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("box");
    QTest::newRow("GroupBox1 on Sajt") << 0 << "GroupBox1";
    QTest::newRow("GroupBox2 on Víztározó") << 1 << "GroupBox2";
  }

  // The row's page brought up and its group box, box_, wholly on the screen.
  void ShowBox() {
    QFETCH(int, page);
    QFETCH(QString, box);
    Pages(*form_)->setCurrentIndex(page);
    box_ = Control<QGroupBox>(*form_, qPrintable(box));
    // At a higher density the content outgrows the window: enlarge it until
    // the whole box is in view.
    form_->move(0, 0);
    form_->resize(form_->screen()->availableSize() * 9 / 10);
    QTRY_COMPARE(ShownPart(*box_), QRegion(box_->rect()));
    QTest::qWait(200);  // drawn and on the screen
  }

  std::unique_ptr<TForm1> form_;
  QGroupBox* box_ = nullptr;
};

WINDOW_TEST_MAIN(WmGroupBoxTest)
#include "wm_groupbox_test.moc"
