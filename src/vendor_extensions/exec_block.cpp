/*
 * Takes an EXEC ... END-EXEC text apart into its kind, its command word and an ordered list of
 * named parameters. parse_exec_block checks the frame, cuts out the body and hands it, with the
 * full text, to the parser for SQL, CICS or DLI; another kind keeps just its body. The parsers
 * store the body under a key of their own, add a type, and for CICS and DLI collect the
 * WORD(argument) options. All entries go through ExecParameters::set, where a repeated key
 * overwrites, so the order of these calls matters. Words are views into the caller's text, but the
 * finished block holds copies.
 */
#include "vendor_extensions/exec_block.hpp"

#include <span>

#include "support/ascii.hpp"
#include "support/sql_host_variables.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {

// ---- ExecParameters ----

void ExecParameters::set(std::string_view key, std::string value) {
  // The size before the append is the position the new entry will take. For a known key
  // try_emplace leaves the index alone and yields the old position.
  auto [it, inserted] = index_.try_emplace(std::string(key), entries_.size());
  if (inserted) {
    entries_.emplace_back(std::string(key), std::move(value));
  } else {
    // Only the value changes, so setting A, B and then A again keeps the order A, B.
    entries_[it->second].second = std::move(value);
  }
}

// Null means the key is absent, which differs from a stored empty value. The pointer leads to the
// stored string, not to a copy, so a later set of the same key changes what it shows.
const std::string* ExecParameters::find(std::string_view key) const {
  const auto it = index_.find(std::string(key));
  return it == index_.end() ? nullptr : &entries_[it->second].second;
}

// The fallback applies only to an absent key; a value stored as empty comes back empty.
std::string ExecParameters::get(std::string_view key, std::string_view fallback) const {
  const std::string* value = find(key);
  return value ? *value : std::string(fallback);
}

namespace {

// A row pairs an upper-case word with its class. class_of compares exactly, so the word looked up
// must be upper-cased first.
struct CommandClass {
  std::string_view command;
  std::string_view type;
};

constexpr CommandClass SQL_STATEMENT_TYPES[] = {
    {"SELECT", "DML"},
    {"INSERT", "DML"},
    {"UPDATE", "DML"},
    {"DELETE", "DML"},
    {"MERGE", "DML"},
    {"CREATE", "DDL"},
    {"ALTER", "DDL"},
    {"DROP", "DDL"},
    {"TRUNCATE", "DDL"},
    {"DECLARE", "CURSOR"},
    {"OPEN", "CURSOR"},
    {"CLOSE", "CURSOR"},
    {"FETCH", "CURSOR"},
    {"INCLUDE", "INCLUDE"},
    {"BEGIN", "TRANSACTION"},
    {"COMMIT", "TRANSACTION"},
    {"ROLLBACK", "TRANSACTION"},
    {"WHENEVER", "ERROR_HANDLING"},
};

// HANDLE is missing on purpose: its class depends on the second word.
constexpr CommandClass CICS_COMMAND_TYPES[] = {
    {"SEND", "TERMINAL_IO"},
    {"RECEIVE", "TERMINAL_IO"},
    {"READ", "FILE_IO"},
    {"WRITE", "FILE_IO"},
    {"REWRITE", "FILE_IO"},
    {"DELETE", "FILE_IO"},
    {"STARTBR", "FILE_IO"},
    {"READNEXT", "FILE_IO"},
    {"READPREV", "FILE_IO"},
    {"ENDBR", "FILE_IO"},
    {"UNLOCK", "FILE_IO"},
    {"LINK", "PROGRAM_CONTROL"},
    {"XCTL", "PROGRAM_CONTROL"},
    {"RETURN", "PROGRAM_CONTROL"},
    {"LOAD", "PROGRAM_CONTROL"},
    {"RELEASE", "PROGRAM_CONTROL"},
    {"GETMAIN", "STORAGE"},
    {"FREEMAIN", "STORAGE"},
    {"SYNCPOINT", "TRANSACTION"},
    {"ABEND", "TRANSACTION"},
    {"START", "INTERVAL_CONTROL"},
    {"CANCEL", "INTERVAL_CONTROL"},
    {"RETRIEVE", "INTERVAL_CONTROL"},
    {"ASKTIME", "TIME"},
    {"FORMATTIME", "TIME"},
    {"ENQ", "QUEUE"},
    {"DEQ", "QUEUE"},
    {"WRITEQ", "TEMP_STORAGE"},
    {"READQ", "TEMP_STORAGE"},
    {"DELETEQ", "TEMP_STORAGE"},
    {"IGNORE", "ERROR_HANDLING"},
    {"ASSIGN", "ASSIGN"},
    {"INQUIRE", "INQUIRE"},
    {"ADDRESS", "ADDRESS"},
    {"SET", "CICS_SET"},
};

// Looked up with the word after HANDLE, so ABEND here gives HANDLE_ABEND, while ABEND as a command
// of its own is a TRANSACTION.
constexpr CommandClass CICS_HANDLE_TYPES[] = {
    {"CONDITION", "HANDLE_CONDITION"},
    {"AID", "HANDLE_AID"},
    {"ABEND", "HANDLE_ABEND"},
};

std::string_view class_of(std::span<const CommandClass> table, std::string_view command, std::string_view fallback) {
  for (const CommandClass& row : table) {
    if (row.command == command) return row.type;
  }
  return fallback;
}

using text::has_ascii_word_at;

// Position of the first END-EXEC (any case) at or after `from`, or npos.
std::size_t find_end_exec(std::string_view s, std::size_t from) {
  // Only an E in either case can begin the marker, so the search hops from one to the next and
  // resumes one byte after a candidate that fails.
  for (std::size_t pos = s.find_first_of("Ee", from); pos != std::string_view::npos;
       pos = s.find_first_of("Ee", pos + 1)) {
    if (has_ascii_word_at(s, pos, "END-EXEC")) return pos;
  }
  return std::string_view::npos;
}

// Byte length of the run of characters at `pos` that satisfy `test`.
template <typename Test>
std::size_t run_length(std::string_view s, std::size_t pos, Test test) {
  return text::skip_while(s, pos, test) - pos;
}

// An empty body gives UNKNOWN, which no table lists, so such a SQL or CICS block is classed as
// OTHER.
std::string first_word_upper(const std::vector<std::string_view>& words) {
  return words.empty() ? std::string("UNKNOWN") : text::to_upper(words.front());
}

// Enters every "WORD(argument)" of `body`, left to right. A later occurrence of
// a word replaces the argument but keeps the word's first position.
void collect_options(std::string_view body, ExecParameters& params) {
  std::size_t pos = 0;
  while (pos < body.size()) {
    // A copy of the position is advanced, so that pos still marks the start of a word if one
    // begins here. Otherwise the whole character is skipped, never just part of a multi-byte one.
    std::size_t next = pos;
    if (!text::is_word_char(text::next_code_point(body, next))) {
      pos = next;
      continue;
    }
    const std::size_t word_len = run_length(body, pos, text::is_word_char);
    const std::size_t word_end = pos + word_len;
    // White space may stand between the word and its parenthesis. In SEND MAP ('M1') ERASE, SEND
    // and ERASE are passed over and MAP is entered with 'M1'.
    const std::size_t paren = word_end + run_length(body, word_end, text::is_space);
    if (paren >= body.size() || body[paren] != '(') {
      // No later start inside this word can reach a parenthesis either.
      pos = word_end;
      continue;
    }
    const std::size_t close = body.find(')', paren + 1);
    if (close == std::string_view::npos) return;  // no argument can be closed any more
    // The key is upper-cased, but the argument keeps its case and its quotes and loses only the
    // white space around it.
    params.set(text::to_upper(body.substr(pos, word_len)),
               std::string(text::trim(body.substr(paren + 1, close - paren - 1))));
    // Going on behind the parenthesis keeps words inside an argument from being taken for options.
    pos = close + 1;
  }
}

}  // namespace

// Absent unless the text starts with EXEC, without leading blanks, followed by white space, a kind
// word, more white space and an END-EXEC. Text behind END-EXEC stays out of the body but is kept
// in the block's raw text.
std::optional<ExecBlock> parse_exec_block(std::string_view text) {
  if (!has_ascii_word_at(text, 0, "EXEC")) return std::nullopt;
  std::size_t pos = 4;
  const std::size_t gap = run_length(text, pos, text::is_space);
  if (gap == 0) return std::nullopt;
  pos += gap;
  const std::size_t kind_len = run_length(text, pos, text::is_word_char);
  if (kind_len == 0) return std::nullopt;
  const std::string_view kind_word = text.substr(pos, kind_len);
  pos += kind_len;
  // At least one white-space character must separate the kind word from the body.
  if (!text::space_at(text, pos)) return std::nullopt;
  // Just one white-space character is stepped over before the search, so EXEC SQL END-EXEC is
  // accepted with an empty body; trimming removes the rest.
  std::size_t body_start = pos;
  text::next_code_point(text, body_start);
  const std::size_t end_exec = find_end_exec(text, body_start);
  if (end_exec == std::string_view::npos) return std::nullopt;

  const std::string kind = text::to_upper(kind_word);
  const std::string_view body = text::trim(text.substr(body_start, end_exec - body_start));
  if (kind == "SQL") return _parse_exec_sql(body, text);
  if (kind == "CICS") return _parse_exec_cics(body, text);
  if (kind == "DLI") return _parse_exec_dli(body, text);

  // For another kind the command keeps its spelling, or stays empty for an empty body, and no type
  // entry is made.
  ExecBlock block{kind, "", std::string(text), {}};
  const std::vector<std::string_view> words = text::split_ws(body);
  if (!words.empty()) block.command = std::string(words.front());
  block.parameters.set("body", std::string(body));
  return block;
}

ExecBlock _parse_exec_sql(std::string_view body, std::string_view raw) {
  const std::vector<std::string_view> words = text::split_ws(body);
  ExecBlock block{"SQL", first_word_upper(words), std::string(raw), {}};
  block.parameters.set("sql", std::string(body));
  const std::string_view type = class_of(SQL_STATEMENT_TYPES, block.command, "OTHER");
  block.parameters.set("type", std::string(type));
  // INCLUDE SQLCA stores SQLCA as the copybook; INCLUDE without a second word gets no such entry.
  if (type == "INCLUDE" && words.size() > 1) block.parameters.set("copybook", std::string(words[1]));

  // The names are joined by commas without blanks, as in A,B. The entry is left out when there are
  // none, so readers must expect the key to be absent.
  std::string host_variables;
  for (const std::string_view name : find_host_variables(body)) {
    if (!host_variables.empty()) host_variables += ',';
    host_variables += name;
  }
  if (!host_variables.empty()) block.parameters.set("host_variables", std::move(host_variables));
  return block;
}

ExecBlock _parse_exec_cics(std::string_view body, std::string_view raw) {
  const std::vector<std::string_view> words = text::split_ws(body);
  ExecBlock block{"CICS", first_word_upper(words), std::string(raw), {}};
  block.parameters.set("cics_body", std::string(body));
  collect_options(body, block.parameters);
  std::string_view type;
  // HANDLE is classed by its second word: HANDLE AID gives HANDLE_AID, and a missing or unlisted
  // word gives ERROR_HANDLING.
  if (block.command == "HANDLE") {
    const std::string second = words.size() > 1 ? text::to_upper(words[1]) : std::string();
    type = class_of(CICS_HANDLE_TYPES, second, "ERROR_HANDLING");
  } else {
    type = class_of(CICS_COMMAND_TYPES, block.command, "OTHER");
  }
  // Set after the options, so the class is what a reader finds under this key even when the
  // command has an option spelled TYPE.
  block.parameters.set("type", std::string(type));
  return block;
}

// The type is IMS whatever the command is, so no table is consulted. GU SEGMENT(PART) gives the
// command GU and an entry SEGMENT with the value PART.
ExecBlock _parse_exec_dli(std::string_view body, std::string_view raw) {
  ExecBlock block{"DLI", first_word_upper(text::split_ws(body)), std::string(raw), {}};
  block.parameters.set("dli_body", std::string(body));
  block.parameters.set("type", "IMS");
  collect_options(body, block.parameters);
  return block;
}

}  // namespace cobridge
