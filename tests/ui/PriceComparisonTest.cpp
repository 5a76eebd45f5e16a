// SPDX-License-Identifier: MIT
// The window "Price comparison": opened by F8 and by List1's context menu, it
// follows List1 and the card, sorts by every column, narrows to equivalents,
// puts exactly the picked row's slot on the card, copies and exports what it
// shows, and is used from the keyboard and in Arabic.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "support/ui/MainWindowHarness.h"
#include "ui/compare/PriceComparisonWindow.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/CaptionLabel.h"

using qv::test::FixtureDrug;
using qv::test::MainWindowHarness;

namespace {

// The text the tests expect in the trade-name column for slot 14, the fixture that PricedDrugs
// builds with a byte-string trade name; it is written as UTF-8 bytes so the comparison does not
// depend on how the source file is read.
const QString kArabicName = QString::fromUtf8("\xd8\xa3\xd9\x88\xd8\xac\xd9\x85\xd9\x86\xd8\xaa\xd9\x8a\xd9\x86");

// Builds a fixture in which only the slot, names, price, pack count, strength and form vary; every
// product gets company "Nile", pack unit "tablet", strength unit "mg" and class Penicillins, so
// the Pack, Strength, Basis and Company columns read alike across rows.
FixtureDrug Tablets(int slot, std::string trade, float price, std::int16_t pack, std::string generic, float strength,
                    std::string form = "Tablets") {
  return {.slot = slot, .trade = std::move(trade), .generic = std::move(generic), .company = "Nile",
          .price = price, .packCount = pack, .packUnit = "tablet", .form = std::move(form),
          .concentration = strength, .concUnit = "mg", .pharmClass = "Penicillins"};
}

// Slot 1664 is on the card at start; "amoxicillin+clav" in TTTgeneric lists
// the kAmoxicillinClavulanic products of that name (in any spelling), Brufen
// is there for a search that changes the list. Two products
// share the trade name "Tacore": List1's pick by name yields slot 31.
constexpr int kAmoxicillinClavulanic = 6;
// Several entries probe matching: Augmentin 1g's form " TABLETS" and Hibiotic's
// "AMOXICILLIN+CLAVULANIC " still count as equivalents of the card, Curam's price 0 shows as "no
// price", and Nameless has an empty international name.
std::vector<FixtureDrug> PricedDrugs() {
  const std::string generic = "Amoxicillin+Clavulanic";
  // Pack count 0 makes this row's per-unit cell read "no pack count", so it sorts after every
  // priced-per-unit row.
  FixtureDrug arabic = Tablets(14, "\xc3\xe6\xcc\xe3\xe4\xca\xed\xe4", 70, 0, generic, 1000);
  // The company is 60 'N's plus 26 more characters, 86 in all; arabicIsRightToLeft… needs it
  // longer than 80 so that the tooltip check means something.
  arabic.company = std::string(120 / 2, 'N').substr(0, 60) + " Pharmaceutical Industries";
  return {
      Tablets(1664, "Augmentin 1g", 84.5f, 14, generic, 1000, " TABLETS"),
      Tablets(10, "Clavimox 1g", 60, 14, generic, 1000),
      Tablets(11, "Hibiotic 1g", 100, 20, "AMOXICILLIN+CLAVULANIC ", 1000),
      Tablets(12, "Augmentin syrup", 30, 1, generic, 457, "Suspension"),
      Tablets(13, "Curam 1g", 0, 14, generic, 1000),
      arabic,
      Tablets(20, "Brufen 400", 12, 20, "Ibuprofen", 400),
      Tablets(21, "Nameless", 5, 10, "", 400),
      Tablets(30, "Tacore", 94.33f, 14, "Amoxicillin", 1000),
      Tablets(31, "Tacore", 64.89f, 14, "Amoxicillin", 625),
      Tablets(32, "Valpro", 30, 30, "Valproate", 500, "Prolonged release tablets"),
      Tablets(33, "Valpro EC", 20, 30, "Valproate", 500, "Enteric coated tablets"),
  };
}

}  // namespace

// Each test gets a fresh main window from init, and the window under test is looked up by object
// name rather than kept, so a test never sees a window left over from an earlier one.
class PriceComparisonTest : public QObject {
  Q_OBJECT

 private slots:
  // Typing the partial generic name fills List1 with the six Amoxicillin+Clavulanic products;
  // every test's expected rows start from that list.
  void init() {
    harness_ = std::make_unique<MainWindowHarness>();
    QVERIFY(harness_->Start(PricedDrugs()));
    Type("TTTgeneric", "amoxicillin+clav");
  }
  // Dropping the harness tears down the main window and its comparison child, which is why
  // Window() starts out null in the next test.
  void cleanup() { harness_.reset(); }

  void f8AndTheContextMenuOpenOneWindow() {
    QVERIFY(Window() == nullptr);
    QTest::keyClick(&harness_->Box("TTTgeneric"), Qt::Key_F8);
    qv::PriceComparisonWindow* window = Window();
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("Price comparison"));
    // Checks that the window is resizable: a fixed-size window would keep its old size and fail
    // the comparison.
    window->resize(700, 300);  // resizable
    QCOMPARE(window->size(), QSize(700, 300));
    window->close();

    auto& list = harness_->Find<QListView>("List1");
    QCOMPARE(list.contextMenuPolicy(), Qt::ActionsContextMenu);
    auto* action = list.findChild<QAction*>("ComparePrices");
    QVERIFY(action != nullptr);
    QCOMPARE(action->text(), QStringLiteral("Compare prices\tF8"));
    // The action shows the same object again after close, so the pointer from the first opening is
    // still the one checked.
    action->trigger();
    QVERIFY(window->isVisible());
    QTest::keyClick(&list, Qt::Key_F8);
    // A second F8 while the window is open must reuse it rather than add another child.
    QCOMPARE(harness_->Window().findChildren<qv::PriceComparisonWindow*>().size(), 1);

    // Closing the main window ends the program: the comparison must not keep it running.
    harness_->Window().close();
    QVERIFY(!window->isVisible());
  }

  void itShowsAndFollowsList1CheapestPerUnitFirst() {
    Open();
    // 60/14 = 4.29, 100/20 = 5, 84.5/14 = 6.04, 30/1; then a price without
    // a pack count; then no price at all.
    QCOMPARE(Column(kTrade), (QStringList{"Clavimox 1g", "Hibiotic 1g", "Augmentin 1g", "Augmentin syrup",
                                          kArabicName, "Curam 1g"}));
    // Per unit is price over pack count with three decimals, e.g. 84.5 / 14 = 6.0357, shown as
    // "6.036"; prices have two decimals.
    QCOMPARE(Column(kUnit), (QStringList{"4.286", "5.000", "6.036", "30.000", "no pack count", "no price"}));
    QCOMPARE(Column(kPrice), (QStringList{"60.00", "100.00", "84.50", "30.00", "70.00", ""}));
    QCOMPARE(Column(kPack).first(), QStringLiteral("14 tablet"));
    QCOMPARE(Column(kStrength).first(), QStringLiteral("1000 mg"));
    QCOMPARE(Column(kBasis).first(), QStringLiteral("per tablet"));
    // Equivalents of the card's Augmentin 1g measure against it; the syrup is not one.
    QCOMPARE(Column(kVs), (QStringList{"-29.0%", "-17.2%", "0.0%", "", "", ""}));

    // A search that shrinks List1 shrinks the open window too; Brufen is not an equivalent of the
    // card, so its vs cell stays empty.
    Type("Text1", "bru");
    QCOMPARE(Column(kTrade), QStringList{"Brufen 400"});
    QCOMPARE(Column(kVs), QStringList{""});
    // The search is changed while the window is closed, and reopening must show List1's current
    // contents ("cla" leaves only Clavimox).
    Window()->close();
    Type("Text1", "cla");
    Open();
    QCOMPARE(Column(kTrade), QStringList{"Clavimox 1g"});
  }

  // Rows with no value in the column (no price, no pack count, not an equivalent) stay at the
  // bottom in both directions. Ties, such as the 1000 mg strengths, keep the cheapest-per-unit
  // starting order whichever way the column is sorted.
  void everyColumnSortsAndEmptyValuesStayLast_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");
    QTest::addColumn<QStringList>("descending");
    QTest::newRow("trade name") << int(kTrade)
                                << QStringList{"Augmentin 1g", "Augmentin syrup", "Clavimox 1g", "Curam 1g",
                                               "Hibiotic 1g", kArabicName}
                                << QStringList{kArabicName, "Hibiotic 1g", "Curam 1g", "Clavimox 1g",
                                               "Augmentin syrup", "Augmentin 1g"};
    QTest::newRow("price as a number") << int(kPrice)
                                       << QStringList{"Augmentin syrup", "Clavimox 1g", kArabicName, "Augmentin 1g",
                                                      "Hibiotic 1g", "Curam 1g"}
                                       << QStringList{"Hibiotic 1g", "Augmentin 1g", kArabicName, "Clavimox 1g",
                                                      "Augmentin syrup", "Curam 1g"};
    QTest::newRow("per unit") << int(kUnit)
                              << QStringList{"Clavimox 1g", "Hibiotic 1g", "Augmentin 1g", "Augmentin syrup",
                                             kArabicName, "Curam 1g"}
                              << QStringList{"Augmentin syrup", "Augmentin 1g", "Hibiotic 1g", "Clavimox 1g",
                                             kArabicName, "Curam 1g"};
    QTest::newRow("strength as a number") << int(kStrength)
                                          << QStringList{"Augmentin syrup", "Clavimox 1g", "Hibiotic 1g",
                                                         "Augmentin 1g", kArabicName, "Curam 1g"}
                                          << QStringList{"Clavimox 1g", "Hibiotic 1g", "Augmentin 1g", kArabicName,
                                                         "Curam 1g", "Augmentin syrup"};
    QTest::newRow("vs card") << int(kVs)
                             << QStringList{"Clavimox 1g", "Hibiotic 1g", "Augmentin 1g", "Augmentin syrup",
                                            kArabicName, "Curam 1g"}
                             << QStringList{"Augmentin 1g", "Hibiotic 1g", "Clavimox 1g", "Augmentin syrup",
                                            kArabicName, "Curam 1g"};
  }
  void everyColumnSortsAndEmptyValuesStayLast() {
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    QFETCH(QStringList, descending);
    Open();
    QHeaderView* header = Table().horizontalHeader();
    // Five pixels into the section and halfway down the header hits that column's header, not a
    // neighbour's.
    const QPoint onHeader(header->sectionViewportPosition(column) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onHeader);
    // The first click's direction is not fixed, so a second click makes sure the check starts
    // ascending.
    if (header->sortIndicatorOrder() == Qt::DescendingOrder) QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onHeader);
    QCOMPARE(header->sortIndicatorSection(), column);
    QCOMPARE(Column(kTrade), ascending);
    // One more click on the same header flips to descending.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onHeader);
    QCOMPARE(Column(kTrade), descending);
  }

  void theEquivalentsFilterFollowsTheCard() {
    Open();
    auto* only = Window()->findChild<QCheckBox*>("OnlyEquivalents");
    QCOMPARE(only->text(), QStringLiteral("Only equivalents of Augmentin 1g"));
    // With the filter on, the syrup drops out: its form is Suspension, unlike the card's tablets.
    only->setChecked(true);
    QCOMPARE(Column(kTrade), (QStringList{"Clavimox 1g", "Hibiotic 1g", "Augmentin 1g", kArabicName, "Curam 1g"}));
    // Picking the syrup in List1 puts it on the card: it is alone in its kind.
    ClickListRow(harness_->ListedNames().indexOf("Augmentin syrup"));
    QCOMPARE(only->text(), QStringLiteral("Only equivalents of Augmentin syrup"));
    QCOMPARE(Column(kTrade), QStringList{"Augmentin syrup"});
    QCOMPARE(Column(kVs), QStringList{"0.0%"});
    only->setChecked(false);
    // Unchecking restores all six products of List1.
    QCOMPARE(Column(kTrade).size(), kAmoxicillinClavulanic);

    // A drug without an international name: nothing to narrow to.
    Type("Text1", "nam");
    // The box is checked before the pick so the test can see that the pick both disables it and
    // clears it.
    only->setChecked(true);
    ClickListRow(0);
    QCOMPARE(harness_->Button("LLL_3").text(), QStringLiteral("Nameless"));
    QVERIFY(!only->isEnabled());
    QVERIFY(!only->isChecked());
    QCOMPARE(Column(kTrade), QStringList{"Nameless"});
    QCOMPARE(Column(kVs), QStringList{""});
  }

  void onlyTheSameFormIsAnEquivalent() {
    Type("Text1", "valpro");
    ClickListRow(harness_->ListedNames().indexOf("Valpro"));
    Open();
    // Valpro EC comes first on per unit, 20 / 30 against 30 / 30, although Valpro is on the card.
    QCOMPARE(Column(kTrade), (QStringList{"Valpro EC", "Valpro"}));
    // Enteric-coated tablets are no equivalent of prolonged-release ones.
    QCOMPARE(Column(kVs), (QStringList{"", "0.0%"}));
  }

  // List1 picks by trade name; the comparison picks the row's own slot.
  void aPickedRowPutsItsOwnSlotOnTheCard_data() {
    // The three ways of picking a row; each must give the same card.
    QTest::addColumn<QString>("how");
    QTest::newRow("double click") << "double click";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Show on card") << "Show on card";
  }
  // The Tacores list 625 mg slot 31 first, 64.89 / 14 = 4.635 against 94.33 / 14 = 6.738, so row 1
  // is slot 30, the one List1's pick by name would not reach.
  void aPickedRowPutsItsOwnSlotOnTheCard() {
    QFETCH(QString, how);
    Type("Text1", "tac");
    ClickListRow(0);
    QCOMPARE(harness_->Window().CurrentDrug(), 31);
    Open();
    QTableView& table = Table();
    QCOMPARE(Column(kPrice), (QStringList{"64.89", "94.33"}));
    const QModelIndex second = table.model()->index(1, kTrade);
    table.setCurrentIndex(second);
    if (how == "double click") {
      const QPoint at = table.visualRect(second).center();
      // The double click is preceded by a single click, for the same reason as in
      // doubleClickAndEnterPick….
      QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, at);
    } else if (how == "Enter") {
      QTest::keyClick(&table, Qt::Key_Return);
    } else {
      table.findChild<QAction*>("ShowOnCard")->trigger();
    }
    // The card now holds slot 30, the 1000 mg Tacore, even though List1 alone would have given 31
    // for that name.
    QCOMPARE(harness_->Window().CurrentDrug(), 30);
    QCOMPARE(harness_->Button("LLL_3").text(), QStringLiteral("Tacore"));
    QCOMPARE(harness_->Find<QListView>("List1").currentIndex().data().toString(), QStringLiteral("Tacore"));
    // The window now measures against the 1000 mg Tacore, not the 625 mg one.
    QCOMPARE(Column(kVs), (QStringList{"", "0.0%"}));
  }

  void theKeyboardReachesEverything() {
    Open();
    qv::PriceComparisonWindow* window = Window();
    window->activateWindow();
    // Key clicks reach the focused widget only once the window is active, so the test waits for
    // that first.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTableView& table = Table();
    table.setFocus();
    // With tab navigation off, Tab leaves the table for the next control instead of moving between
    // cells.
    QVERIFY(!table.tabKeyNavigation());
    QTest::keyClick(&table, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->findChild<QCheckBox*>("OnlyEquivalents"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->findChild<QPushButton*>("ExportCsv"));

    QCOMPARE(table.contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList menu;
    for (const QAction* action : table.actions()) menu << action->text();
    // The context menu lists the table's actions in this order.
    QCOMPARE(menu, (QStringList{"Copy", "Show on card", "Export CSV…"}));
    table.selectRow(0);
    table.findChild<QAction*>("CopyRows")->trigger();
    // The harness records clipboard writes in a list, so exactly one write is expected.
    QCOMPARE(harness_->clipboard.texts.size(), 1);
    QVERIFY(harness_->clipboard.texts.last().startsWith("Trade name\tStrength\t"));

    // Esc and Ctrl+W both close the window; each is tried on a freshly opened one.
    QTest::keyClick(&table, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    Open();
    QTest::keyClick(&Table(), Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!window->isVisible());
  }

  void arabicCaptionsReachTheWindow() {
    Open();  // opened before the switch: it follows it
    // Label22 switches the captions to Arabic while the window is already open; title, header,
    // checkbox, button and menu action must all follow.
    QTest::mouseClick(&harness_->Button("Label22"), Qt::LeftButton);
    qv::PriceComparisonWindow* window = Window();
    QCOMPARE(window->windowTitle(), QString::fromUtf8("مقارنة الأسعار"));
    QCOMPARE(Table().model()->headerData(kTrade, Qt::Horizontal).toString(), QString::fromUtf8("الاسم التجاري"));
    QCOMPARE(window->findChild<QCheckBox*>("OnlyEquivalents")->text(),
             QString::fromUtf8("المكافئات فقط لـ Augmentin 1g"));
    QCOMPARE(window->findChild<QPushButton*>("ExportCsv")->text(), QString::fromUtf8("تصدير CSV…"));
    QCOMPARE(Table().findChild<QAction*>("ShowOnCard")->text(), QString::fromUtf8("عرض في البطاقة"));
    window->close();
    // Reopening keeps the Arabic captions rather than building fresh ones in English.
    Open();
    QCOMPARE(window->windowTitle(), QString::fromUtf8("مقارنة الأسعار"));
  }

  void doubleClickAndEnterPickTheDrugAsList1Does() {
    Open();
    QTableView& table = Table();
    // Row 1 is Hibiotic in the starting cheapest-per-unit order.
    const QRect hibiotic = table.visualRect(table.model()->index(1, kTrade));
    // Qt Test's double click needs the press of a first click before it.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, hibiotic.center());
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, hibiotic.center());
    QCOMPARE(harness_->Button("LLL_3").text(), QStringLiteral("Hibiotic 1g"));
    QCOMPARE(harness_->Window().CurrentDrug(), 11);
    auto& list = harness_->Find<QListView>("List1");
    QCOMPARE(list.currentIndex().data().toString(), QStringLiteral("Hibiotic 1g"));
    // The card changed: now Hibiotic is the one measured against.
    QCOMPARE(Column(kVs).mid(0, 3), (QStringList{"-14.3%", "0.0%", "+20.7%"}));

    table.setCurrentIndex(table.model()->index(0, kTrade));
    QTest::keyClick(&table, Qt::Key_Return);
    QCOMPARE(harness_->Window().CurrentDrug(), 10);
    QCOMPARE(harness_->Button("LLL_3").text(), QStringLiteral("Clavimox 1g"));
  }

  void copyAndExportWhatIsShown() {
    Open();
    QTableView& table = Table();
    table.selectRow(0);
    // Rows 0 and 2 are selected and row 1 is skipped, to show that the copy takes only the
    // selected rows, in the table's order.
    table.selectionModel()->select(table.model()->index(2, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keySequence(&table, QKeySequence::Copy);
    QCOMPARE(harness_->clipboard.texts.size(), 1);
    // The copy is tab-separated with a header line and a trailing newline; the Was cell is empty,
    // and the form appears as "TABLETS" without the fixture's leading space.
    QCOMPARE(harness_->clipboard.texts.last(),
             QStringLiteral("Trade name\tStrength\tForm\tPack\tPrice (LE)\tWas\tPer unit\tBasis\tCompany\tvs card\n"
                            "Clavimox 1g\t1000 mg\tTablets\t14 tablet\t60.00\t\t4.286\tper tablet\tNile\t-29.0%\n"
                            "Augmentin 1g\t1000 mg\tTABLETS\t14 tablet\t84.50\t\t6.036\tper tablet\tNile\t0.0%\n"));

    // The filter is turned on before export, so the file holds the five rows shown, not all six.
    Window()->findChild<QCheckBox*>("OnlyEquivalents")->setChecked(true);
    QTemporaryDir dir;
    const QString path = dir.filePath("prices.csv");
    // ExportCsv returns no value on success and an error text on failure.
    QVERIFY(!Window()->ExportCsv(path).has_value());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));  // a spreadsheet program then reads UTF-8
    // The first 3 bytes are the byte-order mark; lines end in CRLF, and the empty piece after the
    // last one is dropped.
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 7);  // the comment, the header and the five equivalents, as shown
    QVERIFY(lines[0].startsWith("# Prices against Augmentin 1g, 1000 mg, TABLETS (slot 1664); data: "));
    // section(" of ", -1) takes the text after the last " of ", so this checks only that "QVB.Dll
    // of " comes right before it, without pinning the value that follows.
    QVERIFY(lines[0].endsWith("QVB.Dll of " + lines[0].section(" of ", -1)));
    const QString header =
        "\"Trade name\",\"Strength\",\"Form\",\"Pack\",\"Price (LE)\",\"Was\",\"Per unit\",\"Basis\","
        "\"Company\",\"vs card\",\"Equivalent\"";
    // Every field is quoted, empty ones included, and the export adds an Equivalent column that
    // the copy does not have.
    const QString cheapest =
        "\"Clavimox 1g\",\"1000 mg\",\"Tablets\",\"14 tablet\",\"60.00\",\"\",\"4.286\","
        "\"per tablet\",\"Nile\",\"-29.0%\",\"yes\"";
    QCOMPARE(lines[1], header);
    QCOMPARE(lines[2], cheapest);
    QVERIFY(lines[5].startsWith("\"" + kArabicName + "\""));

    // A folder in the file's place: refused with its name, nothing written.
    const auto error = Window()->ExportCsv(dir.path());
    QVERIFY(error.has_value());
    QVERIFY(error->contains(dir.path()));
  }

  void arabicIsRightToLeftAndLongTextsHaveTheirTooltip() {
    Open();
    const QAbstractItemModel* model = Table().model();
    const int arabicRow = Column(kTrade).indexOf(kArabicName);
    const auto alignment = [&](int row, int column) {
      return model->index(row, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
    };
    // Alignment is chosen per cell: the Arabic trade name sits right, Latin names left, and prices
    // right.
    QCOMPARE(alignment(arabicRow, kTrade), Qt::AlignRight);
    QCOMPARE(alignment(0, kTrade), Qt::AlignLeft);
    QCOMPARE(alignment(0, kPrice), Qt::AlignRight);
    const QString company = model->index(arabicRow, kCompany).data().toString();
    QVERIFY(company.size() > 80);
    // The 86-character company name gets the full text as its tooltip, since the cell elides at
    // the right and does not wrap.
    QCOMPARE(model->index(arabicRow, kCompany).data(Qt::ToolTipRole).toString(), company);
    QCOMPARE(Table().textElideMode(), Qt::ElideRight);
    QVERIFY(!Table().wordWrap());
  }

 private:
  // Column indices in display order, matching the ten headers of a copy; the export appends an
  // eleventh, Equivalent.
  enum { kTrade, kStrength, kForm, kPack, kPrice, kWas, kUnit, kBasis, kCompany, kVs };

  void Type(const QString& box, const QString& text) {
    // Replace mode replaces the box's text rather than appending, so each call sets a whole new
    // search.
    harness_->ClickAndType(box, text, MainWindowHarness::Typing::Replace);
  }
  void ClickListRow(int row) { harness_->ClickListRow(row); }
  qv::PriceComparisonWindow* Window() const {
    // Null until the window has first been opened; it is found as a named child of the main
    // window.
    return harness_->Window().findChild<qv::PriceComparisonWindow*>("PriceComparison");
  }
  void Open() {
    // Waiting for exposure makes sure the table is laid out before tests click headers or ask for
    // visualRect.
    harness_->Window().OpenPriceComparison();
    QVERIFY(QTest::qWaitForWindowExposed(Window()));
  }
  // Dereferences without a check, so it must only be called while the window exists.
  QTableView& Table() const { return *Window()->findChild<QTableView*>("PriceTable"); }
  // Reads the display text of one column for every row in the order the table's model gives them,
  // which is the order the tests compare sorts against.
  QStringList Column(int column) const {
    const QAbstractItemModel* model = Table().model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) texts << model->index(row, column).data().toString();
    return texts;
  }

  std::unique_ptr<MainWindowHarness> harness_;
};

QTEST_MAIN(PriceComparisonTest)
#include "PriceComparisonTest.moc"
