// SPDX-License-Identifier: MIT
#pragma once
// What a swap of a data folder (ReleaseInstall.h) writes to prove itself
// later: a random token, the stamp file of the folder it stages, its journal
// and the text of its lock file. Reading them changes nothing; anything that
// is not exactly this program's form reads as none.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The stamp file, holding the operation's token, in the folder it stages or parks.
inline constexpr const char* kStagingStampName = "qorvanta-install.stamp";

enum class SwapOperation {
  Install,   // install-db: the replaced release becomes <F>.previous
  Replace,   // import --out: the replaced folder is dropped
  Rollback,  // rollback-db by renames: <F> parked as <F>.swap
};

// 32 hexadecimal digits drawn from the system's random source.
std::string NewSwapToken();

// The stamp file's text, and the token of the stamp in `folder` (a folder,
// never a link to one); none when it holds no stamp of this program.
std::string StampText(std::string_view operation, const std::string& token);
std::optional<std::string> StampToken(const std::filesystem::path& folder);

struct SwapJournal {
  SwapOperation operation = SwapOperation::Install;
  std::string token;
};
std::string JournalText(SwapOperation operation, const std::string& token);
// The journal at `path` (a small regular file, never a link); none, with
// `why`, when it is not a journal of this program.
std::optional<SwapJournal> ReadSwapJournal(const std::filesystem::path& path, std::string& why);

// True when the journal at `path` was cut short while it was written (so no
// rename followed it) by the operation whose token is `token`: what it holds
// is the start of that operation's journal, never the whole of it.
bool IsCutShortJournal(const std::filesystem::path& path, const std::string& token);

// The lock file's text, naming the process that holds it and its token, and
// whether it has made <F>.new (so that a kill while it copies leaves a
// folder provably its own, whatever state its stamp is in).
std::string LockText(const std::string& token, bool staged = false);
struct LockRecord {
  bool ours = false;    // empty, or in this program's form
  std::string process;  // empty: not said
  std::string token;    // empty: none
  bool staged = false;
};
LockRecord ReadLockRecord(std::string_view text);

}  // namespace qv
