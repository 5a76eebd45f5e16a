// SPDX-License-Identifier: MIT
// The qorvanta program itself, run as a process: its options, a missing
// display, a database that cannot be opened, and a screenshot of a start.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "support/ui/DataFolder.h"
#include "core/Version.h"

namespace {

struct Outcome {
  int exitCode = -1;
  QString out;
  QString err;
};

QString ProgramPath() { return QDir(QCoreApplication::applicationDirPath()).filePath("qorvanta"); }

// Runs the program with `arguments`; `environment` replaces the whole environment.
Outcome Run(const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(ProgramPath(), arguments);
  Outcome outcome;
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    return outcome;
  }
  outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  outcome.out = QString::fromUtf8(process.readAllStandardOutput());
  outcome.err = QString::fromUtf8(process.readAllStandardError());
  return outcome;
}

// Offscreen, and a home folder of its own, so the real settings file is never read.
QProcessEnvironment OffscreenEnvironment(const QString& home) {
  QProcessEnvironment environment;
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("HOME", home);
  environment.insert("XDG_CONFIG_HOME", QDir(home).filePath(".config"));
  environment.insert("PATH", qEnvironmentVariable("PATH"));
  return environment;
}

}  // namespace

class MainWindowAppTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (!QFileInfo::exists(ProgramPath())) QSKIP("the qorvanta program is not built beside the tests");
    QVERIFY(home_.isValid());
  }

  void helpAndVersionNeedNoDisplay_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("shows");
    QTest::newRow("--help") << "--help" << "--screenshot FILE";
    QTest::newRow("--help says where the data is looked for")
        << "--help" << "$XDG_DATA_HOME/qorvanta/Files/DBI (else ~/.local/share/qorvanta/Files/DBI), Files/DBI beside";
    QTest::newRow("--version") << "--version" << QString::fromLatin1(qv::kProgramVersion);
  }
  void helpAndVersionNeedNoDisplay() {
    QFETCH(QString, option);
    QFETCH(QString, shows);
    const Outcome outcome = Run({option}, QProcessEnvironment());
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(outcome.out.contains(shows), qPrintable(outcome.out));
  }

  void unknownOptionIsRefused() {
    const Outcome outcome = Run({"--colour"}, OffscreenEnvironment(home_.path()));
    QCOMPARE(outcome.exitCode, 2);
    QVERIFY2(outcome.err.contains("Unknown option 'colour'."), qPrintable(outcome.err));
  }

  void withoutDisplayItSaysSo() {
    QProcessEnvironment environment;
    environment.insert("HOME", home_.path());
    const Outcome outcome = Run({}, environment);
    QVERIFY(outcome.exitCode > 0);
    QVERIFY2(outcome.err.contains("display"), qPrintable(outcome.err));
  }

  void databaseThatCannotBeOpenedEndsWithItsNameOnStderr() {
    QTemporaryDir empty;
    const Outcome outcome =
        Run({"--db-dir", empty.path(), "--screenshot", empty.filePath("shot.png")}, OffscreenEnvironment(home_.path()));
    QVERIFY(outcome.exitCode > 0);
    QVERIFY2(outcome.err.contains(QDir(empty.path()).filePath("QVB.Dll")), qPrintable(outcome.err));
    QVERIFY(!QFileInfo::exists(empty.filePath("shot.png")));
  }

  void screenshotOfAStartedWindow() {
    QTemporaryDir folder;
    QVERIFY(qv::test::WriteDataFolder(folder.path(), qv::test::StandardDrugs(), qv::test::StandardClasses()));
    const QString shot = folder.filePath("shot.png");
    const Outcome outcome = Run({"--db-dir=" + folder.path(), "--screenshot", shot}, OffscreenEnvironment(home_.path()));
    QCOMPARE(outcome.exitCode, 0);
    const QImage image(shot);
    QCOMPARE(image.size(), QSize(884, 588));
    // The window background, below the header banner at the right edge.
    QCOMPARE(image.pixelColor(882, 95), QColor(0, 192, 192));
  }

  // --window saves another window, opened as a user opens it; it is refused
  // without --screenshot and for a window it does not know, as are options
  // the program does not know.
  void screenshotOfAnotherWindow() {
    QTemporaryDir folder;
    QVERIFY(qv::test::WriteDataFolder(folder.path(), qv::test::StandardDrugs(), qv::test::StandardClasses()));
    const QString shot = folder.filePath("shot.png");
    const QString db = "--db-dir=" + folder.path();
    Outcome outcome = Run({db, "--screenshot", shot, "--window", "changes"}, OffscreenEnvironment(home_.path()));
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(QImage(shot).size(), QSize(1100, 560));
    outcome = Run({db, "--screenshot", shot, "--window", "suggest"}, OffscreenEnvironment(home_.path()));
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(QImage(shot).size(), QSize(884, 588));

    const struct {
      QStringList options;
      QString error;
    } refused[] = {{{db, "--window", "changes"}, "--window needs --screenshot"},
                   {{db, "--screenshot", shot, "--window", "main"},
                    "--window takes changes, price-history, recent or suggest, not 'main'"},
                   // Read by the same rule as qorvanta-cli's options.
                   {{db, "--nosuch", "-x"}, "Unknown options: nosuch, x."},
                   {{"--screenshot"}, "Missing value after '--screenshot'."},
                   {{db, "shot.png"}, "Unexpected argument 'shot.png'."}};
    for (const auto& c : refused) {
      outcome = Run(c.options, OffscreenEnvironment(home_.path()));
      QCOMPARE(outcome.exitCode, 2);
      QVERIFY2(outcome.err.contains(c.error), qPrintable(outcome.err));
    }
  }

  // Without --db-dir the per-user folder comes before the sample database
  // beside the program: a broken one there stops the start, naming it.
  void perUserDataFolderIsReadFirst() {
    QTemporaryDir userHome;
    const QString perUser = QDir(userHome.path()).filePath(".local/share/qorvanta/Files/DBI");
    const QString shot = QDir(userHome.path()).filePath("shot.png");
    QVERIFY(QDir().mkpath(perUser + "/QVB.Dll"));
    Outcome outcome = Run({"--screenshot", shot}, OffscreenEnvironment(userHome.path()));
    QVERIFY(outcome.exitCode > 0);
    QVERIFY2(outcome.err.contains(perUser + "/QVB.Dll: is a folder"), qPrintable(outcome.err));

    QVERIFY(QDir(perUser).removeRecursively() && QDir().mkpath(perUser));
    QVERIFY(qv::test::WriteDataFolder(perUser, qv::test::StandardDrugs(), qv::test::StandardClasses()));
    outcome = Run({"--screenshot", shot}, OffscreenEnvironment(userHome.path()));
    QCOMPARE(outcome.exitCode, 0);
  }

 private:
  QTemporaryDir home_;
};

QTEST_MAIN(MainWindowAppTest)
#include "MainWindowAppTest.moc"
