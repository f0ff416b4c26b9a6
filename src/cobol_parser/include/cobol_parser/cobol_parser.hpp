// CobolParser turns a COBOL source into its CobolPrograms. It is a line-oriented
// recogniser, not a grammar: what no test matches is skipped, and malformed COBOL
// never fails. Only reading and decoding a file can fail (std::runtime_error).
//
// The parser reads and normalises the source, expands COPY members when it has
// folders for them, and runs its steps (normalisation.hpp, division_scanner.hpp,
// data_division.hpp, procedure_division.hpp) over the logical lines. It keeps
// nothing of one parse for the next except the report of the last expansion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cobol_parser/copybook_expander.hpp"
#include "cobol_parser/program_model.hpp"
#include "cobol_parser/source_format.hpp"

namespace cobridge {

class CobolParser {
 public:
  explicit CobolParser(std::string encoding = "utf-8");

  // Folders searched for COPY members. With none (the default) COPY statements
  // stay in the text as written; with some they are expanded after normalisation.
  void set_copybook_dirs(std::vector<std::filesystem::path> dirs) { copybook_dirs_ = std::move(dirs); }
  // How source lines are laid out (AUTO by default: each source's own way).
  void set_source_format(SourceFormat format) { source_format_ = format; }
  // The members expanded, missing and cut off as cycles by the last parse.
  const CopybookReport& copybook_report() const { return copybook_report_; }

  CobolProgram parse_file(const std::string& path);
  // The same for a file whose text the caller has already read and decoded with
  // this parser's encoding (read_source_text), so that the text can serve the
  // caller too. The text is dropped as soon as it is normalised.
  CobolProgram parse_file(const std::string& path, std::string decoded_text);
  // Every program of the file in source order: programs one after the other and
  // nested ones each on their own, a class with its methods as one. parse_file
  // gives the first of them.
  std::vector<CobolProgram> parse_file_programs(const std::string& path, std::string decoded_text);
  CobolProgram parse_string(std::string_view source);

 private:
  // `origins` (the source line of each logical line) comes back as the origins
  // of the expanded lines.
  std::vector<std::string> expand_copy_members(std::vector<std::string> logical_lines,
                                               const std::filesystem::path& program_file,
                                               std::vector<std::uint32_t>& origins);

  std::string encoding_;
  std::vector<std::filesystem::path> copybook_dirs_;
  SourceFormat source_format_ = SourceFormat::AUTO;
  CopybookReport copybook_report_;
};

}  // namespace cobridge
