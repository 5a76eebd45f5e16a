// SPDX-License-Identifier: MIT
#include "SwapRecords.h"

#include <array>
#include <cstdio>
#include <random>
#include <system_error>

#include "../os/NativeFile.h"
#include "../os/OperationStamp.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStampHeader = "qorvanta staged folder\n";
constexpr std::string_view kJournalHeader = "qorvanta folder journal 2\n";
constexpr std::string_view kLockHeader = "qorvanta lock\n";
constexpr std::size_t kTokenSize = 32;
// Every record is far smaller; a larger file is none of them.
constexpr std::size_t kRecordLimit = 4096;

// Only lowercase hexadecimal digits pass, exactly what the "%08x" in NewSwapToken prints; an
// uppercase or shorter token is not one of ours.
bool IsToken(std::string_view text) {
  if (text.size() != kTokenSize) return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// The whole of a small regular file, never through a link and never waiting
// on a pipe; none when it is anything else.
std::optional<std::string> SmallFileText(const fs::path& path) {
  std::error_code ec;
  // symlink_status does not follow a link, so a link to a regular file reads as none; on an error
  // the type is not regular either.
  if (fs::symlink_status(path, ec).type() != fs::file_type::regular) return std::nullopt;
  std::string notRegular;
  const FileHandle file = OpenRegularFileForReading(path, notRegular);
  if (!file) return std::nullopt;
  // One byte more than the limit is read, so an oversized file shows itself: a 4096-byte file
  // reads 4096 and is kept, a 5000-byte file fills all 4097 and is refused.
  std::string text(kRecordLimit + 1, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), file.get()));
  if (std::ferror(file.get()) || text.size() > kRecordLimit) return std::nullopt;
  return text;
}

// Takes the line from `text` (its end included); false when there is none.
bool NextLine(std::string_view& text, std::string_view& line) {
  // The returned line excludes the newline; a last fragment with no newline is not a line, which
  // is how a record cut before its final newline fails.
  const auto end = text.find('\n');
  if (end == std::string_view::npos) return false;
  line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return true;
}

// "<key><value>" where the line is exactly that; the value, else none.
std::optional<std::string_view> Value(std::string_view line, std::string_view key) {
  // An empty value passes here and is refused later by IsToken.
  if (!line.starts_with(key)) return std::nullopt;
  return line.substr(key.size());
}

constexpr std::array<std::pair<SwapOperation, std::string_view>, 3> kOperations = {
    {{SwapOperation::Install, "install"}, {SwapOperation::Replace, "replace"}, {SwapOperation::Rollback, "rollback"}}};

std::string_view NameOf(SwapOperation operation) {
  for (const auto& [value, name] : kOperations) {
    if (value == operation) return name;
  }
  return {};
}

}  // namespace

std::string NewSwapToken() {
  std::random_device random;
  std::string token;
  // Each draw is printed as 8 zero-padded hexadecimal digits, so four draws give exactly 32;
  // digits holds 8 characters and the terminating null.
  while (token.size() < kTokenSize) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(random()));
    token += digits;
  }
  token.resize(kTokenSize);
  return token;
}

std::string StampText(std::string_view operation, const std::string& token) {
  // Three lines: header, the OperationStamp line, and the token line; StampToken accepts exactly
  // this shape and nothing after it.
  return std::string(kStampHeader) + OperationStamp(operation) + "token: " + token + "\n";
}

std::optional<std::string> StampToken(const fs::path& folder) {
  std::error_code ec;
  // The folder must itself be a directory, not a link to one.
  if (fs::symlink_status(folder, ec).type() != fs::file_type::directory) return std::nullopt;
  const auto text = SmallFileText(folder / kStagingStampName);
  if (!text) return std::nullopt;
  std::string_view rest(*text);
  std::string_view header, stamp, tokenLine;
  // The stamp line must start with "qorvanta ", and rest.empty() refuses anything after the token
  // line.
  if (!rest.starts_with(kStampHeader) || !NextLine(rest, header) || !NextLine(rest, stamp) ||
      !stamp.starts_with("qorvanta ") || !NextLine(rest, tokenLine) || !rest.empty()) {
    return std::nullopt;
  }
  const auto token = Value(tokenLine, "token: ");
  if (!token || !IsToken(*token)) return std::nullopt;
  return std::string(*token);
}

// The closing "end" line lets a reader tell a whole journal from one cut while it was written.
std::string JournalText(SwapOperation operation, const std::string& token) {
  return std::string(kJournalHeader) + OperationStamp(NameOf(operation)) +
         "operation: " + std::string(NameOf(operation)) + "\ntoken: " + token + "\nend\n";
}

std::optional<SwapJournal> ReadSwapJournal(const fs::path& path, std::string& why) {
  std::error_code ec;
  const auto type = fs::symlink_status(path, ec).type();
  if (type != fs::file_type::regular) {
    why = type == fs::file_type::symlink ? "is a link" : "is not a regular file";
    return std::nullopt;
  }
  const auto text = SmallFileText(path);
  if (!text) {
    why = "cannot be read, or is larger than a journal";
    return std::nullopt;
  }
  std::string_view rest(*text);
  std::string_view header, stamp, operationLine, tokenLine, end;
  // This reason stands for every failure of form below unless a narrower one replaces it.
  why = "is not in the form of this program's journal";
  if (!rest.starts_with(kJournalHeader) || !NextLine(rest, header) || !NextLine(rest, stamp) ||
      !stamp.starts_with("qorvanta ") || !NextLine(rest, operationLine) || !NextLine(rest, tokenLine) ||
      !NextLine(rest, end) || end != "end" || !rest.empty()) {
    return std::nullopt;
  }
  const auto name = Value(operationLine, "operation: ");
  const auto token = Value(tokenLine, "token: ");
  if (!name || !token) return std::nullopt;
  if (!IsToken(*token)) {
    why = "carries no token of this program";
    return std::nullopt;
  }
  // The operation name must equal one of the three fixed names exactly.
  for (const auto& [operation, known] : kOperations) {
    if (*name == known) return SwapJournal{operation, std::string(*token)};
  }
  why = "names an operation this program does not make";
  return std::nullopt;
}

bool IsCutShortJournal(const fs::path& path, const std::string& token) {
  // An invalid token returns false without reading the file.
  const auto text = IsToken(token) ? SmallFileText(path) : std::nullopt;
  if (!text) return false;
  std::string_view rest(*text);
  // Shorter than the header: cut short only when it is a prefix of the header, an empty file
  // included.
  if (rest.size() < kJournalHeader.size()) return kJournalHeader.starts_with(rest);
  if (!rest.starts_with(kJournalHeader)) return false;
  rest.remove_prefix(kJournalHeader.size());
  std::string_view stamp;
  // No newline after the stamp line means the kill came while it was written; this counts only
  // while fewer than 200 bytes remain.
  if (!NextLine(rest, stamp)) return rest.size() < 200;  // cut inside the stamp line
  if (!stamp.starts_with("qorvanta ")) return false;
  // The remainder must be a strict prefix of the tail that this token would give for some
  // operation: "operation: inst" qualifies, a whole tail does not, since a complete journal may
  // have been followed by renames.
  for (const auto& [operation, name] : kOperations) {
    const std::string tail = "operation: " + std::string(name) + "\ntoken: " + token + "\nend\n";
    if (rest.size() < tail.size() && std::string_view(tail).starts_with(rest)) return true;
  }
  return false;
}

std::string LockText(const std::string& token, bool staged) {
  return std::string(kLockHeader) + "process " + std::to_string(CurrentProcessId()) + "\ntoken " + token + "\n" +
         (staged ? "staged\n" : "");
}

LockRecord ReadLockRecord(std::string_view text) {
  LockRecord record;
  // An empty lock file reads as ours, with no process and no token.
  if (text.empty()) {
    record.ours = true;
    return record;
  }
  std::string_view header, process, token;
  if (!text.starts_with(kLockHeader) || !NextLine(text, header) || !NextLine(text, process) || !NextLine(text, token) ||
      (!text.empty() && text != "staged\n")) {
    return record;
  }
  const bool staged = !text.empty();
  const auto pid = Value(process, "process ");
  const auto value = Value(token, "token ");
  // The process must be 1 to 10 decimal digits; otherwise the record stays not ours.
  if (!pid || !value || pid->empty() || pid->size() > 10 || !IsToken(*value)) return record;
  for (const char c : *pid) {
    if (c < '0' || c > '9') return record;
  }
  record = {true, std::string(*pid), std::string(*value), staged};
  return record;
}

}  // namespace qv
