// SPDX-License-Identifier: MIT
#include "RecentDrugs.h"

#include <algorithm>
#include <system_error>

#include "../data/DataFiles.h"
#include "../os/NativeFile.h"
#include "../os/PathText.h"
#include "../os/ReadFilePrefix.h"
#include "../text/Cp1256.h"

namespace qv {
namespace {

constexpr std::string_view kRecentHeader = "Qorvanta recent drugs 1";
// Two full lists of long names fit many times over; anything bigger is no such file.
constexpr std::size_t kLargestFile = 1 << 20;

// Erasing first keeps each product on a list once; a product shown again moves to the front
// instead of being added twice.
void PutFront(std::vector<ProductIdentity>& list, const ProductIdentity& product) {
  std::erase(list, product);
  list.insert(list.begin(), product);
}

// Keeps the list kind and the index, so that Restore can put the entry back in the same place.
std::optional<RemovedEntry> RemoveAt(std::vector<ProductIdentity>& list, bool favourite, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return std::nullopt;
  RemovedEntry removed{favourite, index, list[static_cast<std::size_t>(index)]};
  list.erase(list.begin() + index);
  return removed;
}

// Only tab, line feed and backslash are escaped. Tab separates parts, line feed ends a line, and
// backslash starts an escape, so a part holding a tab is written "\t" and cannot split the line.
std::string Escaped(std::string_view utf8) {
  std::string out;
  for (const char c : utf8) {
    if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\\')
      out += "\\\\";
    else
      out += c;
  }
  return out;
}

// Inverse of Escaped. A lone backslash at the end, or an escape other than \t, \n or \\, gives
// nothing, which makes the whole file broken.
std::optional<std::string> Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case '\\': out += '\\'; break;
      default: return std::nullopt;
    }
  }
  return out;
}

// Reads exactly seven parts, each preceded by a tab. Each part is unescaped, then turned from
// UTF-8 into code page 1256, and any failure stops the parse.
std::optional<ProductIdentity> ParseProduct(std::string_view fields) {
  ProductIdentity product;
  for (std::string* part : product.Parts()) {
    if (fields.empty() || fields.front() != '\t') return std::nullopt;
    fields.remove_prefix(1);
    // For the last part find gives npos, and the minimum makes the part run to the end of the
    // text.
    const std::size_t end = std::min(fields.find('\t'), fields.size());
    const auto utf8 = Unescaped(fields.substr(0, end));
    const auto bytes = utf8 ? Utf8ToCp1256(*utf8) : std::nullopt;
    if (!bytes) return std::nullopt;
    *part = *bytes;
    fields.remove_prefix(end);
  }
  // Anything after the seventh part, such as an eighth tab, makes the line no product.
  if (!fields.empty()) return std::nullopt;
  return product;
}

// Renames `path` to the first free name of "<name>.broken", "<name>.broken.1", …,
// so that a file set aside earlier is never replaced.
std::error_code SetAside(const std::filesystem::path& path, std::filesystem::path& aside) {
  std::error_code failed;
  // Only AlreadyExists moves on to the next name: n 0 gives ".broken", n 1 gives ".broken.1". Any
  // other result, success included, returns at once. After 1000 taken names the last AlreadyExists
  // is returned.
  for (int n = 0; n < 1000; ++n) {
    aside = path;
    aside += ".broken" + (n == 0 ? std::string() : "." + std::to_string(n));
    failed = RealFileSystem().RenameNoReplace(path, aside);
    if (failed != FileRefusal::AlreadyExists) return failed;
  }
  return failed;
}

}  // namespace

void RecentDrugs::Shown(const ProductIdentity& product) {
  PutFront(recent_, product);
  // With the list at its limit, a new product pushes out the oldest one. A product already on the
  // list only moves to the front, so the size does not grow.
  if (recent_.size() > static_cast<std::size_t>(kRecentLimit)) recent_.resize(kRecentLimit);
}

bool RecentDrugs::ToggleFavourite(const ProductIdentity& product) {
  if (IsFavourite(product)) {
    std::erase(favourites_, product);
    return false;
  }
  PutFront(favourites_, product);
  return true;
}

bool RecentDrugs::IsFavourite(const ProductIdentity& product) const {
  return std::find(favourites_.begin(), favourites_.end(), product) != favourites_.end();
}

std::optional<RemovedEntry> RecentDrugs::RemoveRecent(int index) { return RemoveAt(recent_, false, index); }
std::optional<RemovedEntry> RecentDrugs::RemoveFavourite(int index) { return RemoveAt(favourites_, true, index); }

bool RecentDrugs::Restore(const RemovedEntry& entry) {
  std::vector<ProductIdentity>& list = entry.favourite ? favourites_ : recent_;
  // A product back on the list since its removal is not added a second time.
  if (std::ranges::find(list, entry.product) != list.end()) return false;
  // Only the recent list has a limit here; favourites are always restored.
  if (!entry.favourite && list.size() >= static_cast<std::size_t>(kRecentLimit)) return false;
  // The index is clamped into 0..size, so index 7 on a list of 3 entries inserts at the end.
  const auto at = std::min(static_cast<std::size_t>(std::max(entry.index, 0)), list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), entry.product);
  return true;
}

std::string RecentDrugs::FileText() const {
  std::string text(kRecentHeader);
  text += '\n';
  // Each part is turned from code page 1256 into UTF-8, escaped and preceded by a tab. This is the
  // form ParseProduct reads back.
  auto write = [&](char kind, const std::vector<ProductIdentity>& list) {
    for (const ProductIdentity& product : list) {
      text += kind;
      for (const std::string* part : product.Parts()) text += '\t' + Escaped(Cp1256ToUtf8(*part));
      text += '\n';
    }
  };
  // All recent lines come before the favourite lines. Order within each list is kept, so the
  // newest comes first on reading.
  write('R', recent_);
  write('F', favourites_);
  return text;
}

std::optional<RecentDrugs> RecentDrugs::FromFileText(std::string_view text) {
  // The header must be followed directly by a line feed; any other text after it makes the file
  // broken.
  if (!text.starts_with(kRecentHeader) || !text.substr(kRecentHeader.size()).starts_with('\n')) return std::nullopt;
  text.remove_prefix(kRecentHeader.size() + 1);
  RecentDrugs drugs;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // a last line cut short
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    if (line.empty() || (line[0] != 'R' && line[0] != 'F')) return std::nullopt;
    const auto product = ParseProduct(line.substr(1));
    if (!product) return std::nullopt;
    auto& list = line[0] == 'R' ? drugs.recent_ : drugs.favourites_;
    // A duplicate within one list keeps its first place. The same product may stand on both lists.
    if (std::find(list.begin(), list.end(), *product) == list.end()) list.push_back(*product);
  }
  // A recent list longer than the limit is cut to its first, newest entries rather than refused.
  if (drugs.recent_.size() > static_cast<std::size_t>(kRecentLimit)) drugs.recent_.resize(kRecentLimit);
  return drugs;
}

RecentLoad LoadRecentDrugs(const std::filesystem::path& path) {
  std::error_code code;
  // symlink_status counts a link that points nowhere as present, so it is reported instead of read
  // as a missing file. An empty path or a missing file gives empty lists with no problem.
  if (path.empty() || !std::filesystem::exists(std::filesystem::symlink_status(path, code))) return {};
  // One byte more than the limit is read, so a larger file shows up as size > kLargestFile.
  std::string bytes(kLargestFile + 1, '\0');
  std::size_t size = 0;
  std::string problem;
  if (const auto error = ReadFilePrefix(path, bytes.data(), bytes.size(), size)) {
    problem = error->reason;
  } else if (size > kLargestFile) {
    problem = "too large for a list of recent drugs";
  } else if (auto drugs = RecentDrugs::FromFileText(std::string_view(bytes.data(), size))) {
    return {std::move(*drugs), std::nullopt};
  } else {
    problem = "not a list of recent drugs";
  }
  return {{}, PathText(path) + ": " + problem};
}

RecentLoad OpenRecentDrugs(const std::filesystem::path& path) {
  RecentLoad loaded = LoadRecentDrugs(path);
  // A good or missing file is returned untouched; only a broken one goes on to be set aside.
  if (!loaded.problem) return loaded;
  std::error_code code;
  // A link is never renamed, and the message says that the lists will not be saved over it.
  if (std::filesystem::is_symlink(path, code)) {
    *loaded.problem += "; it is a link, left as it is, and the lists are not saved over it";
    return loaded;
  }
  std::filesystem::path aside;
  const std::error_code failed = SetAside(path, aside);
  *loaded.problem += failed ? "; it could not be set aside: " + failed.message() : "; set aside as " + PathText(aside);
  return loaded;
}

std::optional<FileError> SaveRecentDrugs(const std::filesystem::path& path, const RecentDrugs& drugs, FileSystem& fs) {
  if (path.empty()) return FileError{"", "no place for the list of recent drugs"};
  const auto isList = [](std::string_view text) { return RecentDrugs::FromFileText(text).has_value(); };
  // A link whose target does not read as a list of recent drugs is refused before anything is
  // written.
  if (auto error = RefuseLinkToOtherFile(path, isList, "a list of recent drugs", kLargestFile)) return error;
  return WriteFileAtomically(path, drugs.FileText(), fs);
}

std::filesystem::path DefaultRecentDrugsPath() {
  const std::filesystem::path data = PerUserDataFolder();
  if (data.empty()) return {};
  // Two folders up from the per-user data folder, so the list lies beside the releases rather than
  // inside one.
  return data.parent_path().parent_path() / kRecentFileName;
}

}  // namespace qv
