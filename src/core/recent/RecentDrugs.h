// SPDX-License-Identifier: MIT
#pragma once
// The drugs a user looked at last and those marked as favourites, newest
// first, kept by product identity so that they outlive a new release.
//
// The file (UTF-8 text): the line "Qorvanta recent drugs 1", then one line a
// product, "R" (recent) or "F" (favourite) and the seven parts of its
// identity, separated by tabs; a tab, line feed or backslash inside a part is
// written \t, \n or \\. Any other content makes the file broken: the lists
// start empty, which never stops the program, and the window sets it aside.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../os/AtomicFile.h"
#include "ProductIdentity.h"

namespace qv {

inline constexpr int kRecentLimit = 50;
inline constexpr const char* kRecentFileName = "recent-drugs.txt";

// An entry taken off a list, to put it back.
struct RemovedEntry {
  bool favourite = false;  // off the favourites, else off the recent list
  int index = 0;           // where it stood
  ProductIdentity product;
};

class RecentDrugs {
 public:
  const std::vector<ProductIdentity>& Recent() const { return recent_; }
  const std::vector<ProductIdentity>& Favourites() const { return favourites_; }

  // The product was shown on the card: it heads the recent list, which keeps
  // the newest kRecentLimit.
  void Shown(const ProductIdentity& product);
  // Marks the product as a favourite, or unmarks it; true when it is one now.
  bool ToggleFavourite(const ProductIdentity& product);
  bool IsFavourite(const ProductIdentity& product) const;
  // What was taken off; index outside the list: nothing happens.
  std::optional<RemovedEntry> RemoveRecent(int index);
  std::optional<RemovedEntry> RemoveFavourite(int index);
  // Puts a removed entry back where it stood (at the end of a list that has
  // shrunk since); true when it is back. Nothing happens when the product
  // is on that list again by now, or when the recent list is full.
  bool Restore(const RemovedEntry& entry);

  std::string FileText() const;
  // Nothing when the text is not a file of this form.
  static std::optional<RecentDrugs> FromFileText(std::string_view text);

 private:
  std::vector<ProductIdentity> recent_;
  std::vector<ProductIdentity> favourites_;
};

// What was read, and, when the file was broken, where it was set aside and why.
struct RecentLoad {
  RecentDrugs drugs;
  std::optional<std::string> problem;
};

// A missing file gives empty lists; a broken, unreadable or oversized one
// empty lists too, and `problem` names it and says why. Reads only.
RecentLoad LoadRecentDrugs(const std::filesystem::path& path);
// At the window's start: LoadRecentDrugs, and a broken file set aside beside
// it as "<name>.broken" (".broken.1", ".broken.2", … when that is taken, so
// that an earlier one is never replaced), so that saving the lists loses
// nothing. A link is left as it is.
RecentLoad OpenRecentDrugs(const std::filesystem::path& path);
// A link is followed only to a list of recent drugs: a link to any other file
// is refused and that file left as it is.
[[nodiscard]] std::optional<FileError> SaveRecentDrugs(const std::filesystem::path& path, const RecentDrugs& drugs,
                                                       FileSystem& fs = RealFileSystem());

// Beside the per-user data folder: $XDG_DATA_HOME/qorvanta/recent-drugs.txt
// (see PerUserDataFolder); empty when there is no home folder.
std::filesystem::path DefaultRecentDrugsPath();

}  // namespace qv
