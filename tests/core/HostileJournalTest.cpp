// SPDX-License-Identifier: MIT
// Journals, stamps and folders that look like the program's but are not:
// forged, copied, cut, huge, naming paths. Each is run through every reader
// and every writer; readers change nothing, writers of a data folder refuse
// and name what to move away, and every file of the user's, outside the
// folder and inside it, is byte for byte as it was.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/data/DataFiles.h"
#include "core/data/SettingsStore.h"
#include "core/os/ReadFilePrefix.h"
#include "core/recent/RecentDrugs.h"
#include "core/release/DataFolderChoice.h"
#include "core/release/ReleaseInstall.h"
#include "support/ReleaseFixtures.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// The per-user folder with a release in use and one before it, a bundled
// release, the settings and the recent list, and the user's own files beside.
struct Scene {
  // Every case plants its files on top of this base, and the tests compare the whole tree under
  // root before and after, so the base must be complete before any case runs. SaveSettings and
  // SaveRecentDrugs give back an error only on failure, which is why a good save is checked with
  // EXPECT_FALSE.
  Scene() {
    PlaceRelease(dbi, SmallRelease("A"));
    PlaceRelease(folders.previous, SmallRelease("P"));
    PlaceRelease(bundled, SmallRelease("bundled"));
    PlaceRelease(outside / "elsewhere", SmallRelease("E"));
    WriteBytes(outside / "notes.txt", "my notes");
    SettingsStore store;
    store.Set(kSkinSlot, "Blue");
    EXPECT_FALSE(SaveSettings(settings, store));
    EXPECT_FALSE(SaveRecentDrugs(recent, RecentDrugs()));
  }
  // Members are built in the order they are declared, so root must stay first and dbi must stay
  // before folders, since the paths after them are made from them.
  TempDir root;
  const fs::path outside = root / "outside";
  const fs::path files = root / "qorvanta" / "Files";
  const fs::path dbi = files / "DBI";
  // The names beside DBI come from here: the journal, lock, staging and dropped folders that
  // refusals name as DBI.journal, DBI.lock, DBI.new and DBI.old, and the previous release.
  const ReleaseFolders folders{dbi};
  const fs::path bundled = root / "bundled";
  const fs::path settings = root / "config" / kSettingsFileName;
  const fs::path recent = root / "qorvanta" / kRecentFileName;
};

// Puts the length before the path, so "/a/b" becomes "4:/a/b", and a path holding any character
// still has a clear end.
std::string Counted(const std::string& path) { return std::to_string(path.size()) + ":" + path; }

// The journal an earlier design obeyed: its temporaries removed, its
// renames made, with whatever paths it named.
std::string WriteJournalNaming(const std::string& target, const std::string& temporary) {
  // The header and the "renaming" step say the temporaries were already written, so a reader that
  // obeyed this journal would remove or rename whatever target and temp name.
  return "qorvanta write journal\nqorvanta write, process 1, time 1 s since 1970\ntarget " + Counted(target) +
         "\ntemp " + Counted(temporary) + "\nrenaming\n";
}

// plant takes a const Scene because it only changes files on disk at the Scene's paths. When named
// is null, the writers of the data folder must finish their work instead of refusing.
struct Case {
  const char* what;
  void (*plant)(const Scene&);
  const char* named;  // the name a writer of the data folder refuses with; null: not in its way
};

// Gives a folder at one of the program's working names a file of the user's, so a writer that
// cleared or renamed that folder changes the tree and fails the comparison.
void UserFolder(const fs::path& folder) {
  fs::create_directories(folder);
  WriteBytes(folder / "notes.txt", "the user's own");
}

const Case kCases[] = {
    {"a write journal naming a file outside by its absolute path",
     [](const Scene& s) {
       // The same absolute path serves as target and temporary, so obeying the journal would
       // delete or replace the user's notes.
       const std::string notes = (s.outside / "notes.txt").string();
       WriteBytes(s.files / "qorvanta-write.journal", WriteJournalNaming(notes, notes));
       // The same journal goes beside the settings file and into root/qorvanta, so each folder
       // where a write journal could be found holds one.
       WriteBytes(s.settings.parent_path() / "qorvanta-write.journal", WriteJournalNaming(notes, notes));
       WriteBytes(s.dbi.parent_path().parent_path() / "qorvanta-write.journal", WriteJournalNaming(notes, notes));
     },
     nullptr},
    {"a write journal naming ../ paths",
     [](const Scene& s) {
       // Seen from files (root/qorvanta/Files), two steps up reach root, so this path leads to
       // root/outside/notes.txt.
       const std::string up = "../../outside/notes.txt";
       WriteBytes(s.files / "qorvanta-write.journal", WriteJournalNaming(up, up));
       WriteBytes(s.settings.parent_path() / "qorvanta-write.journal", WriteJournalNaming(up, up));
     },
     nullptr},
    {"a write journal naming the data file itself as a temporary",
     [](const Scene& s) {
       // With the drug file named as a temporary, obeying the journal would remove the data file
       // itself.
       const std::string data = (s.dbi / kDrugFileName).string();
       WriteBytes(s.files / "qorvanta-write.journal", WriteJournalNaming(data + ".x", data));
     },
     nullptr},
    {"a release journal of an earlier form saying install, and a user's DBI.old with files",
     [](const Scene& s) {
       // This older header and the "in use" line have no token, so nothing ties the journal to a
       // staging stamp.
       WriteBytes(s.folders.journal,
                  "qorvanta release journal\nqorvanta install, process 1, time 1 s since 1970\noperation: install\n"
                  "in use: .previous\nend\n");
       UserFolder(s.folders.dropped);
     },
     "DBI.journal"},
    {"a journal of this form whose token no stamp holds, and a user's DBI.old",
     [](const Scene& s) {
       // The token is freshly made and no stamp holds it, so the journal cannot be matched to a
       // staging folder.
       WriteBytes(s.folders.journal, JournalText(SwapOperation::Install, NewSwapToken()));
       UserFolder(s.folders.dropped);
     },
     "DBI.journal"},
    {"a journal without the token",
     [](const Scene& s) {
       // A header of the current form with no token line.
       WriteBytes(s.folders.journal,
                  "qorvanta folder journal 2\nqorvanta install, process 1, time 1 s since 1970\noperation: install\n"
                  "end\n");
       UserFolder(s.folders.dropped);
     },
     "DBI.journal"},
    {"a journal whose token is in a stamp copied into a user's DBI.new",
     [](const Scene& s) {
       // Changes only the first character of the token: "0…" becomes "1…" and any other first
       // character becomes "0". The journal's token therefore never equals the one written into
       // the stamp.
       const std::string token = NewSwapToken();
       const std::string other = (token[0] == '0' ? "1" : "0") + token.substr(1);
       WriteBytes(s.folders.journal, JournalText(SwapOperation::Replace, other));
       UserFolder(s.folders.staging);
       WriteBytes(s.folders.staging / kStagingStampName, StampText("install-db", token));
     },
     "DBI.journal"},
    {"a copied stamp in a user's DBI.new",
     [](const Scene& s) {
       // The stamp is the program's own kind, but no journal goes with it, so DBI.new cannot be
       // shown to be the program's.
       UserFolder(s.folders.staging);
       WriteBytes(s.folders.staging / kStagingStampName, StampText("install-db", NewSwapToken()));
     },
     "DBI.new"},
    {"an empty stamp in a user's DBI.new",
     [](const Scene& s) {
       // An empty stamp holds neither a kind nor a token.
       UserFolder(s.folders.staging);
       WriteBytes(s.folders.staging / kStagingStampName, "");
     },
     "DBI.new"},
    {"a user's DBI.new and DBI.old with files",
     [](const Scene& s) {
       // With both folders present, DBI.new is the name expected in the refusal.
       UserFolder(s.folders.staging);
       UserFolder(s.folders.dropped);
     },
     "DBI.new"},
    {"a huge journal",
     [](const Scene& s) {
       // 1 << 20 makes 1048576 bytes after the header.
       WriteBytes(s.folders.journal, "qorvanta folder journal 2\n" + std::string(1 << 20, 'x'));
       UserFolder(s.folders.dropped);
     },
     "DBI.journal"},
    {"a journal naming a path as the release in use, with no DBI",
     [](const Scene& s) {
       // With DBI gone, a reader might take the in-use path, which ends at outside/elsewhere where
       // the Scene placed a release.
       fs::remove_all(s.dbi);
       WriteBytes(s.folders.journal,
                  "qorvanta release journal\nqorvanta install, process 1, time 1 s since 1970\noperation: install\n"
                  "in use: .previous/../../../outside/elsewhere\nend\n");
       UserFolder(s.folders.staging);
       // The stamp has a kind but no token.
       WriteBytes(s.folders.staging / kStagingStampName, "qorvanta install-db");
     },
     "DBI.journal"},
    {"a journal that is a link to a user's file",
     [](const Scene& s) { fs::create_symlink(s.outside / "notes.txt", s.folders.journal); }, "DBI.journal"},
    {"a file of the user's named like the lock", [](const Scene& s) { WriteBytes(s.folders.lock, "my lock notes"); },
     "DBI.lock"},
};

// Turns the optional error into zero or one message, the same form as the notes
// MendInterruptedRelease gives back.
std::vector<std::string> Refusals(const ReleaseOutcome& outcome) {
  return outcome.error ? std::vector<std::string>{*outcome.error} : std::vector<std::string>{};
}

class HostileJournalTest : public ::testing::TestWithParam<Case> {};

TEST_P(HostileJournalTest, ReadersChangeNothing) {
  const Case& c = GetParam();
  const Scene s;
  c.plant(s);
  const auto planted = TreeOf(s.root.Path());
  // Any of the three known folders is accepted. What the test rejects is a folder the planted
  // files name, such as outside/elsewhere.
  const DataFolderChoice chosen = ChooseDataFolder({s.dbi, s.bundled, {}});
  EXPECT_TRUE(chosen.folder == s.dbi || chosen.folder == s.bundled || chosen.folder == s.folders.previous)
      << chosen.folder;
  // When DBI is passed as the second argument, it is the folder chosen.
  EXPECT_EQ(ChooseDataFolder({s.dbi, s.bundled, {}}, s.dbi).folder, s.dbi);
  EXPECT_EQ(ReleaseToRead(s.dbi).folder, s.dbi);
  Release release;
  (void)ReadRelease(s.dbi, release);
  // The 64 bytes read and the result are not checked. Only the tree comparison at the end matters.
  std::string bytes(64, '\0');
  std::size_t read = 0;
  (void)ReadFilePrefix(s.dbi / kDrugFileName, bytes.data(), bytes.size(), read);
  EXPECT_EQ(LoadSettings(s.settings).Get(kSkinSlot), "Blue");
  EXPECT_FALSE(LoadRecentDrugs(s.recent).problem);
  // Every reader above has run by now, so a file any of them wrote, removed or renamed shows up
  // here.
  EXPECT_EQ(TreeOf(s.root.Path()), planted);
}

TEST_P(HostileJournalTest, WritersRefuseOrLeaveTheUsersFilesAlone) {
  const Case& c = GetParam();
  struct Writer {
    const char* what;
    // Each writer gives back the messages it refused with, and an empty list means the work was
    // done.
    std::vector<std::string> (*run)(const Scene&);  // what it refused with; empty: done
  };
  const Writer folderWriters[] = {
      {"install", [](const Scene& s) { return Refusals(InstallRelease(SmallRelease("B"), s.dbi)); }},
      {"rollback", [](const Scene& s) { return Refusals(RollBackRelease(s.dbi)); }},
      {"import",
       [](const Scene& s) {
         // An import is an install that drops the release it replaces.
         return Refusals(InstallRelease(SmallRelease("B"), s.dbi, RealFileSystem(), ReplacedRelease::Dropped));
       }},
      {"the start", [](const Scene& s) { return MendInterruptedRelease(s.dbi).notes; }},
  };
  // A fresh Scene for each writer keeps one writer's changes out of the next writer's start.
  for (const Writer& writer : folderWriters) {
    SCOPED_TRACE(writer.what);
    const Scene s;
    c.plant(s);
    const auto planted = TreeOf(s.root.Path());
    const std::vector<std::string> refusal = writer.run(s);
    auto after = TreeOf(s.root.Path());
    // A lock file the writer creates is left out of the comparison, unless the case planted a
    // user's file at that path, which must then stay as it was.
    if (!planted.contains(s.folders.lock.string())) after.erase(s.folders.lock.string());
    if (c.named) {
      ASSERT_FALSE(refusal.empty());
      // The refusal must name the full path of the thing in the way, followed by ": ", and must
      // also tell the user to move it away.
      EXPECT_NE(refusal[0].find((s.files / c.named).string() + ": "), std::string::npos) << refusal[0];
      EXPECT_NE(refusal[0].find("move it away"), std::string::npos) << refusal[0];
      EXPECT_EQ(after, planted);
    } else {
      // Not in the way: the operation is done, and what was planted stays.
      EXPECT_TRUE(refusal.empty()) << refusal.at(0);
      // The data folder itself is changed by the operation, so only the planted write journals and
      // the files under outside are compared.
      for (const auto& [path, bytes] : planted) {
        if (path.find("qorvanta-write.journal") != std::string::npos || path.starts_with(s.outside.string())) {
          EXPECT_EQ(after[path], bytes) << path;
        }
      }
    }
  }
  // The settings and the recent list are saved beside any of it, and nothing else changes.
  const Scene s;
  c.plant(s);
  auto planted = TreeOf(s.root.Path());
  SettingsStore store;
  store.Set(kSkinSlot, "Green");
  EXPECT_FALSE(SaveSettings(s.settings, store));
  RecentDrugs recent;
  // Adding one entry makes the saved list differ from the empty one the Scene wrote.
  recent.Shown(ProductIdentity{});
  EXPECT_FALSE(SaveRecentDrugs(s.recent, recent));
  auto after = TreeOf(s.root.Path());
  EXPECT_EQ(LoadSettings(s.settings).Get(kSkinSlot), "Green");
  // Both trees drop the two saved files, so any other change made by saving fails the comparison.
  for (auto* tree : {&planted, &after}) {
    tree->erase(s.settings.string());
    tree->erase(s.recent.string());
  }
  EXPECT_EQ(after, planted);
}

// Test names may hold only letters, digits and underscores, so only the letters and digits of what
// are kept, e.g. "a huge journal" becomes "ahugejournal". The cast to unsigned char keeps isalnum
// defined for bytes above 127.
INSTANTIATE_TEST_SUITE_P(Cases, HostileJournalTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                           std::string name;
                           for (const char* p = param.param.what; *p; ++p) {
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           }
                           return name;
                         });

}  // namespace
}  // namespace qv::test
