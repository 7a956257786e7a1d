// The form as built: every control's place, texts and settings, the window's
// own settings, label sizing and clipping, scrolling, accessible names.

#include <QAccessible>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>
#include <limits>

#include "FormGeometry.h"
#include "WindowControls.h"
#include "WindowTest.h"

namespace {

// The design geometry scaled the way the form scales it for the font in use.
QRect Scaled(const QRect& r, const QWidget& form) {
  const double factor = QFontMetrics(form.font()).height() / double(kelbrin::kDesignTextHeight);
  auto s = [factor](int edge) { return int(std::lround(edge * factor)); };
  return QRect(QPoint(s(r.left()), s(r.top())), QPoint(s(r.left() + r.width()) - 1, s(r.top() + r.height()) - 1));
}

}  // namespace

class WindowFormTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { form_ = ShowWindow(); }
  void cleanup() { form_.reset(); }

  void windowSettings() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Kelbrin feladvány megoldó 0.3"));
    QCOMPARE(form_->frameGeometry(), QRect(192, 96, 538, 371));
    QVERIFY(form_->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(form_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(Pages(*form_)->currentWidget()->objectName(), QStringLiteral("TabSheet3"));
    QCOMPARE(FocusName(), QStringLiteral("tab strip"));
    QCOMPARE(Pages(*form_)->tabText(0), QStringLiteral("&Sajt"));
    QCOMPARE(Pages(*form_)->tabText(1), QStringLiteral("&Víztározó"));
    QCOMPARE(Pages(*form_)->tabText(2), QStringLiteral("K&agylók"));
  }

  void edits_data() {
    QTest::addColumn<QRect>("design");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("tabOrder");
    QTest::newRow("Edit1") << QRect(8, 16, 153, 21) << "18" << false << 0;
    QTest::newRow("Edit2") << QRect(8, 56, 153, 21) << "10" << false << 1;
    QTest::newRow("Edit3") << QRect(8, 96, 153, 21) << "24" << false << 2;
    QTest::newRow("Edit4") << QRect(8, 136, 153, 21) << "" << true << 3;
    QTest::newRow("Edit9") << QRect(248, 136, 89, 21) << "" << true << 5;
    QTest::newRow("Edit5") << QRect(8, 16, 153, 21) << "6" << false << 0;
    QTest::newRow("Edit6") << QRect(8, 56, 153, 21) << "2" << false << 1;
    QTest::newRow("Edit7") << QRect(8, 96, 153, 21) << "5" << false << 2;
    QTest::newRow("Edit8") << QRect(8, 136, 153, 21) << "3" << false << 4;
    QTest::newRow("Edit10") << QRect(8, 176, 153, 21) << "5" << false << 5;
    QTest::newRow("Edit11") << QRect(288, 152, 153, 21) << "" << true << 8;
    QTest::newRow("Edit12") << QRect(288, 112, 153, 21) << "" << true << 7;
    QTest::newRow("Edit13") << QRect(8, 216, 153, 21) << "50" << false << 6;
    QTest::newRow("Edit14") << QRect(8, 24, 153, 21) << "" << false << 0;
    QTest::newRow("Edit15") << QRect(8, 64, 153, 21) << "" << true << 1;
    QTest::newRow("Edit16") << QRect(8, 104, 153, 21) << "" << true << 2;
  }
  void edits() {
    QFETCH(QRect, design);
    QFETCH(QString, text);
    QFETCH(bool, result);
    QFETCH(int, tabOrder);
    auto* edit = Control<QLineEdit>(*form_, QTest::currentDataTag());
    const QRect scaled = Scaled(design, *form_);
    QCOMPARE(edit->pos(), scaled.topLeft());
    QCOMPARE(edit->width(), scaled.width());
    QCOMPARE(edit->height(), edit->fontMetrics().height() + 8);  // follows the font
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->isReadOnly(), result);
    QCOMPARE(edit->property("TabStop").isValid() && !edit->property("TabStop").toBool(), result);
    QCOMPARE(edit->property("TabOrder").toInt(), tabOrder);
    QCOMPARE(edit->maxLength(), std::numeric_limits<int>::max());  // no length limit
  }

  void others_data() {
    QTest::addColumn<QRect>("design");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tabOrder");
    QTest::newRow("Button1") << QRect(448, 312, 75, 25) << "&Kilép" << 1;
    QTest::newRow("PageControl1") << QRect(0, 0, 529, 305) << "" << 0;
    QTest::newRow("Panel1") << QRect(8, 312, 433, 25) << "" << 2;
    QTest::newRow("Button2") << QRect(8, 168, 75, 25) << "&Megold" << 4;
    QTest::newRow("GroupBox1") << QRect(288, 8, 225, 81) << "Részeredmények" << 6;
    QTest::newRow("GroupBox2") << QRect(288, 8, 225, 49) << "Részeredmények" << 3;
    QTest::newRow("Button3") << QRect(8, 248, 75, 25) << "&Megold" << 9;
    QTest::newRow("Button4") << QRect(8, 136, 75, 25) << "&Megold" << 3;
  }
  void others() {
    QFETCH(QRect, design);
    QFETCH(QString, text);
    QFETCH(int, tabOrder);
    QWidget* control = Control(*form_, QTest::currentDataTag());
    QCOMPARE(control->geometry(), Scaled(design, *form_));
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      QCOMPARE(button->text(), text);
      QVERIFY(!button->isDefault());
      QVERIFY(!button->autoDefault());
    }
    if (auto* group = qobject_cast<QGroupBox*>(control)) QCOMPARE(group->title(), text);
    QCOMPARE(control->property("TabOrder").toInt(), tabOrder);
  }

  void panel() {
    auto* panel = Control<QFrame>(*form_, "Panel1");
    QCOMPARE(panel->frameShape(), QFrame::Panel);
    QCOMPARE(panel->frameShadow(), QFrame::Raised);
    QCOMPARE(panel->lineWidth(), 1);
    QCOMPARE(panel->focusPolicy(), Qt::NoFocus);  // a click does not focus it
  }

  void labels_data() {
    QTest::addColumn<QPoint>("design");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Label1") << QPoint(8, 0) << "Sajt súlya:";
    QTest::newRow("Label2") << QPoint(8, 40) << "Te darabod kerülete:";
    QTest::newRow("Label3") << QPoint(8, 80) << "A remete darabjának kerülete:";
    QTest::newRow("Label4") << QPoint(8, 120) << "Megoldás:";
    QTest::newRow("Label17") << QPoint(168, 136) << "azaz, kerekítve:";
    QTest::newRow("Label18") << QPoint(344, 136) << "vakni.";
    QTest::newRow("Label5") << QPoint(9, 16) << "Kör sugara: ";
    QTest::newRow("Label6") << QPoint(9, 32) << "Kör területe: ";
    QTest::newRow("Label7") << QPoint(9, 48) << "Négyzet területe: ";
    QTest::newRow("Label8") << QPoint(9, 64) << "Egységnyi sajt súlya: ";
    QTest::newRow("Label9") << QPoint(8, 0) << "'A' oldal hossza";
    QTest::newRow("Label10") << QPoint(8, 40) << "'B' oldal hossza:";
    QTest::newRow("Label11") << QPoint(8, 80) << "'C' oldal hossza:";
    QTest::newRow("Label12") << QPoint(288, 96) << "Megoldás:";
    QTest::newRow("Label19") << QPoint(8, 120) << "Magasság:";
    QTest::newRow("Label20") << QPoint(8, 160) << "Vízfelhasználás: (l)";
    QTest::newRow("Label21") << QPoint(288, 136) << "azaz, kerekítve:";
    QTest::newRow("Label23") << QPoint(448, 152) << "nap.";
    QTest::newRow("Label24") << QPoint(8, 200) << "Telítettség: (%)";
    QTest::newRow("Label13") << QPoint(9, 16) << "Háromszög területe: ";
    QTest::newRow("Label14") << QPoint(9, 32) << "Medence térfogata: ";
    QTest::newRow("Label15") << QPoint(8, 8) << "Kagylók száma";
    QTest::newRow("Label16") << QPoint(8, 48) << "Megoldás:";
    QTest::newRow("Label25") << QPoint(8, 88) << "azaz, kerekítve:";
    QTest::newRow("Label26") << QPoint(168, 104) << "nap.";
  }
  void labels() {
    QFETCH(QPoint, design);
    QFETCH(QString, caption);
    auto* label = Control<QLabel>(*form_, QTest::currentDataTag());
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->pos(), Scaled(QRect(design, QSize(1, 1)), *form_).topLeft());
    QCOMPARE(label->height(), label->fontMetrics().height());
    QCOMPARE(label->width(), label->fontMetrics().size(Qt::TextSingleLine | Qt::TextExpandTabs, caption).width());
    QVERIFY(label->autoFillBackground());
  }

  // Neighbouring controls must not cover each other's text in the font in use.
  void nothingOverlaps() {
    for (QWidget* parent : {Control(*form_, "TabSheet1"), Control(*form_, "TabSheet2"), Control(*form_, "TabSheet3"),
                            Control(*form_, "Content")}) {
      const QList<QWidget*> controls = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
      for (QWidget* a : controls) {
        for (QWidget* b : controls) {
          if (a < b) QVERIFY2(!a->geometry().intersects(b->geometry()), qPrintable(a->objectName() + " / " + b->objectName()));
        }
      }
    }
  }

  void labelSizesItselfWhenItsCaptionChanges_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("measured");
    QTest::newRow("longer") << "Kör sugara: 3.81971863420549" << "Kör sugara: 3.81971863420549";
    QTest::newRow("empty is one blank") << "" << " ";
    QTest::newRow("tab expanded") << "a\tb" << "a\tb";
  }
  void labelSizesItselfWhenItsCaptionChanges() {
    QFETCH(QString, caption);
    QFETCH(QString, measured);
    auto* label = Control<QLabel>(*form_, "Label5");
    const QPoint left = label->pos();
    kelbrin::WindowControls(*form_).SetText("Label5", caption.toStdString());
    const QFontMetrics metrics(label->font());
    QCOMPARE(label->width(), metrics.size(Qt::TextSingleLine | Qt::TextExpandTabs, measured).width());
    QCOMPARE(label->height(), metrics.height());
    QCOMPARE(label->pos(), left);
  }

  void longResultLabelIsCutAtItsGroupBox() {
    Pages(*form_)->setCurrentIndex(0);
    auto* label = Control<QLabel>(*form_, "Label8");
    auto* group = Control<QGroupBox>(*form_, "GroupBox1");
    kelbrin::WindowControls(*form_).SetText("Label8", "Egységnyi sajt súlya: 1234567890.12345 1234567890.12345");
    QVERIFY(label->width() > group->width());
    QCOMPARE(label->visibleRegion().boundingRect().width(), group->width() - label->x());
  }

  void resultBoxesTakeNoTyping_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Edit4", "Edit9", "Edit11", "Edit12", "Edit15", "Edit16"}) QTest::newRow(name) << name;
  }
  void resultBoxesTakeNoTyping() {
    QFETCH(QString, name);
    auto* edit = Control<QLineEdit>(*form_, qPrintable(name));
    Pages(*form_)->setCurrentWidget(edit->parentWidget());
    kelbrin::WindowControls(*form_).SetText(name.toStdString(), "114");
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(3, edit->height() / 2));
    QCOMPARE(QApplication::focusWidget(), edit);
    QVERIFY(!edit->hasSelectedText());  // a click places the caret only
    QApplication::clipboard()->setText(QStringLiteral("99"));
    QTest::keyClicks(edit, "7");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("114"));
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("114"));
    // Drawn like an input box: the same base colour, not greyed.
    QCOMPARE(edit->palette().color(QPalette::Base), Control<QLineEdit>(*form_, "Edit14")->palette().color(QPalette::Base));
  }

  // Qt hides a read-only box's caret; these boxes show where it was placed.
  void resultBoxShowsItsCaret() {
    auto* edit = Control<QLineEdit>(*form_, "Edit15");
    edit->setText(QStringLiteral("114"));
    edit->setFocus(Qt::MouseFocusReason);
    edit->setCursorPosition(0);
    const QImage atStart = edit->grab().toImage();
    edit->setCursorPosition(3);
    QVERIFY(edit->grab().toImage() != atStart);
  }

  void smallClientAreaScrollsAndNothingMoves() {
    auto* area = Control<QScrollArea>(*form_, "ScrollArea");
    const QRect button = Control(*form_, "Button1")->geometry();
    const QSize content = area->widget()->size();
    QCOMPARE(content, Scaled(QRect(0, 0, 529, 337), *form_).size());

    form_->resize(content.width() - 100, content.height() - 100);
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->isVisible());
    QCOMPARE(area->verticalScrollBar()->singleStep(), 8);
    QCOMPARE(area->verticalScrollBar()->pageStep(), area->viewport()->height() * 9 / 10);

    form_->resize(content.width() + 200, content.height() + 200);
    QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
    QCOMPARE(area->widget()->size(), content);
    QCOMPARE(Control(*form_, "Button1")->geometry(), button);
  }

  void focusScrollsIntoView() {
    auto* area = Control<QScrollArea>(*form_, "ScrollArea");
    form_->resize(200, 150);
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    QWidget* button = Control(*form_, "Button1");
    button->setFocus();
    const QRect seen(area->widget()->mapFrom(area->viewport(), QPoint(0, 0)), area->viewport()->size());
    QVERIFY(seen.contains(button->geometry()));
  }

  void accessibleNamesComeFromLabelsAndPages_data() {
    QTest::addColumn<QString>("label");
    QTest::newRow("Edit1") << "Sajt súlya:";
    QTest::newRow("Edit4") << "Megoldás:";
    QTest::newRow("Edit9") << "azaz, kerekítve:";
    QTest::newRow("Edit8") << "Magasság:";
    QTest::newRow("Edit11") << "azaz, kerekítve:";
    QTest::newRow("Edit14") << "Kagylók száma";
    QTest::newRow("Edit16") << "azaz, kerekítve:";
    QTest::newRow("TabSheet2") << "Víztározó";  // the page a box is on, without its accelerator
  }
  void accessibleNamesComeFromLabelsAndPages() {
    QFETCH(QString, label);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Control(*form_, QTest::currentDataTag()));
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), label);
  }

 private:
  std::unique_ptr<TForm1> form_;
};

WINDOW_TEST_MAIN(WindowFormTest)
#include "window_form_test.moc"
