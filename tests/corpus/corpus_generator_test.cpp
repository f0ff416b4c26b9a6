/*
 * Checks a generator of COBOL programs in two stages: plan_corpus divides a total number of lines
 * among programs, and render_program turns one plan into source text. The plan tests cover
 * repeatability, size limits and unique ids. The text tests check the column layout and the mix of
 * constructs, and finally hand a selection of programs to the cobc compiler if it is installed.
 * The flag of render_program selects the twin of a program, which for the BATCH kind must equal
 * the normal text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "corpus_generator_lib.hpp"

namespace cc = cobridge::corpus;

namespace {

// The results are views into the given text, which must outlive them. A closing line feed adds no
// empty line: "a\n\nb\n" gives "a", "" and "b", so the count can be compared with the planned
// number of lines.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      lines.push_back(text);  // a last line without its line feed
      break;
    }
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::size_t code_points(std::string_view text) {
  std::size_t count = 0;
  // Counts the bytes that do not continue a UTF-8 sequence, that is, those not of the form
  // 10xxxxxx. The two bytes C3 A9 of one accented letter count as 1.
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// Fixed format: sequence area of digits or blanks, an indicator, nothing past column 72, line feeds only.
void expect_fixed_format(const cc::ProgramPlan& plan, const std::string& text) {
  // The assertion has to come first, since back() on an empty string is undefined. A failed ASSERT
  // leaves only this helper; the calling test goes on with its next program.
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n') << plan.file_name;
  const auto lines = split_lines(text);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(plan.lines)) << plan.file_name;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    // The width is measured in characters, because a byte count would reject lines with multi-byte
    // text that still end by column 72.
    ASSERT_LE(code_points(line), 72u) << plan.file_name << ':' << i + 1 << ' ' << line;
    ASSERT_EQ(line.find('\r'), std::string_view::npos);
    if (line.empty()) continue;
    // Guarantees that the sequence area and line[6], the indicator in column 7, exist before they
    // are read. Empty lines were passed over above.
    ASSERT_GE(line.size(), 7u) << plan.file_name << ':' << i + 1;
    for (char c : line.substr(0, 6)) {
      ASSERT_TRUE(c == ' ' || (c >= '0' && c <= '9')) << line;
    }
    ASSERT_TRUE(line[6] == ' ' || line[6] == '*') << line;
  }
}

TEST(CorpusPlan, SameSeedSamePlanAndSizesAddUp) {
  const auto first = cc::plan_corpus(1'000'000, 42);
  const auto again = cc::plan_corpus(1'000'000, 42);
  ASSERT_EQ(first.size(), again.size());
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].folder + "/" + first[i].file_name, again[i].folder + "/" + again[i].file_name);
    EXPECT_EQ(first[i].lines, again[i].lines);
    EXPECT_EQ(first[i].seed, again[i].seed);
    total += static_cast<std::uint64_t>(first[i].lines);
  }
  EXPECT_EQ(total, 1'000'000u);

  const auto other = cc::plan_corpus(1'000'000, 43);
  // A different number of programs already settles the question. The loop runs only when the sizes
  // are equal, so indexing both plans with i stays in range.
  bool differs = other.size() != first.size();
  for (std::size_t i = 0; !differs && i < first.size(); ++i) differs = other[i].lines != first[i].lines;
  EXPECT_TRUE(differs);
}

TEST(CorpusPlan, EveryTotalSplitsIntoProgramsOfAllowedSize) {
  // Totals around the bounds, where the last program has to absorb or leave a rest.
  for (std::uint64_t total : {200ull, 399ull, 20'000ull, 20'001ull, 20'199ull, 20'200ull, 40'399ull, 123'457ull}) {
    for (std::uint64_t seed : {1ull, 2ull, 3ull}) {
      const auto plans = cc::plan_corpus(total, seed);
      std::uint64_t sum = 0;
      std::vector<std::string> names;
      for (const auto& plan : plans) {
        EXPECT_GE(plan.lines, cc::MIN_PROGRAM_LINES) << total;
        EXPECT_LE(plan.lines, cc::MAX_PROGRAM_LINES) << total;
        sum += static_cast<std::uint64_t>(plan.lines);
        names.push_back(plan.program_id);
      }
      EXPECT_EQ(sum, total);
      // adjacent_find compares neighbours only, so equal ids must be sorted next to each other
      // first.
      std::sort(names.begin(), names.end());
      EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "program ids repeat";
    }
  }
  // One line below the smallest total in the list above, 200, no plan is possible and the call
  // must throw.
  EXPECT_THROW(cc::plan_corpus(199, 1), std::invalid_argument);
}

TEST(CorpusProgram, ExactSizeFixedFormatAndStableText) {
  std::string all;
  for (std::uint64_t seed : {5ull, 6ull}) {
    for (const auto& plan : cc::plan_corpus(150'000, seed)) {
      const std::string text = cc::render_program(plan, false);
      const std::string twin = cc::render_program(plan, true);
      expect_fixed_format(plan, text);
      expect_fixed_format(plan, twin);
      if (plan.kind == cc::ProgramKind::BATCH) {
        EXPECT_EQ(text, twin) << plan.file_name;
      }
      // Only the texts of seed 5 are gathered, so that one seed alone has to supply every
      // construct searched for below.
      if (seed == 5) all += text;
    }
  }
  const auto plan = cc::plan_corpus(50'000, 9).front();
  // Rendering one plan twice must give the same text, so no state may carry over from one call to
  // the next.
  EXPECT_EQ(cc::render_program(plan, false), cc::render_program(plan, false));

  // The mix the parser has to get through.
  for (std::string_view construct :
       {" OCCURS ", " 88  ", "REDEFINES", " FD  ", " SECTION.", "EVALUATE TRUE", "PERFORM VARYING", "COMPUTE ", "READ ",
        "WRITE ", "CALL '", "EXEC SQL", "EXEC CICS", "END-EXEC", "NOT AT END", "SELECT ", "DATE-WRITTEN."}) {
    EXPECT_NE(all.find(construct), std::string::npos) << construct;
  }
}

TEST(CorpusProgram, CompilerFrontEndAcceptsTheProgramsWithoutExecBlocks) {
  if (std::system("cobc --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "cobc is not installed";
  // The process id keeps test runs at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("corpus_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::vector<std::string> files;
  // One program of each kind and size class: the plain programs as written, the others as their twin.
  int seen = 0;
  for (const auto& plan : cc::plan_corpus(120'000, 11)) {
    // Each kind owns two neighbouring bits, the lower for up to 3000 lines and the upper for more.
    // Kind 1 with 4000 lines gives 1 << (1 * 2 + 1) = 8. The first plan that hits a bit is
    // compiled and later ones are skipped, which keeps the number of compiler runs small.
    const int bit = 1 << (static_cast<int>(plan.kind) * 2 + (plan.lines > 3000 ? 1 : 0));
    if ((seen & bit) != 0) continue;
    seen |= bit;
    const auto path = folder / plan.file_name;
    std::ofstream(path, std::ios::binary) << cc::render_program(plan, plan.kind != cc::ProgramKind::BATCH);
    files.push_back(path.string());
  }
  // Guards against a plan with so few classes that the compiler loop would prove little.
  EXPECT_GE(files.size(), 4u);
  for (const std::string& file : files) {
    const std::string command = "cobc -fsyntax-only '" + file + "' > '" + file + ".log' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << file << " was rejected; see " << file << ".log";
  }
  // After a failure the folder stays, because the messages above point to the log files in it.
  if (!HasFailure()) std::filesystem::remove_all(folder);
}

}  // namespace
