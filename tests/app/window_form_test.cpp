// The form as built against its description: every control's place, texts
// and settings, the window's own settings, label sizing and clipping,
// scrolling, accessible names. Through a real X server the shared tables of
// scroll-bar cases (`scrollBars`), of wheel cases (`wheel`) and of controls
// brought into view (`scrollIntoView`) alone run.

#include <QAccessible>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

#include "CaseRows.h"
#include "FormDescription.h"
#include "FormGeometry.h"
#include "QtText.h"
#include "ResultEdit.h"
#include "ScrollCases.h"
#include "ScrollIntoViewCases.h"
#include "UserInput.h"
#include "WheelCases.h"
#include "WindowTest.h"

namespace {

using kelbrin::ControlClass;
using kelbrin::FormControl;
using kelbrin::ToQString;
using kelbrin::scroll_cases::ScrollCase;
using kelbrin::scroll_into_view_cases::ScrollIntoViewCase;
using kelbrin::wheel_cases::PositionOf;
using kelbrin::wheel_cases::WheelCase;

// The design geometry scaled the way the form scales it for the font in use.
QRect Scaled(const QRect& r, const QWidget& form) {
  // Scales edges rather than sizes, so controls that touch in the design still touch after
  // rounding. With a factor of 1.5, a left edge of 5 and a width of 5 give edges 8 and 15, and a
  // neighbour starting at 10 also starts at 15. QRect's corner is inclusive, hence the - 1.
  const double factor = QFontMetrics(form.font()).height() / double(kelbrin::kForm1.designTextHeight);
  auto s = [factor](int edge) { return int(std::lround(edge * factor)); };
  return QRect(QPoint(s(r.left()), s(r.top())), QPoint(s(r.left() + r.width()) - 1, s(r.top() + r.height()) - 1));
}

// One row per described control of the given kind, named after the control.
void AddControlRows(std::initializer_list<ControlClass> kinds) {
  QTest::addColumn<QRect>("design");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("result");
  for (const FormControl& control : kelbrin::kFormControls) {
    if (std::find(kinds.begin(), kinds.end(), control.kind) == kinds.end()) continue;
    // The row's name doubles as the control's object name: the tests look the widget up by
    // currentDataTag(), so it must stay the bare name.
    QTest::newRow(std::string(control.name).c_str())
        << kelbrin::ToQRect(control.bounds) << ToQString(control.text) << control.readOnly;
  }
}

// A page's caption as a screen reader says it.
QString Spoken(std::string_view caption) { return ToQString(caption).remove(QLatin1Char('&')); }

}  // namespace

class WindowFormTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { form_ = ShowWindow(); }
  void cleanup() { form_.reset(); }

  void windowSettings() {
    QCOMPARE(form_->windowTitle(), ToQString(kelbrin::kForm1.caption));
    // The comparison above would also pass if both captions lacked the version, so its presence is
    // checked separately.
    QVERIFY(form_->windowTitle().endsWith(QLatin1String(" " KELBRIN_VERSION)));
    // The outer size is meant, so frameGeometry() is compared and not the client area alone.
    QCOMPARE(form_->frameGeometry(), kelbrin::ToQRect(kelbrin::kForm1.outer));
    QVERIFY(form_->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(form_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(Pages(*form_)->currentWidget()->objectName(), ToQString(kelbrin::kForm1.activePage));
    QCOMPARE(FocusName(), QStringLiteral("tab strip"));
    // Counts tab sheets only, which ties page order to table order. After the loop it equals the
    // number of sheets described, so the last check also catches a surplus page.
    int index = 0;
    for (const FormControl& control : kelbrin::kFormControls) {
      if (control.kind != ControlClass::TabSheet) continue;
      QCOMPARE(Pages(*form_)->widget(index)->objectName(), ToQString(control.name));
      QCOMPARE(Pages(*form_)->tabText(index++), ToQString(control.text));
    }
    QCOMPARE(Pages(*form_)->count(), index);
  }

  void edits_data() { AddControlRows({ControlClass::Edit}); }
  void edits() {
    QFETCH(QRect, design);
    QFETCH(QString, text);
    QFETCH(bool, result);
    auto* edit = Control<QLineEdit>(*form_, QTest::currentDataTag());
    const QRect scaled = Scaled(design, *form_);
    QCOMPARE(edit->pos(), scaled.topLeft());
    QCOMPARE(edit->width(), scaled.width());
    QCOMPARE(edit->height(), edit->fontMetrics().height() + 8);  // follows the font
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->isReadOnly(), result);
    QCOMPARE(qobject_cast<kelbrin::ResultEdit*>(edit) != nullptr, result);  // shows its caret
    QCOMPARE(edit->maxLength(), std::numeric_limits<int>::max());           // no length limit
  }

  // These kinds take their whole rectangle from the scaled design, unlike edit boxes and labels,
  // which take their height from the font.
  void others_data() {
    AddControlRows({ControlClass::Button, ControlClass::PageControl, ControlClass::Panel, ControlClass::GroupBox});
  }
  void others() {
    QFETCH(QRect, design);
    QFETCH(QString, text);
    QWidget* control = Control(*form_, QTest::currentDataTag());
    QCOMPARE(control->geometry(), Scaled(design, *form_));
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      QCOMPARE(button->text(), text);
      // Qt lets Enter press a dialog's default or auto-default button, so both properties have to
      // be off.
      QVERIFY(!button->isDefault());
      QVERIFY(!button->autoDefault());
    }
    if (auto* group = qobject_cast<QGroupBox*>(control)) QCOMPARE(group->title(), text);
  }

  void panel() {
    auto* panel = Control<QFrame>(*form_, "Panel1");
    QCOMPARE(panel->frameShape(), QFrame::Panel);
    QCOMPARE(panel->frameShadow(), QFrame::Raised);
    QCOMPARE(panel->lineWidth(), 1);
    QCOMPARE(panel->focusPolicy(), Qt::TabFocus);  // the arrow keys reach it, a click does not focus it
  }

  void labels_data() { AddControlRows({ControlClass::Label}); }
  void labels() {
    QFETCH(QRect, design);
    QFETCH(QString, text);
    auto* label = Control<QLabel>(*form_, QTest::currentDataTag());
    QCOMPARE(label->text(), text);
    // With automatic format detection a caption that looks like markup would be rendered as rich
    // text.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // Only the position comes from the design, so a 1x1 size stands in for the designed one. Width
    // and height are measured from the text below.
    QCOMPARE(label->pos(), Scaled(QRect(design.topLeft(), QSize(1, 1)), *form_).topLeft());
    QCOMPARE(label->height(), label->fontMetrics().height());
    // The flags are part of the rule: one line, tabs expanded. Measuring with others could give
    // another width for the same caption.
    QCOMPARE(label->width(), label->fontMetrics().size(Qt::TextSingleLine | Qt::TextExpandTabs, text).width());
    QVERIFY(label->autoFillBackground());
  }

  // Neighbouring controls must not cover each other's text in the font in use.
  void nothingOverlaps() {
    QList<QWidget*> parents{Control(*form_, "Content")};
    for (int i = 0; i < Pages(*form_)->count(); ++i) parents.append(Pages(*form_)->widget(i));
    for (QWidget* parent : parents) {
      const QList<QWidget*> controls = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
      for (QWidget* a : controls) {
        for (QWidget* b : controls) {
          if (a < b)
            QVERIFY2(!a->geometry().intersects(b->geometry()), qPrintable(a->objectName() + " / " + b->objectName()));
        }
      }
    }
  }

  void labelSizesItselfWhenItsCaptionChanges_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("measured");
    QTest::newRow("longer") << "Kör sugara: 3.81971863420549"
                            << "Kör sugara: 3.81971863420549";
    QTest::newRow("empty is one blank") << ""
                                        << " ";
    QTest::newRow("tab expanded") << "a\tb"
                                  << "a\tb";
  }
  void labelSizesItselfWhenItsCaptionChanges() {
    QFETCH(QString, caption);
    QFETCH(QString, measured);
    auto* label = Control<QLabel>(*form_, "Label5");
    const QPoint left = label->pos();
    form_->Texts().SetText("Label5", caption.toStdString());
    const QFontMetrics metrics(label->font());
    QCOMPARE(label->width(), metrics.size(Qt::TextSingleLine | Qt::TextExpandTabs, measured).width());
    QCOMPARE(label->height(), metrics.height());
    QCOMPARE(label->pos(), left);
  }

  void longResultLabelIsCutAtItsGroupBox() {
    Pages(*form_)->setCurrentIndex(0);
    auto* label = Control<QLabel>(*form_, "Label8");
    auto* group = Control<QGroupBox>(*form_, "GroupBox1");
    form_->Texts().SetText("Label8", "Egységnyi sajt súlya: 1234567890.12345 1234567890.12345");
    QVERIFY(label->width() > group->width());
    QCOMPARE(label->visibleRegion().boundingRect().width(), group->width() - label->x());
  }

  void resultBoxesTakeNoTyping_data() {
    QTest::addColumn<QString>("name");
    for (const FormControl& control : kelbrin::kFormControls) {
      if (control.readOnly) QTest::newRow(std::string(control.name).c_str()) << ToQString(control.name);
    }
  }
  void resultBoxesTakeNoTyping() {
    QFETCH(QString, name);
    auto* edit = Control<QLineEdit>(*form_, qPrintable(name));
    Pages(*form_)->setCurrentWidget(edit->parentWidget());
    form_->Texts().SetText(name.toStdString(), "114");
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
    QCOMPARE(edit->palette().color(QPalette::Base),
             Control<QLineEdit>(*form_, "Edit14")->palette().color(QPalette::Base));
  }

  // Qt hides a read-only box's caret; these boxes show where it was placed.
  void resultBoxShowsItsCaret() {
    auto* edit = Control<QLineEdit>(*form_, "Edit15");
    edit->setText(QStringLiteral("114"));
    edit->setFocus(Qt::MouseFocusReason);
    // Text, focus and size stay the same between the two pictures; only the caret moves from
    // before the first digit to after the last, so a difference means it is drawn.
    edit->setCursorPosition(0);
    const QImage atStart = edit->grab().toImage();
    edit->setCursorPosition(3);
    QVERIFY(edit->grab().toImage() != atStart);
  }

  // The content is as large as the controls on it, as they are placed.
  void contentEndsWhereItsControlsEnd() {
    QRect placed(0, 0, 0, 0);
    for (const FormControl& control : kelbrin::kFormControls) {
      if (kelbrin::IsOnWindow(control)) placed |= Control(*form_, std::string(control.name).c_str())->geometry();
    }
    QCOMPARE(Control(*form_, "Content")->size(), QSize(placed.right() + 1, placed.bottom() + 1));
  }

  void smallClientAreaScrollsAndNothingMoves() {
    auto* area = Control<QScrollArea>(*form_, "ScrollArea");
    const QRect button = Control(*form_, "Button1")->geometry();
    const QSize content = area->widget()->size();

    form_->resize(content.width() - 100, content.height() - 100);
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->isVisible());
    // Showing the scroll bars posts the scroll area a layout request, on which
    // QScrollArea sets its own page steps; the steps must outlast it.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(area->verticalScrollBar()->singleStep(), 8);
    QCOMPARE(area->verticalScrollBar()->pageStep(), area->viewport()->height() * 9 / 10);

    form_->resize(content.width() + 200, content.height() + 200);
    QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
    QCOMPARE(area->widget()->size(), content);
    QCOMPARE(Control(*form_, "Button1")->geometry(), button);
  }

  void scrollBars_data() { AddCaseRows(kelbrin::scroll_cases::Cases()); }
  // The row's client sizes one after the other, each shifted by what the font
  // adds to the content; then the bars of the last size.
  void scrollBars() {
    const ScrollCase& c = CaseOfRow(kelbrin::scroll_cases::Cases());
    auto* area = Control<QScrollArea>(*form_, "ScrollArea");
    const QSize shift = area->widget()->size() - QSize(kelbrin::kContentExtent.width, kelbrin::kContentExtent.height);
    for (const kelbrin::Size& size : c.clientSizes) {
      const QSize client = QSize(size.width, size.height) + shift;
      form_->resize(client);
      QTRY_COMPARE(area->size(), client);
    }
    QTRY_COMPARE(area->horizontalScrollBar()->isVisible(), c.barsAfter.horizontal);
    QTRY_COMPARE(area->verticalScrollBar()->isVisible(), c.barsAfter.vertical);
  }

  void wheel_data() { AddCaseRows(kelbrin::wheel_cases::Cases()); }
  // The row's client size, shifted as in scrollBars, and the setting of 3
  // lines a notch; the turns with the pointer over the middle of the row's
  // control, where it stays while the content moves beneath it.
  void wheel() {
    const WheelCase& c = CaseOfRow(kelbrin::wheel_cases::Cases());
    if (ThroughX11() && !c.notchByNotch) QSKIP("X gives the wheel a whole notch at a time");
    auto* area = Control<QScrollArea>(*form_, "ScrollArea");
    const QSize shift = area->widget()->size() - QSize(kelbrin::kContentExtent.width, kelbrin::kContentExtent.height);
    const QSize client = QSize(c.client.width, c.client.height) + shift;
    form_->resize(client);
    QTRY_COMPARE(area->size(), client);
    QCoreApplication::sendPostedEvents();
    QApplication::setWheelScrollLines(kelbrin::wheel_cases::kSetting.linesPerNotch);
    FocusOn(*form_, FocusNameOf(c.focus));
    QWidget* pointer =
        c.pointer == "PageControl1" ? Pages(*form_)->tabBar() : Control(*form_, std::string(c.pointer).c_str());
    const QPoint point = pointer->mapTo(form_.get(), pointer->rect().center());
    for (const kelbrin::wheel_cases::Turn& turn : c.turns) {
      TurnWheelAt(*form_, point, turn.axis == kelbrin::wheel_cases::Axis::Horizontal, turn.units);
      if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(area->horizontalScrollBar()->value(), PositionOf(c.x, area->horizontalScrollBar()->maximum()));
    QCOMPARE(area->verticalScrollBar()->value(), PositionOf(c.y, area->verticalScrollBar()->maximum()));
    QCOMPARE(Pages(*form_)->currentWidget()->objectName(), ToQString(kelbrin::kForm1.activePage));
    QCOMPARE(FocusName(), FocusNameOf(c.focus));
  }

  void scrollIntoView_data() { AddCaseRows(kelbrin::scroll_into_view_cases::Cases()); }
  // The row's client size, shifted as in scrollBars, the focus taken away and
  // its moves run their course, the view put where the row says; then the
  // row's control focused, and where the view stands by that control's place
  // in the content (for the tab strip, its page control's).
  void scrollIntoView() {
    const ScrollIntoViewCase& c = CaseOfRow(kelbrin::scroll_into_view_cases::Cases());
    auto* area = Control<QScrollArea>(*form_, "ScrollArea");
    const QSize shift = area->widget()->size() - QSize(kelbrin::kContentExtent.width, kelbrin::kContentExtent.height);
    const QSize client = QSize(c.client.width, c.client.height) + shift;
    form_->resize(client);
    QTRY_COMPARE(area->size(), client);
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    QCoreApplication::sendPostedEvents();
    QScrollBar& h = *area->horizontalScrollBar();
    QScrollBar& v = *area->verticalScrollBar();
    const QPoint before(PositionOf(c.x, h.maximum()), PositionOf(c.y, v.maximum()));
    h.setValue(before.x());
    v.setValue(before.y());
    QCOMPARE(QPoint(h.value(), v.value()), before);
    FocusOn(*form_, FocusNameOf(c.focus));
    QCOMPARE(FocusName(), FocusNameOf(c.focus));
    const QWidget* control = Control(*form_, std::string(c.focus).c_str());
    const QRect place(control->mapTo(area->widget(), QPoint(0, 0)), control->size());
    const QSize visible = area->viewport()->size();
    using kelbrin::scroll_into_view_cases::PositionAfter;
    QCOMPARE(h.value(),
             PositionAfter(c.across, before.x(), place.left(), place.left() + place.width(), visible.width()));
    QCOMPARE(v.value(), PositionAfter(c.down, before.y(), place.top(), place.top() + place.height(), visible.height()));
  }

  // An edit box is named by the label that names it, a page by its caption
  // without the accelerator.
  void accessibleNamesComeFromLabelsAndPages_data() {
    QTest::addColumn<QString>("label");
    for (const FormControl& control : kelbrin::kFormControls) {
      if (!control.labelFor.empty()) QTest::newRow(std::string(control.labelFor).c_str()) << ToQString(control.text);
      if (control.kind == ControlClass::TabSheet)
        QTest::newRow(std::string(control.name).c_str()) << Spoken(control.text);
    }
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
