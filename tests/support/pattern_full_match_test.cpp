// A full match covers the whole subject, backtracking into the pattern where the
// first way to match stops short; it is made on first use, from any thread.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "support/pattern.hpp"

namespace cobridge {
namespace {

TEST(PatternFullMatch, CoversTheWholeSubject) {
  const struct {
    const char* pattern;
    unsigned flags;
    const char* subject;
    bool matches;
    const char* group1;
  } cases[] = {
      {"(A|AB)", Regex::NONE, "AB", true, "AB"},     // the first alternative stops short
      {"(.*?)X", Regex::NONE, "AXBX", true, "AXB"},  // a lazy repeat stretched to the end
      {"(\\w+)-SECTION", Regex::IGNORE_CASE, "main-section", true, "main"},
      {"(\\w+)", Regex::ANCHORED, "WORD TAIL", false, ""},  // a prefix is not enough
      {"(\\w*)", Regex::NONE, "", true, ""},
      {"(B)", Regex::NONE, "AB", false, ""},  // nor a suffix
      {"(\\S+)\\.", Regex::NONE, "P\u00c4R\u00c4.", true, "P\u00c4R\u00c4"},
  };
  for (const auto& c : cases) {
    const Regex pattern(c.pattern, c.flags);
    const auto m = pattern.full_match(c.subject);
    ASSERT_EQ(m.has_value(), c.matches) << c.pattern << " on " << c.subject;
    if (m) {
      EXPECT_EQ(m->group(0), c.subject);
      EXPECT_EQ(m->group(1), c.group1) << c.pattern;
    }
    // Searching still finds matches that do not cover the subject.
    if (std::string(c.subject) == "WORD TAIL") {
      EXPECT_TRUE(pattern.search(c.subject));
    }
  }
}

TEST(PatternFullMatch, FirstUseFromSeveralThreadsAtOnce) {
  const Regex pattern(R"((\d+)\s+TIMES)", Regex::IGNORE_CASE);
  std::vector<std::thread> threads;
  std::vector<int> found(8, 0);
  for (std::size_t t = 0; t < found.size(); ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) found[t] += pattern.full_match(std::to_string(i) + " times") ? 1 : 0;
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int count : found) EXPECT_EQ(count, 200);
}

}  // namespace
}  // namespace cobridge
