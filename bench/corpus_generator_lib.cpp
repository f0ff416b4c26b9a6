// Random source, corpus planning and writing of the tree; the program text itself is in corpus_program.cpp.
#include "corpus_generator_lib.hpp"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace cobridge::corpus {

// The state only moves on by an odd constant, wrapping at 64 bits, so it passes through every
// value before it repeats. The shifts and multiplications mix a copy, and the state itself stays
// unmixed.
std::uint64_t SplitMix64::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// The limit is a multiple of the bound, so each remainder is equally likely below it. For bound 10
// the largest 64-bit value ends in 5, so the top six values are drawn again. A bound of 0 would
// divide by zero.
std::uint64_t SplitMix64::below(std::uint64_t bound) {
  // Rejection keeps the draw unbiased for bounds that do not divide 2^64.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  std::uint64_t value = next();
  while (value >= limit) value = next();
  return value % bound;
}

// Needs low <= high; with high one below low the bound would wrap to 0. between(2, 6) is 2 plus
// below(5). Equal ends give that number but still use up a draw.
int SplitMix64::between(int low, int high) {
  return low + static_cast<int>(below(static_cast<std::uint64_t>(high - low) + 1));
}

// A chance of 30 accepts 0 to 29. 0 is never true and 100 always, yet both use up a draw.
bool SplitMix64::percent(int chance) { return static_cast<int>(below(100)) < chance; }

namespace {

// Both ends are included. The shares of the table should add up to 100, because draw_size spends a
// roll of 0 to 99 on them.
struct SizeBucket {
  int share;  // percent of programs
  int low;
  int high;
};

// Most programs are small, a few are very large; the mean is about 2,900 lines.
constexpr std::array<SizeBucket, 5> SIZE_BUCKETS{{
    {30, 200, 499},
    {30, 500, 1499},
    {25, 1500, 4999},
    {10, 5000, 11999},
    {5, 12000, MAX_PROGRAM_LINES},
}};

// The prefix begins the program id, and finish_paragraph takes the first three characters of that
// id for the transaction name, so it should stay three letters long.
struct System {
  std::string_view folder;
  std::string_view prefix;
};

constexpr std::array<System, 8> SYSTEMS{{
    {"billing", "BIL"},
    {"payroll", "PAY"},
    {"ledger", "GLD"},
    {"inventory", "INV"},
    {"claims", "CLM"},
    {"customer", "CUS"},
    {"orders", "ORD"},
    {"treasury", "TRS"},
}};

// An entry listed twice is drawn twice as often, so batch gets two draws in five.
constexpr std::array<std::string_view, 5> BATCH_FOLDERS{"batch", "batch", "reports", "interfaces", "common"};
constexpr std::array<std::string_view, 4> THIRD_LEVEL{"daily", "monthly", "yearly", "archive"};
// All selected by the converter's default extension list.
constexpr std::array<std::string_view, 7> EXTENSIONS{".cbl", ".cbl", ".cbl", ".cbl", ".cbl", ".CBL", ".cob"};

// Subtracts each share until the roll falls inside one. A roll of 70 becomes 40, then 10, which is
// below 25, so the size lies between 1500 and 4999.
int draw_size(SplitMix64& rng) {
  int roll = static_cast<int>(rng.below(100));
  for (const SizeBucket& bucket : SIZE_BUCKETS) {
    if (roll < bucket.share) return rng.between(bucket.low, bucket.high);
    roll -= bucket.share;
  }
  // Reached only if the shares add up to less than 100.
  return MIN_PROGRAM_LINES;
}

// Gives 60 percent batch, 28 percent SQL and 12 percent CICS.
ProgramKind draw_kind(SplitMix64& rng) {
  const auto roll = rng.below(100);
  if (roll < 60) return ProgramKind::BATCH;
  if (roll < 88) return ProgramKind::SQL;
  return ProgramKind::CICS;
}

std::string draw_folder(SplitMix64& rng, const System& system, ProgramKind kind) {
  // The empty string stands for the corpus root, and file_path tests for it.
  if (rng.percent(4)) return "";
  std::string folder{system.folder};
  folder += '/';
  folder += kind == ProgramKind::CICS ? std::string_view{"online"} : BATCH_FOLDERS[rng.below(BATCH_FOLDERS.size())];
  if (rng.percent(25)) {
    folder += '/';
    folder += THIRD_LEVEL[rng.below(THIRD_LEVEL.size())];
  }
  return folder;
}

std::string program_id(const System& system, ProgramKind kind, std::size_t number) {
  // Indexed by the value of ProgramKind, so the letters must follow the order BATCH, SQL, CICS.
  static constexpr std::array<char, 3> KIND_LETTERS{'B', 'S', 'C'};
  std::string digits = std::to_string(number);
  // Number 42 becomes 0042, and 12345 keeps its five digits. The number alone makes ids and file
  // names unique, even for programs that share a folder.
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return std::string{system.prefix} + KIND_LETTERS[static_cast<int>(kind)] + digits;
}

// A path that exists but is a plain file, or a folder whose contents cannot be listed, counts as
// occupied.
bool is_missing_or_empty(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::exists(folder, error)) return true;
  return std::filesystem::is_directory(folder, error) && std::filesystem::is_empty(folder, error);
}

void write_file(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  // Binary mode keeps line feeds as they are on Windows too.
  std::ofstream stream(path, std::ios::binary | std::ios::trunc);
  stream.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing first flushes the buffer, so the test below also notices a write that fails only at
  // that point.
  stream.close();
  if (!stream) throw std::runtime_error("cannot write " + path.string());
}

std::filesystem::path file_path(const std::filesystem::path& root, const ProgramPlan& plan) {
  return plan.folder.empty() ? root / plan.file_name : root / plan.folder / plan.file_name;
}

}  // namespace

std::vector<ProgramPlan> plan_corpus(std::uint64_t total_lines, std::uint64_t seed) {
  if (total_lines < MIN_PROGRAM_LINES) {
    throw std::invalid_argument("a corpus needs at least " + std::to_string(MIN_PROGRAM_LINES) + " lines");
  }
  SplitMix64 rng(seed);
  std::vector<ProgramPlan> plans;
  std::uint64_t remaining = total_lines;
  while (remaining > 0) {
    std::uint64_t size = static_cast<std::uint64_t>(draw_size(rng));
    // Never leave a rest too small for a program of its own: the last program absorbs it, or
    // when that would make it too large, leaves exactly the minimum for one more.
    if (remaining < size + MIN_PROGRAM_LINES) size = remaining;
    // With 20100 lines left and a draw of 19950, the rest would be 150. Taking all 20100 exceeds
    // the maximum, so this program gets 19900 and the last one exactly 200.
    if (size > MAX_PROGRAM_LINES) size = remaining - MIN_PROGRAM_LINES;
    remaining -= size;

    ProgramPlan plan;
    const System& system = SYSTEMS[rng.below(SYSTEMS.size())];
    plan.kind = draw_kind(rng);
    plan.folder = draw_folder(rng, system, plan.kind);
    plan.program_id = program_id(system, plan.kind, plans.size() + 1);
    plan.file_name = plan.program_id + std::string{EXTENSIONS[rng.below(EXTENSIONS.size())]};
    plan.lines = static_cast<int>(size);
    // Each program has its own seed, so it can be rendered again from its plan alone.
    plan.seed = rng.next();
    plans.push_back(std::move(plan));
  }
  return plans;
}

CorpusSummary write_corpus(std::uint64_t total_lines, std::uint64_t seed, const std::filesystem::path& out,
                           const std::filesystem::path& cobc_twin) {
  // Both folders are checked before anything is written, so an occupied twin folder stops the run
  // while the main folder is still untouched.
  for (const std::filesystem::path* folder : {&out, &cobc_twin}) {
    if (!folder->empty() && !is_missing_or_empty(*folder)) {
      throw std::runtime_error("output folder exists and is not empty: " + folder->string());
    }
  }
  CorpusSummary summary;
  for (const ProgramPlan& plan : plan_corpus(total_lines, seed)) {
    write_file(file_path(out, plan), render_program(plan, false));
    if (!cobc_twin.empty()) write_file(file_path(cobc_twin, plan), render_program(plan, true));
    ++summary.files;
    summary.lines += static_cast<std::uint64_t>(plan.lines);
    if (plan.kind == ProgramKind::SQL) ++summary.sql_programs;
    if (plan.kind == ProgramKind::CICS) ++summary.cics_programs;
  }
  return summary;
}

}  // namespace cobridge::corpus
