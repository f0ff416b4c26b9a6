// Workers put class files in place in whatever order they finish; the files must
// end up as if every program had been committed in discovery order.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_test_support.hpp"
#include "app/ordered_commits.hpp"

namespace cobridge {
namespace {

using testing::read_text;
using testing::TempTree;
namespace fs = std::filesystem;

StagedClassFiles staged(const fs::path& target, const std::string& text) {
  StagedClassFiles files;
  files.files.push_back(stage_file(target, text));
  return files;
}

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

TEST(OrderedCommits, TheLaterProgramWinsWhicheverCommitsFirst) {
  TempTree tree;
  const fs::path target = tree.path("Main.java");
  OrderedCommits commits;
  StagedClassFiles later = staged(target, "class Later {}");
  StagedClassFiles earlier = staged(target, "class Earlier {}");
  StagedClassFiles first = staged(target, "class First {}");

  std::vector<fs::path> written_first, written_later, written_earlier;
  commits.commit(0, first, &written_first);
  EXPECT_EQ(read_text(target), "class First {}");
  commits.commit(5, later, &written_later);
  commits.commit(3, earlier, &written_earlier);

  EXPECT_EQ(read_text(target), "class Later {}");
  // The earlier program still wrote its file, as far as its outcome goes.
  EXPECT_EQ(written_earlier, std::vector<fs::path>{target});
  EXPECT_EQ(names_in(tree.path()), std::vector<std::string>{"Main.java"});  // no temporary left

  // Once every program before it is done, a program's paths are forgotten: a
  // program after it commits as usual.
  commits.release(0, written_first);
  commits.release(3, written_earlier);
  commits.release(5, written_later);
  StagedClassFiles next = staged(target, "class Next {}");
  commits.commit(6, next, nullptr);
  EXPECT_EQ(read_text(target), "class Next {}");
}

TEST(OrderedCommits, AStagingFailureIsRaisedAfterTheFilesBeforeIt) {
  TempTree tree;
  OrderedCommits commits;
  StagedClassFiles files = staged(tree.path("A.java"), "class A {}");
  files.failure = std::make_exception_ptr(std::runtime_error("Cannot write B.java"));
  std::vector<fs::path> written;
  EXPECT_THROW(commits.commit(0, files, &written), std::runtime_error);
  EXPECT_EQ(written, std::vector<fs::path>{tree.path("A.java")});
  EXPECT_EQ(read_text(tree.path("A.java")), "class A {}");
}

}  // namespace
}  // namespace cobridge
