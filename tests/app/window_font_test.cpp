// The window font as a user's desktop resolves it: the face the window asks for
// is the one it gets, 13 pixels high as designed, and every label with a fixed
// caption sizes itself to its designed width, whatever else is installed.

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>

#include <cstdlib>

#include "FormDescription.h"
#include "FormGeometry.h"
#include "LabelWidths.h"
#include "WindowTest.h"

namespace {

const QString kFace = QStringLiteral("DejaVu Sans Condensed");

// Wine's "MS Sans Serif": a bitmap face with the designed font's name, which Qt
// measures wrongly and fontconfig does not list. Registered with the
// application it is found by name, the way an installed one would be.
const QString kWineSansSerif = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

class WindowFontTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { form_ = ShowWindow(); }
  void cleanup() { form_.reset(); }

  void windowGetsTheFaceItAsksFor() { CheckTheFace(); }

  // Every label at start shows its fixed caption: the result labels their
  // prefixes, which their designed widths measure.
  void labelsHaveTheirDesignedWidths_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("designedWidth");
    for (const kelbrin::FormControl& control : kelbrin::kFormControls) {
      if (control.kind != kelbrin::ControlClass::Label) continue;
      QTest::newRow(std::string(control.name).c_str()) << Text(control.text) << control.bounds.width;
    }
  }
  void labelsHaveTheirDesignedWidths() {
    QFETCH(QString, caption);
    QFETCH(int, designedWidth);
    QCOMPARE(form_->logicalDpiY(), 96);
    auto* label = Control<QLabel>(*form_, QTest::currentDataTag());
    QCOMPARE(label->text(), caption);
    QVERIFY2(std::abs(label->width() - designedWidth) <= kelbrin::LabelWidthTolerance(designedWidth),
             qPrintable(QStringLiteral("\"%1\" is %2 pixels wide in %3, designed %4")
                            .arg(caption)
                            .arg(label->width())
                            .arg(QFontInfo(label->font()).family())
                            .arg(designedWidth)));
  }

  // Last: the registration lasts for the rest of the process.
  void anInstalledMsSansSerifDoesNotWin() {
    if (!QFile::exists(kWineSansSerif)) QSKIP("needs Wine's fonts (fonts-wine)");
    const int id = QFontDatabase::addApplicationFont(kWineSansSerif);
    QVERIFY(QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("MS Sans Serif")));
    form_ = ShowWindow();
    CheckTheFace();
  }

 private:
  void CheckTheFace() {
    const QFont font = form_->font();
    QCOMPARE(QFontInfo(font).family(), kFace);
    QCOMPARE(QFontMetrics(font).height(), kelbrin::kForm1.designTextHeight);
    QCOMPARE(QFontInfo(Control<QLabel>(*form_, "Label1")->font()).family(), kFace);
  }

  std::unique_ptr<TForm1> form_;
};

WINDOW_TEST_MAIN(WindowFontTest)
#include "window_font_test.moc"
