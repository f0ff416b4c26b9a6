// The COBOL vendor dialects the tool tells apart, and their detection from a
// program's raw source lines by a weighted signal table.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cobridge {

// Declaration order is the tie-break order of the detection.
enum class VendorType {
  STANDARD,
  IBM,
  FUJITSU,
  NEC,
  HITACHI,
  MICRO_FOCUS,
  UNISYS,
  BULL_ATOS,
  HP_TANDEM,
  GNU_COBOL,
  AUTO_DETECT,
};

inline constexpr std::size_t VENDOR_TYPE_COUNT = 11;

// The member's code: "standard", "ibm", ..., "auto".
std::string_view vendor_code(VendorType vendor);
// The member with the given code, if any.
std::optional<VendorType> vendor_from_code(std::string_view code);
// Every member in declaration order.
const std::vector<VendorType>& all_vendor_types();
// Every member's display name, e.g. "IBM Enterprise COBOL (z/OS, AS/400)".
extern const std::map<VendorType, std::string_view> VENDOR_DISPLAY_NAMES;
// The display name of VENDOR_DISPLAY_NAMES, e.g. "IBM Enterprise COBOL (z/OS, AS/400)";
// absent for a member the table does not list.
std::optional<std::string_view> vendor_display_name(VendorType vendor);

// Guesses the dialect of a source from its raw lines (line ends make no difference).
// Never returns AUTO_DETECT.
VendorType detect_vendor(const std::vector<std::string>& source_lines);
// The same for the decoded text of a source file, split into lines as
// split_source_lines_with_ends does: the result equals
// detect_vendor(split_source_lines_with_ends(source_text)).
VendorType detect_vendor(std::string_view source_text);

}  // namespace cobridge
