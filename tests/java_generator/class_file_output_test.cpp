/*
 * Runs _write_class and generate_project against a real temporary folder and judges them by the
 * files, folders and paths that result. The fixture gives each test a fresh base folder holding an
 * output folder and a sibling outside it. Tests put files or links in place, write a small class
 * from plain_class, then compare the listing from tree and the bytes from read_file with what is
 * expected. Comparing a whole listing shows stray files and folders as well as absent ones.
 */
#include "java_generator/class_file_output.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "class_rendering.hpp"
#include "java_generator/golden_program.hpp"
#include "java_generator/java_code_generator.hpp"
#include "oop_transformer/oop_transformer.hpp"

namespace cobridge {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Binary mode keeps the line ends as they are on disk, which the comparisons with
// to_native_line_ends rely on. A file that cannot be opened gives an empty string, not an error.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_raw(const fs::path& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

// Every entry below `root` (links not followed), as sorted relative paths.
Strings tree(const fs::path& root) {
  Strings out;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    out.push_back(entry.path().lexically_relative(root).generic_string());
  }
  // Directory iteration has no set order, so the list is sorted to be comparable.
  std::sort(out.begin(), out.end());
  return out;
}

class ClassFileOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so the pattern must be a modifiable string.
    std::string pattern = (fs::temp_directory_path() / "cobridge-output-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    // The system's temporary folder may itself be reached through a link. The tests expect
    // resolved paths back, so the base is resolved before anything is derived from it.
    base_ = fs::canonical(pattern);
    out_ = base_ / "out";
    outside_ = base_ / "outside";
    fs::create_directories(out_);
    fs::create_directories(outside_);
  }
  void TearDown() override { fs::remove_all(base_); }

  static JavaClass plain_class(std::string package, std::string name) {
    JavaClass cls;
    cls.name = std::move(name);
    cls.package_name = std::move(package);
    return cls;
  }

  fs::path base_, out_, outside_;
};

TEST_F(ClassFileOutput, ProjectLaysClassesOutByPackage) {
  const CobolProgram program = golden::payroll_program();
  const JavaProject project = OopTransformer().transform(program);
  const fs::path folder = out_ / "hr";  // not there yet: created on the way
  JavaCodeGenerator().generate_project(project, folder);

  EXPECT_EQ(tree(folder), (Strings{
                              "com",
                              "com/migrated",
                              "com/migrated/PayrollCalc.java",
                              "com/migrated/enums",
                              "com/migrated/enums/WsStatusType.java",
                              "com/migrated/io",
                              "com/migrated/io/CustomerFileHandler.java",
                              "com/migrated/io/MasterFileHandler.java",
                              "com/migrated/model",
                              "com/migrated/model/WsRec.java",
                              "com/migrated/service",
                              "com/migrated/service/CustService.java",
                          }));
  const fs::path golden = fs::path(COBRIDGE_SOURCE_DIR) / "tests/java_generator/golden";
  EXPECT_EQ(read_file(folder / "com/migrated/PayrollCalc.java"),
            to_native_line_ends(read_file(golden / "PayrollCalc.java")));
  EXPECT_EQ(read_file(folder / "com/migrated/model/WsRec.java"), to_native_line_ends(read_file(golden / "WsRec.java")));
}

TEST_F(ClassFileOutput, EmptyPackageWritesIntoTheOutputFolderAsUtf8) {
  JavaClass cls = plain_class("", "Grüße");
  cls.comment = "Ünïcödé ✓";
  const fs::path written = _write_class(cls, out_, {});
  EXPECT_EQ(written, out_ / "Grüße.java");
  const std::string text = read_file(written);
  EXPECT_EQ(text, to_native_line_ends(JavaCodeGenerator().generate_class(cls)));
  EXPECT_EQ(text.substr(0, 3), "/**");  // no byte-order mark
  // The text ends at the closing brace, with no line end after it.
  EXPECT_EQ(text.back(), '}');
}

TEST_F(ClassFileOutput, ReplacesAnExistingFileCompletely) {
  fs::create_directories(out_ / "p");
  // This is longer than the new class text, so a write that did not truncate would leave a tail of
  // x characters.
  write_raw(out_ / "p/X.java", std::string(10000, 'x'));
  const JavaClass cls = plain_class("p", "X");
  _write_class(cls, out_, {});
  EXPECT_EQ(read_file(out_ / "p/X.java"), to_native_line_ends(JavaCodeGenerator().generate_class(cls)));
  EXPECT_EQ(tree(out_), (Strings{"p", "p/X.java"}));
}

TEST_F(ClassFileOutput, AFailedWriteLeavesNoTemporaryBehind) {
  // A folder in the file's place cannot be replaced by a file.
  fs::create_directories(out_ / "X.java/keep");
  EXPECT_THROW(_write_class(plain_class("", "X"), out_, {}), std::runtime_error);
  EXPECT_EQ(tree(out_), (Strings{"X.java", "X.java/keep"}));
}

TEST_F(ClassFileOutput, NamesAndLinksMayNotLeadOutOfTheOutputFolder) {
  // Packages are split at dots. A dot in the temporary path would cut the absolute path that one
  // case uses as a package step, and that case would then test something else.
  ASSERT_EQ(outside_.string().find('.'), std::string::npos);
  fs::create_directories(out_ / "safe");
  fs::create_directory_symlink(outside_, out_ / "escape");
  // A relative link counts from the folder that holds it: two steps up from out/safe is the base,
  // so this one leads to outside.
  fs::create_directory_symlink("../../outside", out_ / "safe" / "up");
  fs::create_symlink(outside_ / "victim.java", out_ / "Victim.java");
  write_raw(outside_ / "victim.java", "original");

  // The message is only a part of the expected error text. The explicit length of 5 keeps the
  // characters after the NUL, where a plain literal would end. In package com, the name ../../Evil
  // climbs from out/com past out and lands in the base folder.
  const struct {
    std::string package;
    std::string name;
    std::string message;
  } cases[] = {
      {"", "../Evil", "outside the output folder"},
      {"com", "../../Evil", "outside the output folder"},
      {"", (outside_ / "Evil").string(), "outside the output folder"},
      {"com." + outside_.string(), "Evil", "outside the output folder"},
      {"", std::string("Ev\0il", 5), "NUL character: Ev?il"},
      {std::string("com\0x", 5), "Evil", "NUL character"},
      {"escape.deeper", "Evil", "outside the output folder"},
      {"safe.up", "Evil", "outside the output folder"},
      {"", "Victim", "outside the output folder"},
  };
  for (const auto& c : cases) {
    try {
      _write_class(plain_class(c.package, c.name), out_, {});
      ADD_FAILURE() << "written: " << c.name;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(tree(outside_), Strings{"victim.java"});
  // A write through the Victim link would change this content without changing the listing above.
  EXPECT_EQ(read_file(outside_ / "victim.java"), "original");
  // The names are checked before anything is created: no folder of a refused class is left behind.
  EXPECT_EQ(tree(base_), (Strings{"out", "out/Victim.java", "out/escape", "out/safe", "out/safe/up", "outside",
                                  "outside/victim.java"}));
}

TEST_F(ClassFileOutput, StepsAndLinksThatStayInsideAreFollowed) {
  fs::create_directories(out_ / "real");
  fs::create_directory_symlink(out_ / "real", out_ / "alias");
  const fs::path linked_root = base_ / "linked-out";
  fs::create_directory_symlink(out_, linked_root);

  // The returned path is the resolved one: alias is a link to real, so alias.pkg gives real/pkg.
  EXPECT_EQ(_write_class(plain_class("alias.pkg", "A"), out_, {}), out_ / "real/pkg/A.java");
  EXPECT_EQ(_write_class(plain_class("com", "../B"), out_, {}), out_ / "B.java");
  EXPECT_EQ(_write_class(plain_class("", "C"), linked_root, {}), out_ / "C.java");
  // "com" and a step back are no folder to make.
  EXPECT_EQ(tree(out_), (Strings{"B.java", "C.java", "alias", "real", "real/pkg", "real/pkg/A.java"}));
}

}  // namespace
}  // namespace cobridge
