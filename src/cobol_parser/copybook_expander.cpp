#include "cobol_parser/copybook_expander.hpp"

#include <iterator>
#include <set>
#include <stdexcept>
#include <utility>

#include "copy_replacing.hpp"
#include "copy_statement.hpp"
#include "normalisation.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace fs = std::filesystem;
namespace {

// Lines being gathered; `current` is the line not yet ended. When the lines'
// origins are followed, each line gets the origin of the text that began it.
struct Output {
  std::vector<std::string> lines;
  std::vector<std::uint32_t> origins;
  bool follows_origins = false;
  std::string current;
  std::uint32_t current_origin = 0;

  void end_line() {
    if (!text::is_blank(current)) push(std::move(current));
    current.clear();
  }
  // Ends the line where a COPY statement begins: what precedes it is a line of its own.
  void cut() {
    std::string_view kept = text::trim(current);
    if (!kept.empty()) push(std::string(kept));
    current.clear();
  }
  // Copies the text from `from` up to `to` ({lines.size(), 0} for the end);
  // origin_of(line) is where a line of `source` came from.
  template <typename OriginOf>
  void copy(const std::vector<std::string>& source, TextPosition from, TextPosition to, OriginOf&& origin_of) {
    std::size_t offset = from.offset;
    for (std::size_t line = from.line; line < to.line; ++line) {
      begin_text(origin_of, line);
      current.append(source[line], offset);
      end_line();
      offset = 0;
    }
    if (to.line < source.size() && to.offset > offset) {
      begin_text(origin_of, to.line);
      current.append(source[to.line], offset, to.offset - offset);
    }
  }

 private:
  template <typename OriginOf>
  void begin_text(OriginOf& origin_of, std::size_t line) {
    if (follows_origins && current.empty()) current_origin = origin_of(line);
  }
  void push(std::string line) {
    lines.push_back(std::move(line));
    if (follows_origins) origins.push_back(current_origin);
  }
};

// One member being expanded (the program itself at the bottom of the stack).
struct Frame {
  MemberLines lines;
  std::string name;
  fs::path file;
  std::vector<ReplacingPair> replacing;
  std::size_t output = 0;  // where its text goes: its own output when it has REPLACING
  TextPosition cursor;
  std::uint32_t copy_origin = 0;  // a member's lines all stand at the origin of the COPY that brought it
};

TextPosition after_blanks(const std::vector<std::string>& lines, TextPosition at) {
  std::string_view line = lines[at.line];
  while (at.offset < line.size()) {
    std::size_t next = at.offset;
    if (!text::is_space(text::next_code_point(line, next))) break;
    at.offset = next;
  }
  return at;
}

void note_once(std::vector<std::string>& list, std::set<std::string>& seen, std::string name) {
  if (seen.insert(name).second) list.push_back(std::move(name));
}

class Expander {
 public:
  Expander(CopybookLibrary& library, std::size_t max_bytes, fs::path program_file)
      : library_(library), budget_(max_bytes), program_file_(std::move(program_file)) {}

  CopybookExpansion run(std::vector<std::string> lines, std::vector<std::uint32_t> origins);

 private:
  // Where line `line` of the member on top of the stack came from.
  std::uint32_t origin_of(std::size_t line) const {
    if (frames_.size() > 1) return frames_.back().copy_origin;
    return line < program_origins_.size() ? program_origins_[line] : 0;
  }

  void finish_top();
  void expand(CopyStatement statement, const fs::path& file);
  std::string cycle_chain(const fs::path& file, const std::string& name) const;

  CopybookLibrary& library_;
  ExpansionBudget budget_;
  fs::path program_file_;
  std::vector<std::uint32_t> program_origins_;
  std::vector<Frame> frames_;
  std::vector<Output> outputs_;
  std::set<fs::path> active_;
  CopybookReport report_;
  std::set<std::string> expanded_, missing_, cycles_;
  std::set<fs::path> cycle_files_;
};

CopybookExpansion Expander::run(std::vector<std::string> lines, std::vector<std::uint32_t> origins) {
  program_origins_ = std::move(origins);
  const bool follows_origins = !program_origins_.empty();
  // The program's own file, if it has one, is the bottom of the stack like a
  // member: its COPY statements look beside it, and copying it is a cycle.
  fs::path program_file;
  std::string program_name;
  if (!program_file_.empty()) {
    std::error_code error;
    program_file = fs::weakly_canonical(program_file_, error);
    if (error) program_file = program_file_;
    program_name = program_file_.filename().string();
    active_.insert(program_file);
  }
  outputs_.emplace_back().follows_origins = follows_origins;
  frames_.push_back(Frame{std::make_shared<const std::vector<std::string>>(std::move(lines)),
                          std::move(program_name),
                          std::move(program_file),
                          {},
                          0,
                          {}});
  while (!frames_.empty()) {
    Frame& frame = frames_.back();
    const std::vector<std::string>& source = *frame.lines;
    Output& out = outputs_[frame.output];
    auto origin_of = [this](std::size_t line) { return this->origin_of(line); };
    std::optional<CopyStatement> statement = find_copy_statement(source, frame.cursor);
    if (!statement) {
      out.copy(source, frame.cursor, {source.size(), 0}, origin_of);
      out.end_line();
      finish_top();
      continue;
    }
    out.copy(source, frame.cursor, statement->begin, origin_of);
    // COPY statements look beside the file that holds them first.
    std::optional<fs::path> file = library_.find(statement->name, frame.file);
    if (!file || active_.contains(*file)) {
      // Left as written, so the usual handling of COPY statements applies.
      if (!file) {
        note_once(report_.missing, missing_, statement->name);
      } else if (cycle_files_.insert(*file).second) {
        note_once(report_.cycles, cycles_, cycle_chain(*file, statement->name));
      }
      out.copy(source, statement->begin, statement->end, origin_of);
      frame.cursor = statement->end;
      continue;
    }
    out.cut();
    frame.cursor = after_blanks(source, statement->end);
    expand(std::move(*statement), *file);  // invalidates `frame`
  }
  return {std::move(outputs_.front().lines), std::move(report_), std::move(outputs_.front().origins)};
}

void Expander::expand(CopyStatement statement, const fs::path& file) {
  if (statement.replacing.size() > MAX_REPLACING_PAIRS) {
    throw std::runtime_error("COPY " + statement.name + ": more than " + std::to_string(MAX_REPLACING_PAIRS) +
                             " REPLACING pairs");
  }
  MemberLines member = library_.load(file, budget_.remaining());
  // Every member copied is charged, an empty one too, so that members copying
  // each other over and over end at the bound even when they bring no text.
  budget_.charge(text_bytes(*member) + 1, statement.name);
  note_once(report_.expanded, expanded_, statement.name);
  std::size_t output = frames_.back().output;
  if (!statement.replacing.empty()) {
    outputs_.emplace_back().follows_origins = outputs_.front().follows_origins;
    output = outputs_.size() - 1;
  }
  active_.insert(file);
  const std::uint32_t copy_origin = origin_of(statement.begin.line);
  frames_.push_back(Frame{
      std::move(member), std::move(statement.name), file, std::move(statement.replacing), output, {}, copy_origin});
}

// Ends the member on top of the stack: its REPLACING applies to all of its text,
// nested members included, and the result joins the text of the member that copied it.
void Expander::finish_top() {
  Frame frame = std::move(frames_.back());
  frames_.pop_back();
  active_.erase(frame.file);
  if (frame.replacing.empty()) return;
  std::vector<std::string> replaced =
      apply_replacing(outputs_[frame.output].lines, frame.replacing, budget_, frame.name);
  outputs_.pop_back();
  Output& target = outputs_[frames_.back().output];
  if (target.follows_origins) target.origins.insert(target.origins.end(), replaced.size(), frame.copy_origin);
  target.lines.insert(target.lines.end(), std::make_move_iterator(replaced.begin()),
                      std::make_move_iterator(replaced.end()));
}

std::string Expander::cycle_chain(const fs::path& file, const std::string& name) const {
  std::string chain;
  bool in_cycle = false;
  for (const Frame& frame : frames_) {
    in_cycle = in_cycle || (!frame.file.empty() && frame.file == file);
    if (in_cycle) chain += frame.name + " -> ";
  }
  return chain + name;
}

}  // namespace

CopybookExpansion expand_copybooks(std::vector<std::string> lines, CopybookLibrary& library, std::size_t max_bytes,
                                   const fs::path& program_file, std::vector<std::uint32_t> origins) {
  return Expander(library, max_bytes, program_file).run(std::move(lines), std::move(origins));
}

CopybookExpansion expand_copybooks(std::vector<std::string> lines, const std::vector<fs::path>& folders,
                                   const std::string& encoding, SourceFormat format, const fs::path& program_file,
                                   std::vector<std::uint32_t> origins) {
  // Members are normalised like the program: in AUTO each in its own format.
  CopybookLibrary library(folders, encoding,
                          [format](const std::vector<std::string>& raw) { return _preprocess(raw, format); });
  // Without folders nothing is looked up, not even beside the program, but
  // every COPY statement is still reported as not found: it stays as written.
  const fs::path looked_beside = folders.empty() ? fs::path() : program_file;
  return expand_copybooks(std::move(lines), library, MAX_COPYBOOK_EXPANSION_BYTES, looked_beside, std::move(origins));
}

std::string copybook_warning_lines(const CopybookReport& report) {
  std::string lines;
  for (const std::string& name : report.missing) lines += "  Warning: Copybook not found: " + name + "\n";
  for (const std::string& chain : report.cycles) lines += "  Warning: Copybook cycle cut: " + chain + "\n";
  return lines;
}

}  // namespace cobridge
