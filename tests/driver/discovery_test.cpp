/*
 * Checks how source files are picked: a comma-separated text is split into suffixes, names are
 * tested against them, and discover_sources applies them to a folder tree. The first two tests
 * need only strings. The discovery tests build real trees with links and a locked folder. The
 * expected order is worked out from the file system's own listing, because that order differs
 * between systems.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_test_support.hpp"
#include "driver/source_discovery.hpp"

namespace cobridge {
namespace {

using testing::TempTree;
using Pieces = std::vector<std::string>;
namespace fs = std::filesystem;

TEST(Extensions, SplitAndWrittenAsABracketedList) {
  struct Case {
    const char* value;
    Pieces pieces;
    const char* written;
  };
  // Splitting trims blanks around a piece, including tabs and the wide space U+3000, but keeps
  // empty pieces: ".cbl," gives two and "" gives one. In the written form a quote or backslash
  // inside a piece gets a backslash in front.
  const Case cases[] = {
      {".cbl,.cob,.cobol,.CBL,.COB",
       {".cbl", ".cob", ".cobol", ".CBL", ".COB"},
       "['.cbl', '.cob', '.cobol', '.CBL', '.COB']"},
      {" .cbl ,\u3000.cob\t", {".cbl", ".cob"}, "['.cbl', '.cob']"},
      {".cbl,", {".cbl", ""}, "['.cbl', '']"},
      {"", {""}, "['']"},
      {"it's,a\\b", {"it's", "a\\b"}, "['it\\'s', 'a\\\\b']"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(split_extensions(c.value), c.pieces) << c.value;
    EXPECT_EQ(format_extension_list(c.pieces), c.written) << c.value;
  }
}

TEST(Extensions, SuffixTestIsPlainAndCaseSensitive) {
  const Pieces defaults = split_extensions(".cbl,.cob,.cobol,.CBL,.COB");
  struct Case {
    const char* name;
    Pieces pieces;
    bool selected;
  };
  // A piece is compared with the end of the name as it stands, so "cbl" without a dot matches
  // PAYcbl. An empty piece matches every name, while an empty list matches none.
  const Case cases[] = {
      {"PAY.cbl", defaults, true},      {"PAY.COB", defaults, true}, {"PAY.Cbl", defaults, false},
      {"PAY.cbl.bak", defaults, false}, {"PAYcbl", {"cbl"}, true},   {"notes.txt", {".cbl", ""}, true},
      {"notes.txt", {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(has_selected_suffix(c.name, c.pieces), c.selected) << c.name;
}

// The names below `folder`, in the order the file system lists them.
std::vector<std::string> listing(const fs::path& folder) {
  std::vector<std::string> names;
  // The names are deliberately left unsorted, since the walk below has to reproduce this very
  // order.
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

TEST(Discovery, TopDownInListingOrderWithoutFollowingFolderLinks) {
  TempTree tree;
  for (const char* name : {"in/b/Z.cbl", "in/a/Y.cbl", "in/a/deep/X.cbl", "in/c/W.cbl", "in/M.cbl", "in/N.cbl",
                           "in/a/skip.txt", "elsewhere/L.cbl"}) {
    tree.write(name, "x");
  }
  fs::create_directory_symlink(tree.path("elsewhere"), tree.path("in/link"));
  fs::create_symlink(tree.path("nowhere"), tree.path("in/c/dangling.cbl"));
  fs::create_symlink(tree.path("elsewhere/L.cbl"), tree.path("in/b/K.cbl"));

  // The expected order is built from the file system's own listing: files of a
  // folder first, then each sub-folder completely, in listing order.
  std::vector<std::string> expected;
  // A stack of folders still to visit, relative to "in"; the empty string stands for "in" itself.
  std::vector<std::string> pending{""};
  while (!pending.empty()) {
    std::string rel = pending.back();
    pending.pop_back();
    std::vector<std::string> subs;
    for (const std::string& name : listing(tree.path("in") / rel)) {
      fs::path full = tree.path("in") / rel / name;
      std::string rel_name = rel.empty() ? name : rel + "/" + name;
      // is_directory follows links, so linked folders have to be dropped before the next test
      // would take them for real ones. A dangling link is no directory and is treated as a file
      // below.
      if (fs::is_symlink(full) && fs::is_directory(full)) continue;
      if (fs::is_directory(full)) {
        subs.push_back(rel_name);
      } else if (name.ends_with(".cbl")) {
        expected.push_back(rel_name);
      }
    }
    // Pushed in reverse so that the first sub-folder is popped first. With a and b listed in that
    // order, a and everything under it, such as a/deep, is finished before b is opened.
    pending.insert(pending.end(), subs.rbegin(), subs.rend());
  }

  std::vector<SourceFile> found = discover_sources(tree.path("in"), {".cbl"});
  std::vector<std::string> got;
  for (const SourceFile& file : found) {
    EXPECT_EQ(file.path, tree.path("in") / file.relative_folder / file.path.filename());
    got.push_back(display_name(file));
  }
  EXPECT_EQ(got, expected);
  // Sanity of the walk above: the link to a folder contributes nothing, links to
  // files (dangling ones too) are files.
  EXPECT_EQ(std::count(got.begin(), got.end(), "link/L.cbl"), 0);
  EXPECT_EQ(std::count(got.begin(), got.end(), "c/dangling.cbl"), 1);
  EXPECT_EQ(std::count(got.begin(), got.end(), "b/K.cbl"), 1);
  // M, N, Y, X, Z and W plus the two file links K and dangling make 8; skip.txt and the file
  // behind the folder link are left out.
  EXPECT_EQ(got.size(), 8u);
  EXPECT_TRUE(got[0] == "M.cbl" || got[0] == "N.cbl");
  EXPECT_EQ(found[0].relative_folder, fs::path());
}

TEST(Discovery, MissingAndUnreadableFoldersAreSkipped) {
  TempTree tree;
  // The empty suffix would accept any file, so the empty result is due to the absent folder and
  // not to the filter.
  EXPECT_TRUE(discover_sources(tree.path("absent"), {""}).empty());
  tree.write("in/A.cbl", "x");
  tree.write("in/locked/B.cbl", "x");
  fs::permissions(tree.path("in/locked"), fs::perms::none);
  // Some users, such as root, can read the folder despite the removed permissions, and the test
  // would then prove nothing.
  if (access(tree.path("in/locked").c_str(), R_OK) == 0) {
    fs::permissions(tree.path("in/locked"), fs::perms::owner_all);
    GTEST_SKIP() << "permissions do not restrict this user";
  }
  std::vector<SourceFile> found = discover_sources(tree.path("in"), {".cbl"});
  // Permissions are restored before the assertion, which may leave the test early and would
  // otherwise leave the folder locked.
  fs::permissions(tree.path("in/locked"), fs::perms::owner_all);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(display_name(found[0]), "A.cbl");
}

}  // namespace
}  // namespace cobridge
