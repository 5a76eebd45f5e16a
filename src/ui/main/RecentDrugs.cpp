// SPDX-License-Identifier: MIT
// The drugs last shown on the card and the favourites: F2 opens their window,
// Ctrl+D marks the drug on the card. The lists are saved at every change; a
// file that cannot be written leaves them as they are for this run.

#include <QTimer>
#include <utility>

#include "MainWindow.h"
#include "StatusLine.h"
#include "ui/recent/RecentWindow.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/QtText.h"

namespace qv {
namespace {

// A card shown starts this single-shot timer again through RememberShown, so cards shown less than
// 1500 ms apart are saved once, 1.5 s after the last of them.
constexpr int kRecentSaveDelay = 1500;  // ms

// Builds one row for each product, in list order: its label converted from code page 1256, paired
// with what FindProduct gives for that product in the present table.
std::vector<RecentRow> RowsOf(const DrugTable& drugs, const std::vector<ProductIdentity>& products) {
  std::vector<RecentRow> rows;
  rows.reserve(products.size());
  for (const ProductIdentity& product : products) {
    rows.push_back({FromCp1256(ProductLabel(product)), FindProduct(drugs, product)});
  }
  return rows;
}

}  // namespace

// Whatever was loaded replaces recent_. A problem becomes the note the lists show next. The timer
// and the CardShown connection are made on the first call only, so calling again neither connects
// twice nor makes a second timer.
void MainWindow::LoadRecentDrugs() {
  RecentLoad loaded = qv::OpenRecentDrugs(services_.recentPath);
  recent_ = std::move(loaded.drugs);
  if (loaded.problem) recentNote_ = FromUtf8(*loaded.problem);
  if (recentSave_ == nullptr) {
    recentSave_ = new QTimer(this);
    recentSave_->setSingleShot(true);
    recentSave_->setInterval(kRecentSaveDelay);
    connect(recentSave_, &QTimer::timeout, this, &MainWindow::SaveRecent);
    connect(this, &MainWindow::CardShown, this, &MainWindow::RememberShown);
  }
}

// Slots that hold no product are ignored. The save waits for the timer, while the lists on screen
// change at once.
void MainWindow::RememberShown(int slot) {
  if (!drugs_.HoldsProduct(slot)) return;
  recent_.Shown(IdentityOf(drugs_, slot));
  ShowRecentLists();
  recentSave_->start();
}

// With no product on the card, only the note and the status line change, yet RecentChanged still
// saves and redraws the lists.
void MainWindow::ToggleFavourite() {
  if (!drugs_.HoldsProduct(cardSlot_)) {
    recentNote_ = FromUtf8(KeyboardCaption("FavouriteNone", Arabic()));
    status_->Say(recentNote_);
  } else {
    const ProductIdentity product = IdentityOf(drugs_, cardSlot_);
    // marked is true when the product has just become a favourite, and false when it has just
    // stopped being one.
    const bool marked = recent_.ToggleFavourite(product);
    recentNote_ = FromUtf8(KeyboardCaption(marked ? "FavouriteMarked" : "FavouriteUnmarked", Arabic()))
                      .arg(FromCp1256(ProductLabel(product)));
    status_->Say(FromUtf8(KeyboardCaption(marked ? "FavouriteAdded" : "FavouriteRemoved", Arabic())));
  }
  RecentChanged();
}

// index counts within the list the entry was picked from. A removal that returns nothing changes
// nothing. Only the latest removal is kept, so a new one replaces the entry an undo would bring
// back.
void MainWindow::RemoveRecentEntry(bool favourite, int index) {
  const auto removed = favourite ? recent_.RemoveFavourite(index) : recent_.RemoveRecent(index);
  if (!removed) return;
  lastRemoved_ = removed;
  recentNote_ = FromUtf8(KeyboardCaption("EntryRemoved", Arabic())).arg(FromCp1256(ProductLabel(removed->product)));
  RecentChanged();
}

void MainWindow::UndoRecentRemoval() {
  if (!lastRemoved_) return;
  // std::exchange empties lastRemoved_ before Restore runs, so the same removal cannot be undone
  // twice, even when Restore fails.
  const RemovedEntry removed = *std::exchange(lastRemoved_, std::nullopt);
  if (!recent_.Restore(removed)) return;
  recentNote_ = FromUtf8(KeyboardCaption("EntryRestored", Arabic())).arg(FromCp1256(ProductLabel(removed.product)));
  RecentChanged();
  // The restored entry is selected at the list and index it was removed from.
  recentWindow_->Select(removed.favourite, removed.index);
}

// A pending delayed save is stopped because SaveRecent here writes the lists as they now are,
// which covers whatever the timer would have written.
void MainWindow::RecentChanged() {
  recentSave_->stop();
  SaveRecent();
  ShowRecentLists();
}

void MainWindow::SaveRecent() {
  // With no path there is no file: the lists live only for this run.
  if (services_.recentPath.empty()) return;
  // A failed write leaves the lists in memory as they are and puts the error message in the note.
  if (const auto error = SaveRecentDrugs(services_.recentPath, recent_)) recentNote_ = FromUtf8(error->Message());
}

void MainWindow::ShowRecentLists() {
  // Until the window exists there is nothing to refresh; OpenRecentWindow fills it when it first
  // opens.
  if (recentWindow_ == nullptr) return;
  recentWindow_->SetLists(RowsOf(drugs_, recent_.Recent()), RowsOf(drugs_, recent_.Favourites()));
  recentWindow_->SetNote(recentNote_);
}

void MainWindow::OpenRecentWindow() {
  // The window is made on first use and its signals are connected once. Every open fills it again
  // before bringing it up.
  if (recentWindow_ == nullptr) {
    recentWindow_ = new RecentWindow(Arabic(), this);
    connect(recentWindow_, &RecentWindow::ShowRequested, this, &MainWindow::ShowPickedDrug);
    connect(recentWindow_, &RecentWindow::RemoveRequested, this, &MainWindow::RemoveRecentEntry);
    connect(recentWindow_, &RecentWindow::UndoRequested, this, &MainWindow::UndoRecentRemoval);
  }
  ShowRecentLists();
  recentWindow_->BringUp();
}

}  // namespace qv
