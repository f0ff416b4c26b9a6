#include "driver/run_defaults.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "vendor_extensions/vendor_dialect.hpp"

namespace cobridge {
namespace {

// The dialect setting offers detection first and then every dialect the
// detection knows, in the dialects' own order.
TEST(RunDefaults, DialectSettingsAreDetectionThenEveryDialect) {
  std::vector<std::string_view> expected{vendor_code(VendorType::AUTO_DETECT)};
  for (VendorType vendor : all_vendor_types()) {
    if (vendor != VendorType::AUTO_DETECT) expected.push_back(vendor_code(vendor));
  }
  EXPECT_EQ(std::vector<std::string_view>(DIALECT_SETTINGS.begin(), DIALECT_SETTINGS.end()), expected);
  EXPECT_EQ(AUTO_DIALECT, "auto");
  EXPECT_EQ(RULE_LINE, std::string(60, '='));
}

}  // namespace
}  // namespace cobridge
