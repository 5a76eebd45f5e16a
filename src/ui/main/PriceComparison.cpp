// SPDX-License-Identifier: MIT
// F8 and the context menu of List1 open the price comparison; it follows
// List1, the card and the language of the captions while open. A row picked
// there is selected in List1 and its own slot goes on the card: List1 picks
// by trade name, which would show another product of the same name.

#include <QAction>

#include "MainWindow.h"
#include "ResultListModel.h"
#include "core/data/DataFiles.h"
#include "core/pricing/ComparisonExport.h"
#include "history/EarlierPrices.h"
#include "ui/compare/PriceComparisonWindow.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/FocusReturn.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/LogCategories.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/ReleaseTexts.h"

namespace qv {
void MainWindow::ConnectPriceComparison() {
  auto* compare = new QAction(QStringLiteral("Compare prices\tF8"), controls_.list);
  compare->setObjectName(QStringLiteral("ComparePrices"));
  controls_.list->addAction(compare);
  controls_.list->setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(compare, &QAction::triggered, this, &MainWindow::OpenPriceComparison);
  // A hidden window catches up when it is opened again.
  connect(listModel_, &QAbstractItemModel::modelReset, this, [this] {
    if (priceComparison_ != nullptr && priceComparison_->isVisible()) {
      priceComparison_->SetSlots(listModel_->List().Slots());
    }
  });
  connect(this, &MainWindow::CardShown, this, [this](int slot) {
    if (priceComparison_ != nullptr) priceComparison_->SetCard(slot);
  });
  // Connected after the label's own switch, so the captions have changed.
  connect(controls_.arabic, &CaptionButton::clicked, this, [this] {
    if (priceComparison_ != nullptr) priceComparison_->SetArabic(Arabic());
  });
}

void MainWindow::OpenPriceComparison() {
  if (priceComparison_ == nullptr) {
    priceComparison_ = new PriceComparisonWindow(drugs_, services_.clipboard, this);
    connect(priceComparison_, &PriceComparisonWindow::DrugPicked, this, [this](int listIndex, int slot) {
      // List1 shows the entry selected, without its pick by trade name.
      SelectListEntry(listIndex);
      ShowDrug(slot);
    });
  }
  priceComparison_->SetDataRelease(DataReleaseText(drugs_, dataFolder_ / kDrugFileName));
  // "Was": the release before the one loaded, whatever the folder holds now.
  const ReleaseInUse inUse = history_ ? history_->FindInUse() : ReleaseInUse{};
  std::unordered_map<int, double> earlier;
  if (inUse.release) {
    try {
      earlier = EarlierPricesOf(history_->Store(), history_->Releases(), inUse.release->id);
    } catch (const HistoryError& error) {
      qCWarning(lcHistory) << error.what();  // the column stays blank
    }
  }
  priceComparison_->SetReleaseInUse(ReleaseInUseText(inUse.release, FromUtf8(inUse.whyNot), Arabic()).toStdString(),
                                    std::move(earlier));
  priceComparison_->SetArabic(Arabic());
  priceComparison_->SetCard(cardSlot_);
  priceComparison_->SetSlots(listModel_->List().Slots());
  FocusReturn::BringUp(*priceComparison_);
}

}  // namespace qv
