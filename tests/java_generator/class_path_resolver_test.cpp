// One resolver for the classes of a program gives the same paths and refusals as
// resolving every class on its own, in any order of packages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "java_generator/class_file_output.hpp"

namespace cobridge {
namespace {

namespace fs = std::filesystem;

// The path, or "refused: " and the message.
template <typename Resolve>
std::string outcome(Resolve&& resolve) {
  try {
    return resolve().string();
  } catch (const std::runtime_error& e) {
    return std::string("refused: ") + e.what();
  }
}

TEST(ClassPathResolver, KeepsWhatItResolvedAndNothingItRefused) {
  std::string pattern = (fs::temp_directory_path() / "cobridge-resolver-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path base = fs::canonical(pattern);
  fs::create_directories(base / "outside");
  fs::create_directories(base / "one/real");
  fs::create_directory_symlink(base / "one/real", base / "one/alias");
  fs::create_directory_symlink(base / "outside", base / "one/escape");

  const std::vector<std::pair<std::string, std::string>> classes = {
      {"com.migrated", "Main"},
      {"com.migrated.model", "Rec"},
      {"com.migrated", "Other"},
      {"escape", "Evil"},
      {"escape", "Evil2"},
      {"alias.pkg", "A"},
      {"com..migrated", "Main"},
      {"", "Top"},
      {"com.migrated", "../Up"},
      {"com.migrated", "Main"},
      {"..", "Out"},
      {"com.migrated.model", "Rec2"},
  };
  // "one" is resolved class by class, "two" (a copy of the same tree) through one resolver.
  fs::copy(base / "one", base / "two", fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  fs::remove(base / "two/alias");
  fs::create_directory_symlink(base / "two/real", base / "two/alias");

  ClassPathResolver resolver(base / "two");
  for (const auto& entry : classes) {
    const auto& [package, name] = entry;
    std::string alone = outcome([&] { return contained_class_path(base / "one", entry.first, entry.second); });
    const std::string shared = outcome([&] { return resolver.class_path(entry.first, entry.second); });
    // The two trees differ only in their folder name.
    for (std::size_t at; (at = alone.find(base.string() + "/one")) != std::string::npos;) {
      alone.replace(at, base.string().size() + 4, base.string() + "/two");
    }
    EXPECT_EQ(shared, alone) << package << " / " << name;
  }
  EXPECT_TRUE(fs::is_directory(base / "two/com/migrated/model"));
  EXPECT_TRUE(fs::is_empty(base / "outside"));
  fs::remove_all(base);
}

// A run lists each folder once: a class file that was a link when listed is
// followed (and refused when it leads outside), and one absent then needs no
// comparison with what is there.
TEST(ClassPathResolver, SharedListingsTellLinksAndAbsentFiles) {
  std::string pattern = (fs::temp_directory_path() / "cobridge-entries-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path base = fs::canonical(pattern);
  fs::create_directories(base / "out/p");
  fs::create_directories(base / "elsewhere");
  std::ofstream(base / "out/p/Old.java") << "class Old {}";
  std::ofstream(base / "out/p/Real.java") << "class Real {}";
  std::ofstream(base / "elsewhere/X.java") << "class X {}";
  fs::create_symlink(base / "out/p/Real.java", base / "out/p/Inside.java");
  fs::create_symlink(base / "elsewhere/X.java", base / "out/p/Outside.java");

  OutputFolders folders(base / "out");
  ClassPathResolver first(base / "out", &folders);
  EXPECT_TRUE(first.resolve("p", "Old").may_exist);
  EXPECT_FALSE(first.resolve("p", "New").may_exist);
  EXPECT_EQ(first.resolve("p", "Inside").path, base / "out/p/Real.java");
  EXPECT_THROW(first.resolve("p", "Outside"), std::runtime_error);

  // A second program of the run shares the listing made before "New" was written.
  std::ofstream(base / "out/p/New.java") << "class New {}";
  ClassPathResolver second(base / "out", &folders);
  EXPECT_FALSE(second.resolve("p", "New").may_exist);
  EXPECT_TRUE(ClassPathResolver(base / "out").resolve("p", "New").may_exist);
  fs::remove_all(base);
}

}  // namespace
}  // namespace cobridge
