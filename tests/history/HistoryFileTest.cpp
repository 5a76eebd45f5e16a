// SPDX-License-Identifier: MIT
// Every kind of bad history file: the history says what is wrong, naming the
// file, and never writes over a file it cannot read.

#include <gtest/gtest.h>

#include <functional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "HistoryFixtures.h"
#include "history/Sqlite.h"
#include "support/TempDir.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// Runs the callable and returns the message of a HistoryError it throws, or an empty string if
// nothing is thrown. Any other exception type passes through and fails the test.
std::string ErrorOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const HistoryError& error) {
    return error.what();
  }
  return {};
}

// Writes a real history that holds one October release. The "cut short" case then truncates it.
void MakeHistory(const fs::path& file) {
  std::vector<std::string> notes;
  HistoryStore store = HistoryStore::OpenToRecord(file, notes);
  store.Record(October(), FactsFor("10"));
}

// One kind of bad file: a name for the trace, a maker that creates it at the given path, and the
// message fragments expected from reading and from recording.
struct BadFile {
  const char* name;
  std::function<void(const fs::path&)> make;
  const char* readError;    // empty: reading works and finds no release
  const char* recordError;  // empty: recording works
  bool setAside;            // recording sets the file aside first
};

const BadFile kBadFiles[] = {
    {"missing", [](const fs::path&) {}, "does not exist", "", false},
    {"empty", [](const fs::path& file) { WriteBytes(file, ""); }, "", "", false},
    {"not a database", [](const fs::path& file) { WriteBytes(file, std::string(5000, 'x')); },
     "is not a release history", "", true},
    {"cut short",
     [](const fs::path& file) {
       // Half of a valid history. Because readError is empty, the loop checks nothing about
       // reading; recording is expected to set the file aside.
       MakeHistory(file);
       const std::string bytes = ReadBytes(file);
       WriteBytes(file, bytes.substr(0, bytes.size() / 2));
     },
     "", "", true},
    {"a folder", [](const fs::path& file) { fs::create_directories(file); }, "is not a regular file",
     "is not a regular file", false},
    {"of a newer version",
     [](const fs::path& file) {
       // The connection is a temporary that lives only long enough to stamp a version higher than
       // the program knows. It closes at the end of the statement.
       SqliteConnection(file, SqliteConnection::Mode::ReadWriteCreate, 0).Execute("PRAGMA user_version = 99");
     },
     "newer version", "newer version", false},
    {"of a negative version",
     [](const fs::path& file) {
       // A negative version is checked against the whole message, which both reading and recording
       // must contain.
       SqliteConnection(file, SqliteConnection::Mode::ReadWriteCreate, 0).Execute("PRAGMA user_version = -1000");
     },
     "history version -1000 is not one this program knows; left as it is",
     "history version -1000 is not one this program knows; left as it is", false},
#ifndef _WIN32
    {"a pipe", [](const fs::path& file) { ::mkfifo(file.c_str(), 0600); }, "is not a regular file",
     "is not a regular file", false},
#endif
};

TEST(HistoryFile, BadFilesAreNamedAndNeverWrittenOver) {
  for (const BadFile& bad : kBadFiles) {
    SCOPED_TRACE(bad.name);
    TempDir dir;
    const fs::path file = dir / "history.sqlite";
    bad.make(file);
    // Only a regular file is read: a folder or a pipe cannot be.
    const auto bytesOf = [](const fs::path& path) {
      // Reading is done only for a regular file, which still lets the before and after bytes be
      // compared for a folder or a pipe. Opening a pipe to read could wait for a writer.
      return fs::is_regular_file(path) ? ReadBytes(path) : "(not read)";
    };
    const std::string before = bytesOf(file);

    // For a read error, the message must contain both the expected fragment and the full path of
    // the file.
    const std::string readError = ErrorOf([&] { HistoryStore::OpenToRead(file).Releases(); });
    if (*bad.readError) {
      EXPECT_NE(readError.find(bad.readError), std::string::npos) << readError;
      EXPECT_NE(readError.find(file.string()), std::string::npos) << readError;
    }

    std::vector<std::string> notes;
    // The store is opened and used inside the lambda, so an exception thrown while opening or
    // while recording is caught by ErrorOf.
    const std::string recordError = ErrorOf([&] {
      HistoryStore store = HistoryStore::OpenToRecord(file, notes);
      store.Record(November(), FactsFor("11"));
    });
    // When recording fails, the file must keep exactly the bytes it had, and the checks that
    // assume a successful recording are skipped.
    if (*bad.recordError) {
      EXPECT_NE(recordError.find(bad.recordError), std::string::npos) << recordError;
      EXPECT_EQ(bytesOf(file), before);
      continue;
    }
    EXPECT_EQ(recordError, "");
    // Exactly one note when the file is set aside, and none otherwise.
    ASSERT_EQ(notes.size(), bad.setAside ? 1u : 0u);
    if (bad.setAside) {
      const std::string aside = file.string() + ".unreadable-";
      ASSERT_NE(notes[0].find(aside), std::string::npos) << notes[0];
      const fs::path asideFile = notes[0].substr(notes[0].find(aside)).substr(0, aside.size() + 15);
      EXPECT_EQ(ReadBytes(asideFile), before);
    }
    // After a successful recording, reading finds exactly the one November release, whether the
    // file was missing, empty or set aside.
    EXPECT_EQ(HistoryStore::OpenToRead(file).Releases().size(), 1u);
  }
}

}  // namespace
}  // namespace qv::test
