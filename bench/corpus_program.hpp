// Internals of the synthetic program writer, shared by its three parts: the data division
// (corpus_data_division.cpp), the statements (corpus_statements.cpp) and the program frame with the
// paragraphs and the fixed-format rendering (corpus_program.cpp).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corpus_generator_lib.hpp"

namespace cobridge::corpus::program {

constexpr int CODE_WIDTH = 65;  // columns 8 to 72
constexpr int WRAP_WIDTH = 64;  // one column stays free for a closing period
constexpr int AREA_B = 4;       // column 12
constexpr int NEST = 3;         // indentation per nesting level
constexpr int MAX_DEPTH = 3;

struct SourceLine {
  char indicator = ' ';
  std::string code;      // from column 8 on
  bool exec = false;     // belongs to an embedded EXEC block
  std::string stand_in;  // replaces the block's first line where no precompiler is at hand
};
using Lines = std::vector<SourceLine>;

enum class Kind { ALPHA, INTEGER, DECIMAL, EDITED };

struct Field {
  std::string name;
  Kind kind = Kind::ALPHA;
  int size = 1;  // characters of an alphanumeric item
};

struct Condition {
  std::string field;                                       // PIC X item
  std::vector<std::pair<std::string, std::string>> names;  // level-88 name, value
};

struct Table {
  std::string entry;
  std::string index;
  int occurs = 1;
  std::vector<Field> fields;
};

struct FileInfo {
  std::string select;
  std::string record;
  std::string status;
  std::string eof;  // level-88 name of the end-of-file switch
  std::string counter;
  std::vector<Field> fields;
  bool input = true;
};

struct HostGroup {
  std::string table;  // SQL table name
  std::string cursor;
  std::vector<Field> columns;
};

struct Symbols {
  std::vector<Field> alphas, integers, decimals, edited;
  std::vector<std::string> groups;
  std::vector<Condition> conditions;
  std::vector<Table> tables;
  std::vector<FileInfo> files;
  std::vector<HostGroup> hosts;
  std::vector<std::string> paragraphs;  // worker paragraphs defined so far

  // Sizes of the lists a data group adds to, so that a group that does not fit can be taken back.
  struct Mark {
    std::size_t alphas, integers, decimals, edited, groups, conditions, tables;
  };
  Mark mark() const {
    return {alphas.size(), integers.size(),   decimals.size(), edited.size(),
            groups.size(), conditions.size(), tables.size()};
  }
  void rollback(const Mark& m) {
    alphas.resize(m.alphas);
    integers.resize(m.integers);
    decimals.resize(m.decimals);
    edited.resize(m.edited);
    groups.resize(m.groups);
    conditions.resize(m.conditions);
    tables.resize(m.tables);
  }
};

inline const std::vector<std::string_view> ENTITIES{"CUST",    "ACCT",   "ORDER",    "ITEM",   "INVOICE", "PAYMENT",
                                                    "CLAIM",   "POLICY", "EMPLOYEE", "VENDOR", "LEDGER",  "BRANCH",
                                                    "PRODUCT", "TRANS",  "RATE",     "TAX"};
inline const std::vector<std::string_view> ALPHA_ATTRS{"NAME", "ADDR",   "CITY",  "CODE",  "DESC", "REF",
                                                       "TYPE", "REGION", "EMAIL", "PHONE", "NOTE", "KEY"};
inline const std::vector<std::string_view> INTEGER_ATTRS{"ID", "COUNT", "QTY", "DAYS", "SEQ", "NUM", "YEAR", "TERM"};
inline const std::vector<std::string_view> DECIMAL_ATTRS{"AMT", "BALANCE", "PRICE", "TOTAL", "LIMIT", "FEE", "NET"};
inline const std::vector<std::string_view> STATES{"ACTIVE", "CLOSED", "PENDING", "HOLD",
                                                  "VALID",  "ERROR",  "NEW",     "UNPAID"};
inline const std::vector<std::string_view> PARAGRAPH_VERBS{"VALIDATE", "CALC",   "LOAD",  "UPDATE", "PRINT", "CHECK",
                                                           "BUILD",    "FORMAT", "APPLY", "POST",   "MATCH", "EDIT"};
inline const std::vector<std::string_view> INTEGER_PICTURES{"PIC 9(4) COMP",   "PIC S9(8) COMP",   "PIC 9(7)",
                                                            "PIC 9(9) COMP-3", "PIC S9(4) BINARY", "PIC 9(5)"};
inline const std::vector<std::string_view> DECIMAL_PICTURES{"PIC S9(7)V99 COMP-3", "PIC 9(5)V99",
                                                            "PIC S9(11)V99 COMP-3", "PIC S9(3)V9(4) COMP-3"};
inline const std::vector<std::string_view> EDITED_PICTURES{"PIC Z,ZZZ,ZZ9.99-", "PIC ZZZ,ZZ9", "PIC -(7)9.99"};
inline const std::vector<int> ALPHA_SIZES{1, 2, 3, 5, 8, 10, 12, 20, 30, 40, 50, 80};
inline const std::vector<std::string_view> WORDS{"ACTIVE", "CLOSED",  "N/A",  "UNKNOWN", "OK",  "ERROR", "PENDING",
                                                 "TOTAL",  "DEFAULT", "NONE", "EUR",     "USD", "MAIN",  "REJECTED"};
inline const std::vector<std::string_view> PHRASES{
    "VALIDATE THE INPUT RECORD BEFORE POSTING",
    "ACCUMULATE TOTALS FOR THE CONTROL REPORT",
    "CHECK FOR END OF FILE",
    "CALL THE COMMON DATE ROUTINE",
    "SKIP RECORDS MARKED AS DELETED",
    "APPLY THE DISCOUNT TABLE",
    "REQ 4711: ROUND TO TWO DECIMALS",
    "NOTE: KEEP IN STEP WITH THE MASTER FILE LAYOUT",
    "FIX FOR PROBLEM TICKET 20318",
    "TABLE IS LOADED ONCE PER RUN",
    "Prüfung der Eingabedaten (Änderung 2014)",
    "Calcul des intérêts échus à la fin du mois",
    "月次合計を計算する",
    "Überweisung nur bei gültiger Bankleitzahl",
};
inline const std::vector<std::string_view> AUTHORS{"J SMITH",  "M MUELLER", "A DUPONT",
                                                   "K TANAKA", "R JONES",   "L ROSSI"};

std::string pad3(int number);
// Cuts a comment to the code area without splitting a character.
std::string fit_comment(std::string text);
// Words of a statement; a quoted literal stays one word.
std::vector<std::string_view> split_words(std::string_view text);
void comment(Lines& out, std::string text);
// Appends a line of code, wrapped at word boundaries when it would pass column 71; continuation lines
// are indented one step further.
void emit(Lines& out, int indent, std::string_view text, bool exec = false);
void append(Lines& out, Lines&& piece);
// Ends the sentence on the last line of code.
void close_sentence(Lines& out);

// Builds one program. Every name a statement uses is declared, so a COBOL compiler accepts the
// program (EXEC blocks aside, which the compiler-checkable rendering turns into comments).
class ProgramBuilder {
 public:
  explicit ProgramBuilder(const ProgramPlan& plan) : plan_(plan), rng_(plan.seed) {}

  Lines build();

 private:
  const ProgramPlan& plan_;
  SplitMix64 rng_;
  Symbols sym_;
  int group_number_ = 0;
  bool sections_ = false;
  bool subprogram_ = false;

  std::string entity() { return std::string{rng_.pick(ENTITIES)}; }
  std::string literal_for(int size);
  Field make_field(const std::string& prefix, const std::string& entity, Kind kind, std::string_view attr);
  std::string picture(const Field& field);
  void data_entry(Lines& out, int indent, int level, const Field& field, bool with_value);
  void register_field(const Field& field);

  void identification(Lines& out);
  void environment(Lines& out);
  void file_section(Lines& out);
  void fixed_working_storage(Lines& out);
  void linkage(Lines& out);
  void random_group(Lines& out);
  void record_group(Lines& out, const std::string& e, const std::string& n);
  void table_group(Lines& out, const std::string& e, const std::string& n);
  void switch_group(Lines& out, const std::string& e, const std::string& n);
  void totals_group(Lines& out, const std::string& e, const std::string& n);
  void date_group(Lines& out, const std::string& e, const std::string& n);
  void report_group(Lines& out, const std::string& e, const std::string& n);

  void paragraph_header(Lines& out, const std::string& name, bool banner);
  void main_paragraph(Lines& out);
  void init_paragraph(Lines& out);
  void finish_paragraph(Lines& out);
  void workers(Lines& out, int budget);
  void paragraph_body(Lines& out, int budget);

  // Operands and conditions.
  const Field& any_alpha() { return rng_.pick(sym_.alphas); }
  const Field& any_integer() { return rng_.pick(sym_.integers); }
  const Field& any_decimal() { return rng_.pick(sym_.decimals); }
  std::string numeric_operand();
  std::string condition_name();
  std::string condition(int parts = 2);

  // Statements.
  void statement(Lines& out, int indent, int depth);
  void one_liner(Lines& out, int indent);
  void stmt_move(Lines& out, int indent);
  void stmt_arithmetic(Lines& out, int indent, int depth);
  void stmt_compute(Lines& out, int indent);
  void stmt_if(Lines& out, int indent, int depth);
  void stmt_evaluate(Lines& out, int indent, int depth);
  void stmt_perform(Lines& out, int indent, int depth);
  void stmt_display(Lines& out, int indent);
  void stmt_set(Lines& out, int indent);
  void stmt_call(Lines& out, int indent, int depth);
  void stmt_text(Lines& out, int indent);
  void stmt_read(Lines& out, int indent, int depth);
  void stmt_write(Lines& out, int indent);
  void stmt_sql(Lines& out, int indent, int depth);
  void stmt_cics(Lines& out, int indent, int depth);
  void branch(Lines& out, int indent, int depth, int count);
  // A block that stands as a statement gets a CONTINUE as its compiler-checkable stand-in.
  void exec_block(Lines& out, int indent, std::string_view head, const std::vector<std::string>& body,
                  bool statement = true);
};

}  // namespace cobridge::corpus::program
