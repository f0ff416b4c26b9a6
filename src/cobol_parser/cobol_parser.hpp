// CobolParser turns one COBOL source into a CobolProgram. It is a line-oriented
// recogniser, not a grammar: what no test matches is skipped, and malformed COBOL
// never fails. Only reading and decoding a file can fail (std::runtime_error).
//
// The steps are public so that tests can drive each one on its own.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cobol_parser/copybook_expander.hpp"
#include "cobol_parser/program_model.hpp"
#include "cobol_parser/source_reader.hpp"

namespace cobridge {

// One joined entry of a DATA DIVISION section: a data description entry, or the
// text of an embedded EXEC ... END-EXEC block.
struct DataEntry {
  std::string text;
  bool is_block = false;
};

class CobolParser {
 public:
  explicit CobolParser(std::string encoding = "utf-8");

  const std::string& encoding() const { return encoding_; }

  // Folders searched for COPY members. With none (the default) COPY statements
  // stay in the text as written; with some they are expanded after normalisation.
  void set_copybook_dirs(std::vector<std::filesystem::path> dirs) { copybook_dirs_ = std::move(dirs); }
  const std::vector<std::filesystem::path>& copybook_dirs() const { return copybook_dirs_; }
  // The members expanded, missing and cut off as cycles by the last parse.
  const CopybookReport& copybook_report() const { return copybook_report_; }

  CobolProgram parse_file(const std::string& path);
  CobolProgram parse_string(std::string_view source);

  // Source normalisation and division scanner.
  std::vector<std::string> _preprocess(const std::vector<std::string>& raw_lines) const;
  // The same logical lines straight from the text, split at `breaks` as
  // split_lines does, without a copy of each raw line.
  std::vector<std::string> _preprocess_text(std::string_view text, LineBreaks breaks) const;
  std::vector<std::string> _expand_copybooks(std::vector<std::string> logical_lines);
  void _parse_program(const std::vector<std::string>& lines, CobolProgram& program);
  void _parse_identification(std::string_view line, CobolProgram& program) const;
  std::size_t _parse_environment(const std::vector<std::string>& lines, std::size_t start,
                                 CobolProgram& program) const;

  // Data division.
  std::pair<std::vector<DataEntry>, std::size_t> _join_data_statements(const std::vector<std::string>& lines,
                                                                         std::size_t start) const;
  std::size_t _parse_file_section(const std::vector<std::string>& lines, std::size_t start, CobolProgram& program);
  std::size_t _parse_data_section(const std::vector<std::string>& lines, std::size_t start,
                                  std::vector<DataItem>& target);
  void _parse_data_statement(std::string_view entry, std::vector<DataItem>& target) const;
  void _place_data_item(DataItem item, std::vector<DataItem>& target) const;
  DataItem* _find_parent(std::vector<DataItem>& target, int level) const;
  DataItem* _find_parent_recursive(DataItem& item, int level) const;

  // Procedure division: tokenize_procedure and build_procedure over lines[start..].
  void _parse_procedure_division(const std::vector<std::string>& lines, std::size_t start, CobolProgram& program);
  std::optional<Statement> _classify_statement(std::string_view segment) const;

 private:
  std::string encoding_;
  std::vector<std::filesystem::path> copybook_dirs_;
  CopybookReport copybook_report_;
  // The program being filled by the current parse; lets the section parsers
  // raise program-wide flags. Set at the start of each parse and cleared at its
  // end, so that it never outlives the program.
  CobolProgram* _current_program = nullptr;
  // The current parse's files by case-folded SELECT name (the first file of each
  // name), so that an FD finds its file without scanning every file. Files are
  // only ever appended during a parse, so the index grows with them.
  struct FileIndex {
    std::size_t indexed = 0;  // files [0, indexed) are in by_name
    std::unordered_map<std::string, std::size_t> by_name;
  };
  FileIndex _file_index;
};

// Reads a whole file and decodes it with the named encoding; undecodable bytes
// become U+FFFD and a byte-order mark is kept. Throws std::runtime_error naming
// the path (or the encoding) when the file cannot be read or the encoding is unknown.
std::string read_source_text(const std::string& path, const std::string& encoding);
// Splits at LF, CR LF and lone CR; the pieces carry no line ends.
std::vector<std::string> split_source_lines(std::string_view text);

}  // namespace cobridge
