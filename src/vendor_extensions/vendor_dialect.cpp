#include "vendor_extensions/vendor_dialect.hpp"

#include <array>

namespace cobridge {
namespace {

struct VendorRow {
  VendorType type;
  std::string_view code;
  std::string_view display_name;
};

constexpr std::array<VendorRow, VENDOR_TYPE_COUNT> VENDOR_DISPLAY_NAMES = {{
    {VendorType::STANDARD, "standard", "COBOL Standard (COBOL-85/2002/2014)"},
    {VendorType::IBM, "ibm", "IBM Enterprise COBOL (z/OS, AS/400)"},
    {VendorType::FUJITSU, "fujitsu", "Fujitsu NetCOBOL (PRIMERGY/PRIMEQUEST)"},
    {VendorType::NEC, "nec", "NEC ACOS COBOL (ACOS-4/ACOS-2)"},
    {VendorType::HITACHI, "hitachi", "Hitachi VOS3 COBOL / COBOL2002"},
    {VendorType::MICRO_FOCUS, "microfocus", "Micro Focus Visual COBOL"},
    {VendorType::UNISYS, "unisys", "Unisys MCP/ClearPath COBOL"},
    {VendorType::BULL_ATOS, "bull", "Bull/Atos GCOS COBOL"},
    {VendorType::HP_TANDEM, "hp", "HP NonStop COBOL (Tandem)"},
    {VendorType::GNU_COBOL, "gnucobol", "GnuCOBOL (OpenCOBOL)"},
    {VendorType::AUTO_DETECT, "auto", "Auto Detect"},
}};

}  // namespace

std::string_view vendor_code(VendorType vendor) { return VENDOR_DISPLAY_NAMES[static_cast<std::size_t>(vendor)].code; }

std::optional<VendorType> vendor_from_code(std::string_view code) {
  for (const VendorRow& row : VENDOR_DISPLAY_NAMES) {
    if (row.code == code) return row.type;
  }
  return std::nullopt;
}

const std::vector<VendorType>& all_vendor_types() {
  static const std::vector<VendorType> types = [] {
    std::vector<VendorType> t;
    for (const VendorRow& row : VENDOR_DISPLAY_NAMES) t.push_back(row.type);
    return t;
  }();
  return types;
}

std::optional<std::string_view> vendor_display_name(VendorType vendor) {
  return VENDOR_DISPLAY_NAMES[static_cast<std::size_t>(vendor)].display_name;
}

// Placeholder until the signal table lands.
VendorType detect_vendor(const std::vector<std::string>& source_lines) { return VendorType::STANDARD; }

}  // namespace cobridge
