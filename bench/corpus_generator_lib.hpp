// Synthetic COBOL corpus for throughput measurements: a deterministic tree of fixed-format programs
// with the mix of constructs that production portfolios show.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace cobridge::corpus {

// splitmix64: tiny and fast, and its sequence is the same with every compiler and standard library,
// which the std:: distributions do not promise.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  // Uniform in [0, bound); bound must be above 0.
  std::uint64_t below(std::uint64_t bound);
  // Uniform in [low, high].
  int between(int low, int high);
  // True with the given chance in percent.
  bool percent(int chance);
  template <class T>
  const T& pick(const std::vector<T>& items) {
    return items[below(items.size())];
  }

 private:
  std::uint64_t state_;
};

inline constexpr int MIN_PROGRAM_LINES = 200;
inline constexpr int MAX_PROGRAM_LINES = 20000;

enum class ProgramKind { BATCH, SQL, CICS };

struct ProgramPlan {
  std::string folder;  // relative to the corpus root, '/'-separated; empty for the root itself
  std::string file_name;
  std::string program_id;
  ProgramKind kind = ProgramKind::BATCH;
  int lines = 0;
  std::uint64_t seed = 0;
};

// Splits total_lines into programs of MIN_PROGRAM_LINES to MAX_PROGRAM_LINES lines (sizes skewed to
// small, as in real portfolios) that add up to exactly total_lines. Throws std::invalid_argument when
// total_lines is below MIN_PROGRAM_LINES.
std::vector<ProgramPlan> plan_corpus(std::uint64_t total_lines, std::uint64_t seed);

// One program as fixed-format source: exactly plan.lines lines, each ending in a line feed, code in
// columns 8 to 72 and nothing beyond. With for_cobc, every embedded EXEC block becomes comment lines
// (a CONTINUE stands in for a block that was a statement, a declaration of SQLCODE for the SQLCA
// include) so that a compiler without a precompiler can check the rest; the line count is the same.
std::string render_program(const ProgramPlan& plan, bool for_cobc);

struct CorpusSummary {
  std::uint64_t files = 0;
  std::uint64_t lines = 0;
  std::uint64_t sql_programs = 0;
  std::uint64_t cics_programs = 0;
};

// Writes the planned programs below out (which must not exist or be empty) and, when cobc_twin is
// not empty, the same tree rendered for_cobc below cobc_twin. Throws std::runtime_error on failure.
CorpusSummary write_corpus(std::uint64_t total_lines, std::uint64_t seed, const std::filesystem::path& out,
                           const std::filesystem::path& cobc_twin);

}  // namespace cobridge::corpus
