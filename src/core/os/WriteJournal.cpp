// SPDX-License-Identifier: MIT
#include "WriteJournal.h"

#include <cerrno>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "OperationStamp.h"
#include "PathText.h"

#ifndef _WIN32
#include <sys/file.h>
#include <sys/stat.h>
#endif

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader = "qorvanta write journal\n";

// Held on the whole file; waits when `wait`. Without POSIX locks (Windows)
// a write and a reader are not kept apart.
bool LockJournal(std::FILE* file, bool wait) {
#ifdef _WIN32
  (void)file;
  (void)wait;
  return true;
#else
  // Without waiting, LOCK_NB makes the call fail at once when another process holds the lock.
  return ::flock(::fileno(file), LOCK_EX | (wait ? 0 : LOCK_NB)) == 0;
#endif
}

// True when the open file is still the one `path` names (a writer that
// finished removed it while we waited for its lock).
bool StillNamed(std::FILE* file, const fs::path& path) {
#ifdef _WIN32
  (void)file;
  std::error_code ec;
  return fs::exists(path, ec);
#else
  // The open file and the name must have the same device and inode; lstat does not follow a link
  // at the name.
  struct stat open {};
  struct stat named {};
  return ::fstat(::fileno(file), &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_ino == named.st_ino &&
         open.st_dev == named.st_dev;
#endif
}

// Readies the journal `file` at `path` for removal. POSIX removes an open
// file, so the lock is held until it is gone; Windows removes no open file,
// so there it is closed first (it holds no lock there anyway).
void RemoveWhileHeld([[maybe_unused]] const fs::path& path, [[maybe_unused]] FileHandle& file) {
#ifdef _WIN32
  file.reset();
#endif
}

// One target file, with its temporary and kept names in the order the journal listed them.
struct Entry {
  fs::path target;
  std::vector<fs::path> temporaries;
  std::vector<fs::path> kept;
};

enum class Stage { Writing, Renaming, Undoing };

// `stage` is the last stage word read; a journal with none is still "writing".
struct Parsed {
  std::vector<Entry> entries;
  std::set<fs::path> notOurs;
  Stage stage = Stage::Writing;
};

// Lines are "<word>" or "<word> <length>:<path bytes>"; a line cut by a kill
// ends the journal.
Parsed Parse(std::string_view text) {
  Parsed parsed;
  // The header is skipped without being checked; FinishInterruptedWrite checks it before parsing.
  text.remove_prefix(std::min(text.size(), kHeader.size()));
  // If no line end follows, npos + 1 wraps to 0 and nothing is skipped.
  text.remove_prefix(std::min(text.size(), text.find('\n') + 1));  // the stamp: who wrote it, when
  while (!text.empty()) {
    const auto space = text.find_first_of(" \n");
    // A final line with neither a space nor a line end was cut off, so parsing stops there.
    if (space == std::string_view::npos) break;
    const std::string_view word = text.substr(0, space);
    // A bare word only sets the stage; an unknown bare word is skipped.
    if (text[space] == '\n') {
      if (word == "renaming") parsed.stage = Stage::Renaming;
      if (word == "undoing") parsed.stage = Stage::Undoing;
      text.remove_prefix(space + 1);
      continue;
    }
    text.remove_prefix(space + 1);
    const auto colon = text.find(':');
    // More than 20 length digits cannot be a real length, so parsing stops.
    if (colon == std::string_view::npos || colon > 20) break;
    std::size_t length = 0;
    for (char c : text.substr(0, colon)) length = length * 10 + static_cast<std::size_t>(c - '0');
    text.remove_prefix(colon + 1);
    // For "temp 5:a/b.x\n" the length is 5, and the byte after "a/b.x" must be the line end. A
    // shorter rest means the line was cut, and parsing stops.
    if (text.size() < length + 1 || text[length] != '\n') break;
    const std::string bytes(text.substr(0, length));
    // The bytes are read back as UTF-8, the form that PathText wrote.
    const fs::path path(std::u8string(bytes.begin(), bytes.end()));
    text.remove_prefix(length + 1);
    if (word == "target") parsed.entries.push_back({path, {}, {}});
    // Every line before the first target, "notours" lines included, is dropped.
    if (parsed.entries.empty()) continue;
    if (word == "temp") parsed.entries.back().temporaries.push_back(path);
    if (word == "kept") parsed.entries.back().kept.push_back(path);
    if (word == "notours") parsed.notOurs.insert(path);
  }
  return parsed;
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link still counts as present.
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Entries are handled in order. The first rename that fails stops the loop, and its message is
// returned; removals ignore their errors.
std::optional<std::string> Act(const Parsed& journal) {
  std::error_code ec;
  // A name counts as ours only if it was not given away as someone else's and still exists.
  const auto ours = [&](const fs::path& path) { return !journal.notOurs.contains(path) && Exists(path); };
  for (const Entry& entry : journal.entries) {
    // Renamed in where there was no file before: undone by removing it.
    const bool renamedIn = !entry.temporaries.empty() && !ours(entry.temporaries.back());
    for (const auto& temp : entry.temporaries) {
      if (!ours(temp)) continue;
      // While renaming, each remaining temporary replaces the target in turn; in any other stage,
      // remaining temporaries are removed.
      if (journal.stage == Stage::Renaming) {
        if (auto error = RenameOver(temp, entry.target)) return PathText(entry.target) + ": " + error.message();
      } else {
        fs::remove(temp, ec);
      }
    }
    bool putBack = false;
    for (const auto& kept : entry.kept) {
      if (!ours(kept)) continue;
      // While undoing, the first existing kept file that is not already the target is renamed
      // back. All other kept files are removed, and an error from equivalent is treated as "not
      // the same file".
      if (journal.stage == Stage::Undoing && !putBack && !fs::equivalent(kept, entry.target, ec)) {
        if (auto error = RenameOver(kept, entry.target)) return PathText(entry.target) + ": " + error.message();
        putBack = true;
      } else {
        fs::remove(kept, ec);
      }
    }
    // If nothing was kept and the last temporary is gone, the target is new, so undoing removes
    // it.
    if (journal.stage == Stage::Undoing && !putBack && renamedIn && entry.kept.empty()) fs::remove(entry.target, ec);
  }
  return std::nullopt;
}

}  // namespace

std::optional<FileError> FinishInterruptedWrite(const fs::path& folder) {
  const fs::path path = folder / kWriteJournalName;
  if (!Exists(path)) return std::nullopt;
  std::string notRegular;
  errno = 0;
  FileHandle file = OpenRegularFileForReading(path, notRegular);
  if (!file) {
    // The journal vanished between the two checks, meaning its writer finished, so there is
    // nothing to do.
    if (!Exists(path)) return std::nullopt;
    return FileError{PathText(path), notRegular.empty() ? std::error_code(errno, std::generic_category()).message()
                                                        : notRegular + "; move it away"};
  }
  // This waits for any live writer's lock. If the name then points elsewhere, that writer finished
  // and removed the journal.
  if (!LockJournal(file.get(), true) || !StillNamed(file.get(), path)) return std::nullopt;
  // At most 64 KiB is read; a longer journal ends at its cut line during parsing.
  std::string text(1 << 16, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), file.get()));
  if (!text.starts_with(kHeader)) {
    return FileError{PathText(path), "is not a journal of this program; move it away"};
  }
  if (auto problem = Act(Parse(text))) {
    return FileError{PathText(path), "a write of several files was interrupted and cannot be finished (" + *problem +
                                         "); the files beside it are not read until it is"};
  }
  std::error_code ec;
  RemoveWhileHeld(path, file);
  // A removal that reports no error but removes nothing, because the journal is already gone, is
  // not a failure.
  if (!fs::remove(path, ec) && ec) return FileError{PathText(path), "cannot be removed: " + ec.message()};
  (void)FlushFolder(folder);
  return std::nullopt;
}

// Up to three rounds of finishing someone else's write and then creating our own journal are tried
// before giving up.
std::optional<WriteJournal> WriteJournal::Start(const fs::path& folder, FileError& error) {
  const fs::path path = folder / kWriteJournalName;
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (auto interrupted = FinishInterruptedWrite(folder)) {
      error = *interrupted;
      return std::nullopt;
    }
    errno = 0;
    FileHandle file = CreateNewFile(path);
    // Another writer holds the name. The next round's FinishInterruptedWrite waits on its lock and
    // then finishes or clears its journal.
    if (!file && errno == EEXIST) continue;  // another write started meanwhile: wait for it
    // The file was just created by us, so a failed non-blocking lock is reported as an error, not
    // waited on.
    if (!file || !LockJournal(file.get(), false)) {
      error = FileErrorOf(PathText(path), "cannot be written",
                          std::error_code(errno ? errno : EIO, std::generic_category()));
      std::error_code ignored;
      // Our half-made journal is removed, so the next reader does not find it.
      if (file) fs::remove(path, ignored);
      return std::nullopt;
    }
    const std::string head = std::string(kHeader) + OperationStamp("write");
    WriteJournal journal(path, std::move(file));
    if (std::fwrite(head.data(), 1, head.size(), journal.file_.get()) != head.size() ||
        !FlushToDisk(journal.file_.get())) {
      error = FileErrorOf(PathText(path), "cannot be written",
                          std::error_code(errno ? errno : EIO, std::generic_category()));
      // Close removes the partly written journal.
      journal.Close();
      return std::nullopt;
    }
    return journal;
  }
  error = FileError{PathText(path), "another write into this folder keeps starting; try again"};
  return std::nullopt;
}

// Temporary("a/b.x") appends "temp 5:a/b.x\n", where the length counts UTF-8 bytes. Each line is
// on disk before the call returns, so it is recorded before the step it names.
bool WriteJournal::Line(std::string_view word, const fs::path& path) {
  std::string line(word);
  if (!path.empty()) {
    const std::string bytes = PathText(path);
    line += " " + std::to_string(bytes.size()) + ":" + bytes;
  }
  line += '\n';
  return std::fwrite(line.data(), 1, line.size(), file_.get()) == line.size() && FlushToDisk(file_.get());
}

bool WriteJournal::Target(const fs::path& target) { return Line("target", target); }
bool WriteJournal::Temporary(const fs::path& path) { return Line("temp", path); }
bool WriteJournal::Kept(const fs::path& path) { return Line("kept", path); }
bool WriteJournal::NotOurs(const fs::path& path) { return Line("notours", path); }
bool WriteJournal::Renaming() { return Line("renaming", {}); }
bool WriteJournal::Undoing() { return Line("undoing", {}); }

// Calling Close again does nothing; the lock is released only when file_ is reset after the
// removal.
void WriteJournal::Close() {
  if (!file_) return;
  std::error_code ec;
  RemoveWhileHeld(path_, file_);
  fs::remove(path_, ec);  // removed before the lock goes, so a waiting reader finds it gone
  (void)FlushFolder(path_.parent_path());
  file_.reset();
}

}  // namespace qv
