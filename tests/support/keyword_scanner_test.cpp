#include "support/keyword_scanner.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace cobridge {
namespace {

using Hits = std::vector<std::pair<std::size_t, std::size_t>>;  // keyword, end offset

Hits scan(const std::vector<std::string>& keywords, std::string_view text) {
  Hits hits;
  KeywordScanner(keywords).scan(text, [&](std::size_t k, std::size_t end) { hits.emplace_back(k, end); });
  return hits;
}

TEST(KeywordScannerTest, ReportsEveryOccurrenceIncludingOverlaps) {
  const std::vector<std::string> words = {"HE", "SHE", "HIS", "HERS"};
  // Keywords that end inside others (HE in SHE) come from the failure chain.
  EXPECT_EQ(scan(words, "USHERS"), (Hits{{1, 4}, {0, 4}, {3, 6}}));
  EXPECT_EQ(scan(words, "HISHE"), (Hits{{2, 3}, {1, 5}, {0, 5}}));
  EXPECT_EQ(scan({"AA"}, "AAAA"), (Hits{{0, 2}, {0, 3}, {0, 4}}));
  EXPECT_EQ(scan({"EXEC CICS", "CICS"}, "EXEC  CICS EXEC CICS"), (Hits{{1, 10}, {0, 20}, {1, 20}}));
  EXPECT_EQ(scan({"X", "X"}, "X"), (Hits{{0, 1}, {1, 1}}));
  // A hit at every offset, in the four-byte rounds and in the tail after them.
  EXPECT_EQ(scan({"B"}, "BBBBBBB"), (Hits{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}}));
  EXPECT_EQ(scan({"ABC"}, ""), Hits{});
  // Bytes outside every keyword, multi-byte UTF-8 included, reset the match.
  EXPECT_EQ(scan({"AB"},
                 "A\xC3\xA9"
                 "BAB"),
            (Hits{{0, 6}}));
}

}  // namespace
}  // namespace cobridge
