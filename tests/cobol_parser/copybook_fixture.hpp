// A temporary copybook folder tree and the expansion of COPY statements from
// it, for the copybook tests.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cobol_parser/copybook_expander.hpp"
#include "normalisation.hpp"

namespace cobridge::testing {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Fixed-format source text: each line indented into the code area.
inline std::string fixed(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += "       " + line + "\n";
  return text;
}

class CopybookTest : public ::testing::Test {
 protected:
  CopybookTest() {
    std::string pattern = (fs::temp_directory_path() / "cobridge-copy-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    dirs_ = {root_ / "lib"};
    fs::create_directories(root_ / "lib");
  }
  ~CopybookTest() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  fs::path write(const std::string& relative, const std::string& content) const {
    fs::path file = root_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }
  // A member in the default folder, written in fixed format.
  void member(const std::string& file_name, const Lines& lines) const { write("lib/" + file_name, fixed(lines)); }

  // The program's logical lines after normalisation and expansion, as the parser
  // makes them with the folders and encoding below; the report goes to report_.
  // The plain fixed reading keeps "*>" comments in the text, so that the tests
  // see COPY statements next to them.
  Lines expand(const Lines& program_lines) {
    Lines raw;
    for (const std::string& line : program_lines) raw.push_back("       " + line);
    CopybookExpansion expansion =
        expand_copybooks(_preprocess(raw, SourceFormat::FIXED), dirs_, encoding_, SourceFormat::FIXED);
    report_ = std::move(expansion.report);
    return std::move(expansion.lines);
  }

  fs::path root_;
  std::vector<fs::path> dirs_;
  std::string encoding_ = "utf-8";
  CopybookReport report_;
};

}  // namespace cobridge::testing
