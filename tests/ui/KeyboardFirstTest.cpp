// SPDX-License-Identifier: MIT
// The forgiving search and the keys around it: "Did you mean:" under a box
// whose search found nothing, F2 and the window "Recent and favourites",
// Ctrl+D, and the lists kept across a restart.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTest>

#include "core/recent/RecentDrugs.h"
#include "support/ui/MainWindowHarness.h"

using qv::test::MainWindowHarness;

namespace {

// The key as the user presses it: to whatever has the keyboard, once a
// window that has just closed has handed it on.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; })) QFAIL("nothing has the keyboard");
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

QStringList Rows(const QListWidget& list) {
  QStringList rows;
  for (int row = 0; row < list.count(); ++row) rows << list.item(row)->text();
  return rows;
}

// Puts the drug of `row` of the list for `typed` on the card, as a click does.
void PickDrug(MainWindowHarness& harness, const QString& typed, int row) {
  harness.ClickAndType("Text1", typed);
  harness.ClickListRow(row);
}

}  // namespace

class KeyboardFirstTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    harness_ = std::make_unique<MainWindowHarness>();
    QVERIFY(harness_->Start());
  }
  void cleanup() { harness_.reset(); }

  void suggestionsOnlyWhenTheListIsEmpty() {
    auto& popup = harness_->Find<QWidget>("SuggestionPopup");
    harness_->ClickAndType("Text1", "pan");
    QVERIFY(!popup.isVisible());
    QTest::keyClicks(&harness_->Box("Text1"), "adl");  // "panadl": found nothing
    QVERIFY(harness_->ListedNames().isEmpty());
    QVERIFY(popup.isVisible());
    QCOMPARE(harness_->Find<QLabel>("LLLDidYouMean").text(), QStringLiteral("Did you mean:"));
    QCOMPARE(Rows(harness_->Find<QListWidget>("ListSuggestions")), (QStringList{"Panadol", "Panadol Extra"}));
    QVERIFY(harness_->Box("Text1").hasFocus());                   // never takes the keyboard by itself
    QTest::keyClick(&harness_->Box("Text1"), Qt::Key_Backspace);  // "panad" finds entries again
    QVERIFY(!popup.isVisible());
  }

  void downThenEnterPutsTheNameAndSearches() {
    harness_->ClickAndType("TTTgeneric", "paracetamo");
    QTest::keyClicks(&harness_->Box("TTTgeneric"), "ll");
    auto& suggestions = harness_->Find<QListWidget>("ListSuggestions");
    QVERIFY(suggestions.isVisible());
    Press(Qt::Key_Down);
    QVERIFY(suggestions.hasFocus());
    QCOMPARE(suggestions.currentRow(), 0);
    Press(Qt::Key_Return);
    QCOMPARE(harness_->Box("TTTgeneric").text(), QStringLiteral("Paracetamol"));
    QVERIFY(harness_->Box("TTTgeneric").hasFocus());
    QCOMPARE(harness_->ListedNames(), (QStringList{"Adol", "Panadol", "Panadol Extra"}));
    QVERIFY(!harness_->Find<QWidget>("SuggestionPopup").isVisible());
  }

  void clickPutsTheName() {
    harness_->ClickAndType("Text10", "abot");
    auto& suggestions = harness_->Find<QListWidget>("ListSuggestions");
    QVERIFY(suggestions.isVisible());
    const QRect first = suggestions.visualItemRect(suggestions.item(0));
    QTest::mouseClick(suggestions.viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(harness_->Box("Text10").text(), QStringLiteral("Abbott"));
    QCOMPARE(harness_->ListedNames(), QStringList{"Brufen 400"});
  }

  void escAndTypingOnClose() {
    auto& popup = harness_->Find<QWidget>("SuggestionPopup");
    harness_->ClickAndType("Text1", "augmantin");
    QVERIFY(popup.isVisible());
    Press(Qt::Key_Escape);
    QVERIFY(!popup.isVisible());
    QCOMPARE(harness_->Box("Text1").text(), QStringLiteral("augmantin"));

    QTest::keyClick(&harness_->Box("Text1"), Qt::Key_Backspace);
    QVERIFY(popup.isVisible());
    Press(Qt::Key_Down);
    Press(Qt::Key_Escape);
    QVERIFY(!popup.isVisible());
    QVERIFY(harness_->Box("Text1").hasFocus());

    QTest::keyClick(&harness_->Box("Text1"), Qt::Key_I);
    Press(Qt::Key_Down);
    QTest::keyClicks(QApplication::focusWidget(), "x");  // typing on goes into the box
    QCOMPARE(harness_->Box("Text1").text(), QStringLiteral("augmantiix"));
    QVERIFY(harness_->Box("Text1").hasFocus());
  }

  void f2ShowsRecentAndCtrlDMarksAFavourite() {
    PickDrug(*harness_, "brufen", 0);
    PickDrug(*harness_, "adol", 0);
    QCOMPARE(harness_->Window().CurrentDrug(), 4);
    Press(Qt::Key_D, Qt::ControlModifier);
    Press(Qt::Key_F2);
    auto* window = harness_->Window().findChild<QWidget*>("FFFRecent");
    QVERIFY(window != nullptr && window->isVisible());
    auto& recent = *window->findChild<QListWidget*>("ListRecent");
    auto& favourites = *window->findChild<QListWidget*>("ListFavourites");
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_VERIFY(recent.hasFocus());
    QCOMPARE(recent.count(), 2);
    QVERIFY(recent.item(0)->text().startsWith("Adol 120 mg, Syrup"));
    QVERIFY(recent.item(1)->text().startsWith("Brufen 400"));
    QCOMPARE(favourites.count(), 1);
    QVERIFY(window->findChild<QLabel*>("LLLRecentNote")->text().startsWith("Marked as a favourite: Adol"));

    recent.setCurrentRow(1);
    Press(Qt::Key_Return);
    QCOMPARE(harness_->Window().CurrentDrug(), 5);
    QVERIFY(!window->isVisible());

    Press(Qt::Key_F2);
    QTRY_VERIFY(recent.hasFocus());
    QCOMPARE(recent.item(0)->text().left(6), QStringLiteral("Brufen"));  // shown from the window: recent too
    Press(Qt::Key_Tab);
    QVERIFY(favourites.hasFocus());
    Press(Qt::Key_Delete);
    QCOMPARE(favourites.count(), 0);
    Press(Qt::Key_Escape);
    QVERIFY(!window->isVisible());
  }

  void listsSurviveARestart() {
    PickDrug(*harness_, "panadol", 1);  // Panadol Extra
    Press(Qt::Key_D, Qt::ControlModifier);
    PickDrug(*harness_, "amoxil", 0);
    QVERIFY(harness_->Restart());
    Press(Qt::Key_F2);
    auto* window = harness_->Window().findChild<QWidget*>("FFFRecent");
    QVERIFY(window != nullptr);
    QCOMPARE(window->findChild<QListWidget*>("ListRecent")->count(), 2);
    QVERIFY(window->findChild<QListWidget*>("ListRecent")->item(0)->text().startsWith("Amoxil 500"));
    QVERIFY(window->findChild<QListWidget*>("ListFavourites")->item(0)->text().startsWith("Panadol Extra"));
  }

  void aProductNotInTheReleaseIsGreyed() {
    const int card = harness_->Window().CurrentDrug();
    qv::RecentDrugs drugs;
    drugs.Shown({"Gone", "Nothing", "5", "mg", "Tablets", "tablet", "10"});
    QVERIFY(!qv::SaveRecentDrugs(harness_->RecentPath().toStdString(), drugs));
    QVERIFY(harness_->Restart());
    Press(Qt::Key_F2);
    auto& recent = *harness_->Window().findChild<QListWidget*>("ListRecent");
    QCOMPARE(recent.item(0)->text(), QStringLiteral("Gone 5 mg, Tablets, 10 tablet \u2014 not in this release"));
    Press(Qt::Key_Return);  // nothing to show: the card stays
    QCOMPARE(harness_->Window().CurrentDrug(), card);
  }

  void aBrokenFileIsSetAsideAndTheWindowStarts() {
    QVERIFY(QDir().mkpath(QFileInfo(harness_->RecentPath()).path()));
    QFile file(harness_->RecentPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Qorvanta recent drugs 1\nR\tcut short");
    file.close();
    QVERIFY(harness_->Restart());
    QVERIFY(QFile::exists(harness_->RecentPath() + ".broken"));
    Press(Qt::Key_F2);
    auto* window = harness_->Window().findChild<QWidget*>("FFFRecent");
    QCOMPARE(window->findChild<QListWidget*>("ListRecent")->count(), 0);
    QVERIFY(window->findChild<QLabel*>("LLLRecentNote")->text().contains("not a list of recent drugs"));

    // Broken again: set aside beside the first, which is kept.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("second");
    file.close();
    QVERIFY(harness_->Restart());
    QFile first(harness_->RecentPath() + ".broken");
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), QByteArray("Qorvanta recent drugs 1\nR\tcut short"));
    QVERIFY(QFile::exists(harness_->RecentPath() + ".broken.1"));
  }

 private:
  std::unique_ptr<MainWindowHarness> harness_;
};

QTEST_MAIN(KeyboardFirstTest)
#include "KeyboardFirstTest.moc"
