// Recognisers and Java generators for dialect features outside embedded EXEC
// blocks: national pictures, screen sections, Unisys MCP statements, Fujitsu
// FORMAT clauses, NEC ACOS and Bull/Atos GCOS extensions, vendor usage types and
// the imports that embedded SQL and CICS need. The conversion pipeline does not
// call them; they are offered to library users.
//
// Every generator returns lines that each begin with the given indent (empty
// lines excepted) and carry no line end.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vendor_extensions/vendor_dialect.hpp"

namespace cobridge {

// Usage word (COMP-5, NATIVE-2, ...) to Java type name, per dialect. STANDARD,
// BULL_ATOS and AUTO_DETECT have no entry.
extern const std::map<VendorType, std::map<std::string_view, std::string_view>> VENDOR_PIC_TYPES;

// The dialects that know national (double-byte) pictures.
extern const std::array<VendorType, 4> PIC_N_VENDORS;

// One entry of a SCREEN SECTION.
struct ScreenField {
  int level;
  std::string name;  // trailing periods removed
  int line = 0;
  int col = 0;
  std::string pic;
  std::string value;       // literal shown on the screen
  std::string from_field;  // data item whose value is shown
  std::string to_field;    // data item that receives input
  std::string attribute;   // one display attribute
};

// Whether `picture` is national (only N, possibly with repeat counts) for a
// dialect that knows national pictures, or for STANDARD.
bool is_pic_n(std::string_view picture, VendorType vendor);

// Reads "level name clauses..." from a screen entry; absent when the line does
// not start with a one- or two-digit level, white space and a name.
std::optional<ScreenField> parse_screen_section_item(std::string_view line);

// A {class_name}Screen class with a display() method and, when some field
// takes input, an accept() method.
std::vector<std::string> generate_screen_section_java(const std::vector<ScreenField>& fields,
                                                      std::string_view class_name, std::string_view indent);

// "GIVE", "RECEIVE", "PORT", "CHANGE_ATTRIBUTE" or "DMSII"; absent otherwise.
std::optional<std::string> classify_unisys_statement(std::string_view text);
std::vector<std::string> generate_unisys_java(std::string_view stmt_type, std::string_view raw_text,
                                              std::string_view indent);

bool is_fujitsu_format_clause(std::string_view text);
std::vector<std::string> generate_fujitsu_format_java(std::string_view text, std::string_view indent);

bool is_nec_acos_extension(std::string_view text);
std::vector<std::string> generate_nec_acos_java(std::string_view text, std::string_view indent);

bool is_bull_gcos_extension(std::string_view text);
std::vector<std::string> generate_bull_gcos_java(std::string_view text, std::string_view indent);

// The imports embedded SQL and CICS need; the dialect makes no difference.
std::vector<std::string> get_vendor_imports(VendorType vendor, bool has_sql, bool has_cics);

}  // namespace cobridge
