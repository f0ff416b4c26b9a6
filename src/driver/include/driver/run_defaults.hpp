// The settings a run starts from when nobody says otherwise, named once for the
// command line and its help, the window and the report.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cobridge {

inline constexpr std::string_view DEFAULT_PACKAGE = "com.migrated";
inline constexpr std::string_view DEFAULT_ENCODING = "utf-8";
inline constexpr std::string_view DEFAULT_EXTENSIONS = ".cbl,.cob,.cobol,.CBL,.COB";

// The dialect setting that asks for detection, which is also the default.
inline constexpr std::string_view AUTO_DIALECT = "auto";

// The values of the dialect setting in the order the help and the window list
// them: detection, then the code of every dialect.
inline constexpr std::array<std::string_view, 11> DIALECT_SETTINGS = {
    AUTO_DIALECT, "standard", "ibm", "fujitsu", "nec", "hitachi", "microfocus", "unisys", "bull", "hp", "gnucobol",
};

// The line that frames the banner and the summary, on the console and in the log.
inline constexpr std::size_t RULE_LINE_WIDTH = 60;
inline const std::string RULE_LINE(RULE_LINE_WIDTH, '=');

}  // namespace cobridge
