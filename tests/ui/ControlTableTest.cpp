// SPDX-License-Identifier: MIT
// Building a window's controls from its table, and finding them: a control
// the window asks for and does not have ends the program naming it, in every
// build type.

#include <QFrame>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/CaptionLabel.h"
#include "ui/widgets/ControlTable.h"

namespace {

constexpr qv::Look kPanel{qv::Kind::Panel};
constexpr qv::Look kBox{qv::Kind::TextBox};
constexpr qv::Look kLabel{qv::Kind::Label};
constexpr qv::ControlSpec kControls[] = {
    {"Panel", "", 150, 300, 1500, 900, "", &kPanel},
    {"Box", "Panel", 15, 30, 600, 360, "", &kBox},
    {"Caption_2", "", 0, 0, 300, 300, "two", &kLabel},
};

// Set in the child process that asks for a control the window lacks.
constexpr const char* kAskForMissing = "QV_ASK_FOR_MISSING_CONTROL";

}  // namespace

class ControlTableTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsStandInTheirPanelsInPixels() {
    QWidget window;
    window.setObjectName("Probe");
    qv::BuildControls(window, kControls);
    auto& panel = qv::RequireControl<QFrame>(window, "Panel");
    auto& box = qv::RequireControl<QLineEdit>(window, "Box");
    QCOMPARE(box.parentWidget(), &panel);
    QCOMPARE(panel.geometry(), QRect(10, 20, 100, 60));
    QCOMPARE(box.geometry(), QRect(1, 2, 40, 24));
    QCOMPARE(qv::RequireControl<qv::CaptionLabel>(window, qv::ArrayName("Caption", 2)).text(), QStringLiteral("two"));
  }

  void missingControlEndsTheProgramNamingIt() {
    if (qEnvironmentVariableIsSet(kAskForMissing)) {
      QWidget window;
      window.setObjectName("Probe");
      qv::BuildControls(window, kControls);
      (void)qv::RequireControl<QLineEdit>(window, "Panel");  // there, but not a text box
      return;
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kAskForMissing, "1");
    environment.insert("QTEST_DISABLE_STACK_DUMP", "1");
    environment.insert("QTEST_DISABLE_CORE_DUMP", "1");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);  // the test library logs qFatal on stdout
    child.start(QCoreApplication::applicationFilePath(), {"missingControlEndsTheProgramNamingIt"});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QString output = QString::fromUtf8(child.readAll());
    QVERIFY2(output.contains("Probe has no control Panel of kind QLineEdit"), qPrintable(output));
  }
};

QTEST_MAIN(ControlTableTest)
#include "ControlTableTest.moc"
