// Rendering a project and writing it later gives the same files as generating it in one go.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "java_generator/golden_program.hpp"
#include "java_generator/java_code_generator.hpp"
#include "oop_transformer/oop_transformer.hpp"

namespace cobridge {
namespace {

namespace fs = std::filesystem;

// Keys are relative, so trees under different roots compare equal. Folders are entered with empty
// text, which makes a missing or extra empty folder show up as a difference.
std::map<std::string, std::string> snapshot(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    if (entry.is_regular_file()) text << in.rdbuf();
    files[entry.path().lexically_relative(root).generic_string()] = text.str();
  }
  return files;
}

class RenderedProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string. The fixture
    // then keeps the canonical path, free of symbolic links.
    std::string pattern = (fs::temp_directory_path() / "cobridge-rendered-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    base_ = fs::canonical(pattern);
  }
  void TearDown() override { fs::remove_all(base_); }
  fs::path base_;
};

TEST_F(RenderedProjectTest, WritingLaterGivesTheSameFilesInTheSameOrder) {
  const CobolProgram program = golden::payroll_program();
  const JavaProject project = OopTransformer().transform(program);
  const JavaCodeGenerator generator;
  generator.generate_project(project, base_ / "direct");

  RenderedProject rendered = generator.render_project(project);
  EXPECT_FALSE(rendered.failure);
  EXPECT_FALSE(fs::exists(base_ / "later"));  // rendering touches nothing
  std::vector<fs::path> written;
  JavaCodeGenerator::write_rendered(rendered, base_ / "later", &written);

  EXPECT_EQ(snapshot(base_ / "direct"), snapshot(base_ / "later"));
  // The snapshots are sorted by name and cannot show order, so the order is checked through the
  // list of written paths and the kinds of the first and last class: main first, services last.
  ASSERT_EQ(written.size(), rendered.classes.size());
  EXPECT_EQ(written.front(), base_ / "later/com/migrated/PayrollCalc.java");
  EXPECT_EQ(rendered.classes.front().kind, ClassKind::MAIN);
  EXPECT_EQ(rendered.classes.back().kind, ClassKind::SERVICE);
}

TEST_F(RenderedProjectTest, ARenderingFailureIsRaisedAfterTheClassesBeforeIt) {
  RenderedProject rendered;
  // Built by hand, so the failure does not depend on a class that is really too long. Package p
  // and class A give the path p/A.java.
  rendered.classes.push_back({ClassKind::MAIN, "p", "A", "class A {}"});
  rendered.failure = std::make_exception_ptr(std::length_error("too long"));
  std::vector<fs::path> written;
  // The list must be filled even though the call throws, so that a caller knows which files
  // already exist.
  EXPECT_THROW(JavaCodeGenerator::write_rendered(rendered, base_, &written), std::length_error);
  EXPECT_EQ(written, std::vector<fs::path>{base_ / "p/A.java"});
  EXPECT_TRUE(fs::exists(base_ / "p/A.java"));
}

}  // namespace
}  // namespace cobridge
