// SPDX-License-Identifier: MIT
#pragma once
// The settings file, QV1408.Naf
// ==============================
// 100 records of 128 bytes, no header; record n holds settings slot n. A
// record is a 16-bit unsigned little-endian length L followed by L bytes of
// code page 1256 text; the rest of the record means nothing. So a text holds
// at most 126 bytes. Slot 20 holds the name of the current skin, slot 21 the
// content hash of the release in use when "What changed" was last shown.
//
// Loading and saving never stop the program and report nothing to the user;
// loading reads, and changes nothing on disk.
// A length word over 126 reads as an empty slot (we never read past the
// record). Saving writes a new file beside the old one and renames it over
// it, so a crash or a full disk never leaves a half-written settings file; a
// slot longer than 126 bytes keeps that record's bytes from the old file.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "../os/AtomicFile.h"

namespace qv {

inline constexpr int kSettingsSlots = 100;
inline constexpr int kSettingsRecordSize = 128;
inline constexpr int kSettingsTextMax = 126;
inline constexpr int kSkinSlot = 20;
inline constexpr int kChangesSeenSlot = 21;

class SettingsStore {
 public:
  // Slot n (1..100); an empty text for any other n.
  const std::string& Get(int slot) const;
  // Sets slot n (1..100); other numbers are ignored.
  void Set(int slot, std::string text);

 private:
  std::array<std::string, kSettingsSlots + 1> slots_;
};

// Reads records 1..100 into a fresh store. A missing or unreadable file gives
// an empty store; a record past the end of the file leaves its slot empty.
[[nodiscard]] SettingsStore LoadSettings(const std::filesystem::path& path);

// Writes slots 1..100 atomically. Returns the reason when nothing could be
// written (the caller carries on either way; the old file stays whole). A
// link is followed only to a settings file of this program: a link to any
// other file is refused and that file left as it is.
[[nodiscard]] std::optional<FileError> SaveSettings(const std::filesystem::path& path, const SettingsStore& store,
                                                    FileSystem& fs = RealFileSystem());

// Where the settings file is written: $XDG_CONFIG_HOME/qorvanta/QV1408.Naf,
// or ~/.config/qorvanta/QV1408.Naf; on Windows %APPDATA%\Qorvanta\QV1408.Naf.
// Empty when there is no home folder to put it in.
std::filesystem::path DefaultSettingsPath();

// Where the settings written at `path` are read from: `path` itself, except
// on Windows before it was first written, when "C:\QV1408.Naf" is there: the
// file's place in the original program, which an ordinary user can no longer
// write on today's Windows, so its settings are taken over once.
std::filesystem::path SettingsPathToRead(const std::filesystem::path& path);

}  // namespace qv
