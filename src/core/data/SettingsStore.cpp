// SPDX-License-Identifier: MIT
#include "SettingsStore.h"

#include <vector>

#include "../os/ReadFilePrefix.h"
#include "../os/UserFolders.h"
#include "DataFiles.h"

namespace qv {

const std::string& SettingsStore::Get(int slot) const {
  // The static empty string keeps the returned reference valid for any slot number. slots_[0] is
  // never used.
  static const std::string empty;
  return slot >= 1 && slot <= kSettingsSlots ? slots_[slot] : empty;
}

void SettingsStore::Set(int slot, std::string text) {
  if (slot >= 1 && slot <= kSettingsSlots) slots_[slot] = std::move(text);
}

namespace {
// 100 × 128 = 12,800 bytes.
constexpr std::size_t kFileSize = static_cast<std::size_t>(kSettingsSlots) * kSettingsRecordSize;

// The program's own settings file: every record's length word fits the record.
bool IsSettingsFile(std::string_view bytes) {
  // Only a file of exactly this size whose every length word is at most 126 counts as one of the
  // program's settings files. SaveSettings relies on this test before following a link.
  if (bytes.size() != kFileSize) return false;
  for (std::size_t start = 0; start < bytes.size(); start += kSettingsRecordSize) {
    const auto length = static_cast<std::size_t>(static_cast<unsigned char>(bytes[start]) |
                                                 (static_cast<unsigned char>(bytes[start + 1]) << 8));
    if (length > kSettingsTextMax) return false;
  }
  return true;
}

std::vector<char> ReadSettingsBytes(const std::filesystem::path& path, std::size_t& size) {
  std::vector<char> bytes(kFileSize, '\0');
  size = 0;
  // A failed read sets the size to 0, so the caller sees no records. The buffer always has the
  // full file size, so every record start lies inside it.
  if (ReadFilePrefix(path, bytes.data(), bytes.size(), size)) size = 0;
  return bytes;
}
}  // namespace

SettingsStore LoadSettings(const std::filesystem::path& path) {
  SettingsStore store;
  std::size_t size = 0;
  const auto bytes = ReadSettingsBytes(path, size);
  for (int slot = 1; slot <= kSettingsSlots; ++slot) {
    const std::size_t start = static_cast<std::size_t>(slot - 1) * kSettingsRecordSize;
    // If a record's length word lies past the end of what was read, every later record does too.
    if (start + 2 > size) break;
    const auto length = static_cast<std::size_t>(static_cast<unsigned char>(bytes[start]) |
                                                 (static_cast<unsigned char>(bytes[start + 1]) << 8));
    // With 200 bytes read, slot 2 starts at 128; a length of 100 would end at 230, which is past
    // 200, so that slot stays empty.
    if (length > kSettingsTextMax || start + 2 + length > size) continue;  // unreadable record: slot stays empty
    store.Set(slot, std::string(bytes.data() + start + 2, length));
  }
  return store;
}

std::optional<FileError> SaveSettings(const std::filesystem::path& path, const SettingsStore& store, FileSystem& fs) {
  if (path.empty()) return FileError{"", "no place for the settings file"};
  // A link to any other kind of file is refused before anything is read or written.
  if (auto error = RefuseLinkToOtherFile(path, IsSettingsFile, "a settings file", kFileSize)) return error;
  std::size_t oldSize = 0;
  // The old file is read only to keep the records whose new text is too long. `out` starts all
  // zero, so unused bytes and records the old file lacked come out as zero, which reads back as
  // length 0.
  const auto old = ReadSettingsBytes(path, oldSize);
  std::string out(kFileSize, '\0');
  for (int slot = 1; slot <= kSettingsSlots; ++slot) {
    const std::size_t start = static_cast<std::size_t>(slot - 1) * kSettingsRecordSize;
    const std::string& text = store.Get(slot);
    if (text.size() > kSettingsTextMax) {
      // Too long to store: the record keeps what the old file held there.
      if (start < oldSize) out.replace(start, kSettingsRecordSize, old.data() + start, kSettingsRecordSize);
      continue;
    }
    // The length word is written low byte first, matching what LoadSettings reads.
    out[start] = static_cast<char>(text.size() & 0xFF);
    out[start + 1] = static_cast<char>(text.size() >> 8);
    out.replace(start + 2, text.size(), text);
  }
  // The bytes go to a new file that is then renamed over the old one, so the old file stays whole
  // if the write fails.
  return WriteFileAtomically(path, out, fs);
}

std::filesystem::path DefaultSettingsPath() {
  const std::filesystem::path folder = UserProgramFolder(UserFolder::Config);
  // With no user folder the path is empty, and SaveSettings then reports that there is no place
  // for the file.
  if (folder.empty()) return {};
  return folder / kSettingsFileName;
}

std::filesystem::path SettingsPathToRead(const std::filesystem::path& path) {
#ifdef _WIN32
  std::error_code error;
  const std::filesystem::path earlier = std::filesystem::path("C:\\") / kSettingsFileName;
  // The earlier file is taken only while `path` does not exist yet. Once a save has created
  // `path`, it is read from then on. The error_code overloads turn failed checks into false
  // instead of throwing.
  if (!path.empty() && !std::filesystem::exists(path, error) && std::filesystem::is_regular_file(earlier, error)) {
    return earlier;
  }
#endif
  return path;
}

}  // namespace qv
