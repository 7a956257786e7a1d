// The real program as a process: how it ends, and how it fails to start.

#include <QFile>
#include <QProcess>
#include <QTest>
#include <csignal>

namespace {

QProcessEnvironment ProgramEnvironment(const QString& platform) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  return environment;
}

// Whether process `pid` has its own handler for SIGTERM yet (Linux /proc).
bool CatchesTerminate(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("SigCgt:")) return line.mid(7).trimmed().toULongLong(nullptr, 16) & (1u << (SIGTERM - 1));
  }
  return false;
}

}  // namespace

class ProgramTest : public QObject {
  Q_OBJECT

 private slots:
  // A system shutdown or logout asks the remaining processes to end with SIGTERM.
  void sessionEndExitsWithZero() {
    QProcess program;
    program.setProcessEnvironment(ProgramEnvironment(QStringLiteral("offscreen")));
    program.start(QStringLiteral(KELBRIN_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY(CatchesTerminate(program.processId()));
    // Sent before the loop runs, the request waits for it in the handler's pipe.
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
  }

  void startUpFailureExitsWithOneLine_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("cause");
    QTest::newRow("X11 without a display") << "xcb"
                                           << "could not connect to display";
    QTest::newRow("no such platform") << "nonesuch"
                                      << "nonesuch";
  }

  void startUpFailureExitsWithOneLine() {
    QFETCH(QString, platform);
    QFETCH(QString, cause);
    QProcess program;
    program.setProcessEnvironment(ProgramEnvironment(platform));
    program.start(QStringLiteral(KELBRIN_PROGRAM), {});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(errors.count(QLatin1Char('\n')), 1);
    // The step that failed, then the platform's own cause.
    QVERIFY2(errors.startsWith(QStringLiteral("kelbrin: start-up failed: cannot start the platform integration: ")),
             qPrintable(errors));
    QVERIFY2(errors.contains(cause), qPrintable(errors));
  }
};

QTEST_GUILESS_MAIN(ProgramTest)

#include "program_test.moc"
