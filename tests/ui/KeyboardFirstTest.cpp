// SPDX-License-Identifier: MIT
// The forgiving search and the keys around it: "Did you mean:" under a box
// whose search found nothing, F2 and the window "Recent and favourites",
// Ctrl+D, and the lists kept across a restart. The main window's keys for
// the buttons below the card and the menu band, and its status line.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <tuple>

#include "core/recent/RecentDrugs.h"
#include "support/ui/MainWindowHarness.h"
#include "ui/widgets/CaptionButton.h"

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

  // Each key of the buttons below the card and of the menu band does what a
  // click on its control does, pressed in a search box, which keeps its
  // text; the same once the captions are Arabic (Ctrl+L).
  void windowKeysDoWhatTheirControlsDo() {
    struct KeyCase {
      QKeyCombination key;
      const char* control;  // the control the key clicks; none for the card's copy
      std::function<void()> effect;
    };
    const auto sameListAsAClick = [this](const char* control) {
      return [this, control] {
        const QStringList byKey = harness_->ListedNames();
        harness_->ClickAndType("Text1", "panadol", MainWindowHarness::Typing::Replace);
        QTest::mouseClick(&harness_->Button(control), Qt::LeftButton);
        QCOMPARE(byKey, harness_->ListedNames());
      };
    };
    QString skin;
    const KeyCase cases[] = {
        {Qt::ALT | Qt::Key_1, "Label1", sameListAsAClick("Label1")},
        {Qt::ALT | Qt::Key_2, "Label4", sameListAsAClick("Label4")},
        {Qt::ALT | Qt::Key_3, "LLLConc", sameListAsAClick("LLLConc")},
        {Qt::ALT | Qt::Key_4, "LLLSimilar_0", sameListAsAClick("LLLSimilar_0")},
        {Qt::ALT | Qt::Key_5, "LLLSimilar_1", sameListAsAClick("LLLSimilar_1")},
        {Qt::ALT | Qt::Key_6, "LLLSimilar_2", sameListAsAClick("LLLSimilar_2")},
        {Qt::ALT | Qt::Key_7, "LLLSimilar_3", sameListAsAClick("LLLSimilar_3")},
        {Qt::ALT | Qt::Key_8, "LLLSimilar_4", sameListAsAClick("LLLSimilar_4")},
        {Qt::ALT | Qt::Key_9, "LLLSimilar_5", sameListAsAClick("LLLSimilar_5")},
        {Qt::ALT | Qt::Key_0, "LLLSimilar_15", sameListAsAClick("LLLSimilar_15")},
        {Qt::ALT | Qt::Key_Minus, "LLLSimilar_16", sameListAsAClick("LLLSimilar_16")},
        {Qt::ALT | Qt::Key_Equal, "LLLSimilar_7", sameListAsAClick("LLLSimilar_7")},
        {Qt::Key_F1, "Label23", [this] { QCOMPARE(harness_->dialogs.seen.last().heading, QStringLiteral("Info")); }},
        {Qt::CTRL | Qt::Key_P, "Label14",
         [this] { QCOMPARE(harness_->dialogs.seen.last().objectName, QStringLiteral("FormPharm")); }},
        {Qt::CTRL | Qt::Key_L, "Label22",
         [this] { QCOMPARE(harness_->Button("Label1").text(), QStringLiteral("البدائل الوظيفيه")); }},
        {Qt::CTRL | Qt::Key_K, "LLLSkin", [this, &skin] { QVERIFY(harness_->Button("LLLSkin").text() != skin); }},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_C, nullptr,
         [this] {
           QString card;
           for (const char* line : {"LLL_3", "LLL_4", "LLL_0", "LLL_8", "LLL_9", "LLL_11", "LLL_13", "LLL_15"}) {
             card += harness_->Button(line).text() + QLatin1Char('\n');
           }
           QCOMPARE(harness_->clipboard.texts.last(), card);
           QVERIFY(harness_->Find<QLabel>("StatusLine").isVisible());
         }},
    };
    for (const bool arabic : {false, true}) {
      if (arabic) QTest::mouseClick(&harness_->Button("Label22"), Qt::LeftButton);
      for (const KeyCase& c : cases) {
        const QString name = QKeySequence(c.key).toString();
        harness_->Window().ShowDrug(1664);  // Augmentin 1g
        harness_->ClickAndType("Text1", "panadol", MainWindowHarness::Typing::Replace);
        skin = harness_->Button("LLLSkin").text();
        std::unique_ptr<QSignalSpy> clicked;
        if (c.control != nullptr)
          clicked = std::make_unique<QSignalSpy>(&harness_->Button(c.control), &QAbstractButton::clicked);
        QTest::keyClick(&harness_->Box("Text1"), c.key.key(), c.key.keyboardModifiers());
        if (clicked) QVERIFY2(clicked->count() == 1, qPrintable(name));
        QVERIFY2(harness_->Box("Text1").text() == QStringLiteral("panadol"), qPrintable(name));  // nothing typed
        c.effect();
        if (QTest::currentTestFailed()) QFAIL(qPrintable(name + (arabic ? " (Arabic)" : "")));
      }
    }
  }

  // Alt with a letter is no key of the main window: it types nothing.
  void altWithALetterTypesNothing() {
    harness_->ClickAndType("Text1", "pan");
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_R, Qt::Key_X})
      QTest::keyClick(&harness_->Box("Text1"), key, Qt::AltModifier);
    QCOMPARE(harness_->Box("Text1").text(), QStringLiteral("pan"));
    QTest::keyClick(&harness_->Box("Text1"), Qt::Key_A);
    QCOMPARE(harness_->Box("Text1").text(), QStringLiteral("pana"));
  }

  // Esc in the price range panel closes it; the keyboard goes back to the
  // box it came from, which keeps its text.
  void escClosesThePricePanel() {
    harness_->ClickAndType("TTTgeneric", "para");
    const QStringList listed = harness_->ListedNames();
    Press(Qt::Key_F7);
    auto& panel = harness_->Find<QWidget>("PPPPrice");
    QVERIFY(panel.isVisible());
    QVERIFY(harness_->Find<QLineEdit>("TTTPriceFrom").hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), "5");
    Press(Qt::Key_Escape);
    QVERIFY(!panel.isVisible());
    QVERIFY(harness_->Box("TTTgeneric").hasFocus());
    QCOMPARE(harness_->Box("TTTgeneric").text(), QStringLiteral("para"));
    QCOMPARE(harness_->ListedNames(), listed);
  }

  // Ctrl+D says in the status line what it did, in the captions' language.
  void ctrlDSaysWhatItDid() {
    auto& status = harness_->Find<QLabel>("StatusLine");
    QVERIFY(!status.isVisible());
    const std::pair<bool, const char*> cases[] = {{false, "Added to favourites"},
                                                  {false, "Removed from favourites"},
                                                  {true, "أضيف إلى المفضلة"},
                                                  {true, "أزيل من المفضلة"}};
    for (const auto& [arabic, text] : cases) {
      if (arabic) QTest::mouseClick(&harness_->Button("Label22"), Qt::LeftButton);
      Press(Qt::Key_D, Qt::ControlModifier);
      QVERIFY(status.isVisible());
      QCOMPARE(status.text(), QString::fromUtf8(text));
    }
  }

  // Delete takes an entry off its list and Ctrl+Z puts it back where it
  // stood; the note under the lists follows both.
  void deleteThenCtrlZPutsTheEntryBack() {
    PickDrug(*harness_, "brufen", 0);
    PickDrug(*harness_, "adol", 0);
    PickDrug(*harness_, "amoxil", 0);
    Press(Qt::Key_F2);
    auto* window = harness_->Window().findChild<QWidget*>("FFFRecent");
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto& recent = *window->findChild<QListWidget*>("ListRecent");
    auto& note = *window->findChild<QLabel*>("LLLRecentNote");
    QTRY_VERIFY(recent.hasFocus());
    const QStringList before = Rows(recent);
    QCOMPARE(before.size(), 3);
    recent.setCurrentRow(1);
    Press(Qt::Key_Delete);
    QCOMPARE(recent.count(), 2);
    QVERIFY2(note.text().startsWith("Removed: Adol") && note.text().contains("Ctrl+Z"), qPrintable(note.text()));
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Rows(recent), before);
    QCOMPARE(recent.currentRow(), 1);
    QVERIFY2(note.text().startsWith("Put back: Adol"), qPrintable(note.text()));
    Press(Qt::Key_Z, Qt::ControlModifier);  // once only
    QCOMPARE(Rows(recent), before);
    // Kept as it is now: the next start has it.
    Press(Qt::Key_Escape);
    QVERIFY(harness_->Restart());
    Press(Qt::Key_F2);
    QCOMPARE(Rows(*harness_->Window().findChild<QListWidget*>("ListRecent")), before);
  }

  // "Show on card" selects the drug's entry in the result list when the
  // list holds it, and no other entry when it does not.
  void showOnCardSelectsTheEntryInTheList() {
    PickDrug(*harness_, "brufen", 0);
    PickDrug(*harness_, "panadol", 1);  // Panadol Extra; the list shows Panadol, Panadol Extra
    auto& list = harness_->Find<QListView>("List1");
    for (const auto& [row, slot, selected] : {std::tuple{1, 5, -1}, std::tuple{2, 7, 1}}) {
      if (slot == 7) list.setCurrentIndex(list.model()->index(0, 0));  // Panadol on the card
      Press(Qt::Key_F2);
      auto& recent = *harness_->Window().findChild<QListWidget*>("ListRecent");
      QTRY_VERIFY(recent.hasFocus());
      recent.setCurrentRow(row);
      Press(Qt::Key_Return);
      QCOMPARE(harness_->Window().CurrentDrug(), slot);
      const QModelIndexList rows = list.selectionModel()->selectedRows();
      QCOMPARE(rows.isEmpty() ? -1 : rows.first().row(), selected);
    }
  }

 private:
  std::unique_ptr<MainWindowHarness> harness_;
};

QTEST_MAIN(KeyboardFirstTest)
#include "KeyboardFirstTest.moc"
