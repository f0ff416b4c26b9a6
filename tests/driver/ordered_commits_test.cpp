// Workers put class files in place in whatever order they finish; the files must
// end up as if every program had been written in discovery order.
#include <sys/stat.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_test_support.hpp"
#include "driver/ordered_commits.hpp"

namespace cobridge {
namespace {

using testing::read_text;
using testing::TempTree;
namespace fs = std::filesystem;

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

TEST(OrderedCommits, TheLaterProgramWinsWhicheverWritesFirst) {
  TempTree tree;
  const ClassTarget target{tree.path("Main.java"), false};
  OrderedCommits commits;
  commits.place(0, target, "class First {}");
  EXPECT_EQ(read_text(target.path), "class First {}");
  commits.place(5, target, "class Later {}");
  commits.place(3, target, "class Earlier {}");
  EXPECT_EQ(read_text(target.path), "class Later {}");
  EXPECT_EQ(names_in(tree.path()), std::vector<std::string>{"Main.java"});  // no temporary left

  // Once every program before it is done, a program's paths are forgotten: a
  // program after it writes as usual.
  for (std::size_t index : {0, 3, 5}) commits.release(index, {target.path});
  commits.place(6, target, "class Next {}");
  EXPECT_EQ(read_text(target.path), "class Next {}");
}

// A re-run leaves files that would not change alone, times included, and replaces
// the others whole.
TEST(OrderedCommits, UnchangedFilesAreLeftAlone) {
  TempTree tree;
  const fs::path same = tree.write("Same.java", "class Same {}");
  const fs::path other = tree.write("Other.java", "class Other {}");
  const fs::path longer = tree.write("Longer.java", "class L {}");
  const auto old_time = fs::last_write_time(same) - std::chrono::hours(1);
  for (const fs::path& file : {same, other, longer}) fs::last_write_time(file, old_time);

  OrderedCommits commits;
  commits.place(0, {same, true}, "class Same {}");
  commits.place(0, {other, true}, "class Othe2 {}");
  commits.place(0, {longer, true}, "class L {} ");
  EXPECT_EQ(fs::last_write_time(same), old_time);
  EXPECT_EQ(read_text(other), "class Othe2 {}");
  EXPECT_NE(fs::last_write_time(other), old_time);
  EXPECT_EQ(read_text(longer), "class L {} ");
}

}  // namespace
}  // namespace cobridge
