// Private to the parser: the DATA DIVISION steps. They join the logical lines of
// a section into entries, read each entry into an item, and build the item trees
// by level number.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cobol_parser/program_model.hpp"
#include "parse_context.hpp"

namespace cobridge {

// One joined entry of a section: a data description entry, or the text of an
// embedded EXEC ... END-EXEC block.
struct DataEntry {
  std::string text;
  bool is_block = false;
  std::size_t first_line = 0;  // the index of the line it begins on
};

// The entries from `start` on, and the index of the line that stopped the joiner
// (a section or division header, an FD line, or the end).
std::pair<std::vector<DataEntry>, std::size_t> _join_data_statements(const std::vector<std::string>& lines,
                                                                     std::size_t start);
// Reads the FD entries from `start` on into `program`'s files; returns the index
// of the line that stopped it.
std::size_t _parse_file_section(const std::vector<std::string>& lines, std::size_t start, CobolProgram& program,
                                ParseContext& context);
// Reads the entries from `start` on into `target`; EXEC SQL blocks go to the
// context's program. Returns the index of the line that stopped it.
std::size_t _parse_data_section(const std::vector<std::string>& lines, std::size_t start, std::vector<DataItem>& target,
                                ParseContext& context);
// Adds the item of one entry, if it has one, to `target` or to a tree in it.
void _parse_data_statement(std::string_view entry, std::vector<DataItem>& target);
// Puts an item read from an entry into the trees of `target` by its level.
void _place_data_item(DataItem item, std::vector<DataItem>& target);
// The item a new item of `level` belongs under; null when it is top-level.
DataItem* _find_parent(std::vector<DataItem>& target, int level);
// The parent found within `item`'s subtree, its children searched before itself.
DataItem* _find_parent_recursive(DataItem& item, int level);

}  // namespace cobridge
