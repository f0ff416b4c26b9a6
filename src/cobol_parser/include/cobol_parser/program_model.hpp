// The in-memory form of one parsed COBOL program. Plain records with defaults;
// each owns its lists outright. Filled by CobolParser, read by every later stage.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cobridge {

enum class StatementType {
  MOVE,
  ADD,
  SUBTRACT,
  MULTIPLY,
  DIVIDE,
  COMPUTE,
  IF,
  ELSE,
  END_IF,
  EVALUATE,
  WHEN,
  END_EVALUATE,
  PERFORM,
  DISPLAY,
  ACCEPT,
  READ,
  WRITE,
  OPEN,
  CLOSE,
  STOP_RUN,
  GOBACK,
  CALL,
  STRING,
  UNSTRING,
  INSPECT,
  INITIALIZE,
  SET,
  EXIT,
  CONTINUE,
  GO_TO,
  EXEC_SQL,
  EXEC_CICS,
  EXEC_DLI,
  EXEC_OTHER,
  XML_GENERATE,
  XML_PARSE,
  JSON_GENERATE,
  JSON_PARSE,
  INVOKE,
  ENTER,
  UNKNOWN,
};

inline constexpr std::size_t STATEMENT_TYPE_COUNT = 41;

// Every member in declaration order.
const std::array<StatementType, STATEMENT_TYPE_COUNT>& all_statement_types();
// The member's text value, e.g. "STOP RUN" for STOP_RUN.
std::string_view statement_type_text(StatementType type);

struct DataItem {
  int level = 0;
  std::string name;
  std::string picture;
  std::string usage;
  std::optional<std::string> value;
  bool value_is_literal = false;  // VALUE 'ZERO' is the text ZERO, VALUE ZERO the constant
  std::int64_t occurs = 0;
  std::string occurs_depending;
  std::string redefines;
  bool is_filler = false;
  std::vector<DataItem> children;
  bool is_88_level = false;
  std::vector<std::string> condition_values;
  std::uint32_t source_line = 0;  // where its entry begins in the source, as for a Statement
  // The entry's words after its name, as written: clauses the fields above do not
  // keep (SIGN, JUSTIFIED, BLANK WHEN ZERO, INDEXED BY, VALUE THRU) are read from here.
  std::string clauses;

  bool is_group() const;
  std::string java_type() const;
  std::string to_class_name() const;
  std::string to_field_name() const;
};

struct Statement;

struct WhenBlock {
  std::string condition;  // the words after WHEN, e.g. "OTHER" or "1 ALSO 2"
  std::vector<Statement> statements;
};

// The conditional phrases that end-capable statements carry, each with the
// statements run when it applies.
enum class PhraseKind : std::uint8_t {
  AT_END,
  NOT_AT_END,  // READ, RETURN, SEARCH (AT END only)
  INVALID_KEY,
  NOT_INVALID_KEY,  // READ, WRITE, REWRITE, DELETE, START
  ON_SIZE_ERROR,
  NOT_ON_SIZE_ERROR,  // ADD, SUBTRACT, MULTIPLY, DIVIDE, COMPUTE
  ON_OVERFLOW,
  NOT_ON_OVERFLOW,  // STRING, UNSTRING, CALL
  ON_EXCEPTION,
  NOT_ON_EXCEPTION,  // CALL, ACCEPT, DISPLAY, INVOKE, XML and JSON statements
  AT_END_OF_PAGE,
  NOT_AT_END_OF_PAGE,  // WRITE
};

inline constexpr std::size_t PHRASE_KIND_COUNT = 12;

// The phrase's full wording, e.g. "NOT ON SIZE ERROR" for NOT_ON_SIZE_ERROR.
std::string_view phrase_kind_text(PhraseKind kind);

struct ConditionalPhrase {
  PhraseKind kind = PhraseKind::AT_END;
  std::string words;  // as written, where AT, ON and KEY may be left out: "SIZE ERROR", "NOT AT END"
  std::vector<Statement> statements;
};

// Where the nested statements of each kind live:
// - IF: `children` is the true branch, `else_children` the ELSE branch.
// - EVALUATE: `when_blocks`, one per WHEN; statements written before the first
//   WHEN (which COBOL does not allow) are kept in `children`.
// - SEARCH: `when_blocks`, one per WHEN; AT END in `phrases`.
// - READ: AT END in `else_children`, NOT AT END in `children`, INVALID KEY and
//   NOT INVALID KEY in `phrases`.
// - PERFORM with `is_inline`: `children` is the loop body.
// - Every other statement: its conditional phrases in `phrases`, in source order.
struct Statement {
  StatementType type = StatementType::UNKNOWN;
  std::string raw_text;
  std::vector<std::string> tokens;
  std::vector<Statement> children;
  std::vector<Statement> else_children;
  std::vector<WhenBlock> when_blocks;
  std::vector<ConditionalPhrase> phrases;
  bool is_inline = false;  // PERFORM without a procedure name: its statements follow it
  // The line of the source file where the statement begins, from 1; a statement
  // copied from a copybook has the line of its COPY statement. 0 when unknown.
  std::uint32_t source_line = 0;
  bool ends_sentence = false;  // a separator period follows it (statements standing in a paragraph)

  Statement() = default;
  Statement(StatementType t, std::string text) : type(t), raw_text(std::move(text)) {}
  // Nesting follows the source's depth, which is unbounded: releasing a tree
  // walks it with an explicit stack instead of recursing.
  ~Statement();
  Statement(Statement&&) noexcept = default;
  Statement& operator=(Statement&&) noexcept = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool has_nested() const {
    return !children.empty() || !else_children.empty() || !when_blocks.empty() || !phrases.empty();
  }
};

// Calls visit(list) for each list of statements nested directly in `stmt`:
// children, else_children, each WHEN's and each phrase's statements.
template <typename Visit>
void for_each_nested_list(const Statement& stmt, Visit&& visit) {
  visit(stmt.children);
  visit(stmt.else_children);
  for (const WhenBlock& when : stmt.when_blocks) visit(when.statements);
  for (const ConditionalPhrase& phrase : stmt.phrases) visit(phrase.statements);
}

template <typename Visit>
void for_each_nested_list(Statement& stmt, Visit&& visit) {
  visit(stmt.children);
  visit(stmt.else_children);
  for (WhenBlock& when : stmt.when_blocks) visit(when.statements);
  for (ConditionalPhrase& phrase : stmt.phrases) visit(phrase.statements);
}

struct Paragraph {
  std::string name;
  std::vector<Statement> statements;
  std::uint32_t source_line = 0;  // of its header, as for a Statement; 0 for a paragraph without one
};

struct Section {
  std::string name;
  std::vector<Paragraph> paragraphs;
  std::uint32_t source_line = 0;  // of its header, as for a Statement
};

struct FileDefinition {
  std::string select_name;
  std::string assign_to;
  std::string organization = "SEQUENTIAL";
  std::string access_mode = "SEQUENTIAL";
  std::string file_status;
  std::string fd_name;
  std::string record_name;
  std::vector<DataItem> data_items;
};

struct CobolProgram {
  std::string program_id;
  std::string author;
  std::string date_written;
  std::string source_file;
  std::vector<FileDefinition> files;
  std::vector<DataItem> working_storage;
  std::vector<DataItem> local_storage;
  std::vector<DataItem> linkage_section;
  std::vector<DataItem> screen_section;
  std::vector<Section> sections;
  // How many of the sections stand between DECLARATIVES and END DECLARATIVES:
  // the first ones. Their procedures run when their USE condition arises, so
  // the program starts after them.
  std::size_t declarative_sections = 0;
  std::vector<Paragraph> paragraphs;
  std::vector<std::string> copy_members;
  std::vector<std::string> called_programs;
  std::string vendor_type = "standard";
  bool has_exec_sql = false;
  bool has_exec_cics = false;
  bool has_exec_dli = false;
  std::vector<std::string> exec_data_blocks;
  bool has_class_id = false;
  std::string class_id;
  // The PROCEDURE DIVISION header is followed by text of the program's own, so
  // that a program without paragraphs or statements lost what it had.
  bool has_procedure_text = false;
  // The PROCEDURE DIVISION header after those words, up to its period
  // ("USING A B RETURNING C"): how a called program receives its arguments.
  std::string procedure_header;
};

}  // namespace cobridge
