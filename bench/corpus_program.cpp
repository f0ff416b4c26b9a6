// Text of one synthetic program: identification and environment, a data division built from a few
// group shapes (records, OCCURS tables, level-88 switches, REDEFINES, report lines, SQL host
// variables), and a procedure division of paragraphs filled with a weighted mix of statements.
// Every name a statement uses is declared, so a COBOL compiler accepts the program (EXEC blocks
// aside, which the compiler-checkable rendering turns into comments).
#include "corpus_generator_lib.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace cobridge::corpus {
namespace {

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
    std::string field;  // PIC X item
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
    std::string eof;        // level-88 name of the end-of-file switch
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
        return {alphas.size(), integers.size(), decimals.size(), edited.size(), groups.size(), conditions.size(),
                tables.size()};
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

const std::vector<std::string_view> ENTITIES{"CUST", "ACCT",  "ORDER",  "ITEM",   "INVOICE", "PAYMENT",
                                             "CLAIM", "POLICY", "EMPLOYEE", "VENDOR", "LEDGER", "BRANCH",
                                             "PRODUCT", "TRANS", "RATE",    "TAX"};
const std::vector<std::string_view> ALPHA_ATTRS{"NAME", "ADDR", "CITY", "CODE",  "DESC", "REF",
                                                "TYPE", "REGION", "EMAIL", "PHONE", "NOTE", "KEY"};
const std::vector<std::string_view> INTEGER_ATTRS{"ID", "COUNT", "QTY", "DAYS", "SEQ", "NUM", "YEAR", "TERM"};
const std::vector<std::string_view> DECIMAL_ATTRS{"AMT", "BALANCE", "PRICE", "TOTAL", "LIMIT", "FEE", "NET"};
const std::vector<std::string_view> STATES{"ACTIVE", "CLOSED", "PENDING", "HOLD", "VALID", "ERROR", "NEW", "UNPAID"};
const std::vector<std::string_view> PARAGRAPH_VERBS{"VALIDATE", "CALC", "LOAD", "UPDATE", "PRINT", "CHECK",
                                                     "BUILD",    "FORMAT", "APPLY", "POST", "MATCH", "EDIT"};
const std::vector<std::string_view> INTEGER_PICTURES{"PIC 9(4) COMP", "PIC S9(8) COMP", "PIC 9(7)",
                                                      "PIC 9(9) COMP-3", "PIC S9(4) BINARY", "PIC 9(5)"};
const std::vector<std::string_view> DECIMAL_PICTURES{"PIC S9(7)V99 COMP-3", "PIC 9(5)V99", "PIC S9(11)V99 COMP-3",
                                                      "PIC S9(3)V9(4) COMP-3"};
const std::vector<std::string_view> EDITED_PICTURES{"PIC Z,ZZZ,ZZ9.99-", "PIC ZZZ,ZZ9", "PIC -(7)9.99"};
const std::vector<int> ALPHA_SIZES{1, 2, 3, 5, 8, 10, 12, 20, 30, 40, 50, 80};
const std::vector<std::string_view> WORDS{"ACTIVE", "CLOSED", "N/A",  "UNKNOWN", "OK",   "ERROR", "PENDING",
                                          "TOTAL",  "DEFAULT", "NONE", "EUR",    "USD",  "MAIN",  "REJECTED"};
const std::vector<std::string_view> PHRASES{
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
const std::vector<std::string_view> AUTHORS{"J SMITH", "M MUELLER", "A DUPONT", "K TANAKA", "R JONES", "L ROSSI"};

std::string pad3(int number) {
    std::string digits = std::to_string(number);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return digits;
}

// Cuts a comment to the code area without splitting a character.
std::string fit_comment(std::string text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && ++count > CODE_WIDTH) {
            text.resize(i);
            break;
        }
    }
    return text;
}

// Words of a statement; a quoted literal stays one word.
std::vector<std::string_view> split_words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        if (i == text.size()) break;
        const std::size_t start = i;
        char quote = 0;
        while (i < text.size() && (quote != 0 || text[i] != ' ')) {
            if (quote == 0 && (text[i] == '\'' || text[i] == '"')) {
                quote = text[i];
            } else if (text[i] == quote) {
                quote = 0;
            }
            ++i;
        }
        words.push_back(text.substr(start, i - start));
    }
    return words;
}

void comment(Lines& out, std::string text) {
    out.push_back({'*', fit_comment(std::move(text))});
}

// Appends a line of code, wrapped at word boundaries when it would pass column 71; continuation lines
// are indented one step further.
void emit(Lines& out, int indent, std::string_view text, bool exec = false) {
    if (indent + static_cast<int>(text.size()) <= WRAP_WIDTH) {
        out.push_back({' ', std::string(static_cast<std::size_t>(indent), ' ') + std::string{text}, exec});
        return;
    }
    std::string line(static_cast<std::size_t>(indent), ' ');
    bool first_word = true;
    for (std::string_view word : split_words(text)) {
        if (!first_word && line.size() + 1 + word.size() > static_cast<std::size_t>(WRAP_WIDTH)) {
            out.push_back({' ', std::move(line), exec});
            line.assign(static_cast<std::size_t>(indent + 4), ' ');
            first_word = true;
        }
        if (!first_word) line += ' ';
        line += word;
        first_word = false;
    }
    out.push_back({' ', std::move(line), exec});
}

void append(Lines& out, Lines&& piece) {
    out.insert(out.end(), std::make_move_iterator(piece.begin()), std::make_move_iterator(piece.end()));
}

// Ends the sentence on the last line of code.
void close_sentence(Lines& out) {
    for (auto line = out.rbegin(); line != out.rend(); ++line) {
        if (line->indicator == ' ' && !line->code.empty()) {
            if (line->exec) throw std::logic_error("an embedded block must not end a sentence");
            line->code += '.';
            return;
        }
    }
}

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

std::string ProgramBuilder::literal_for(int size) {
    std::string word{rng_.pick(WORDS)};
    if (static_cast<int>(word.size()) > size) word.resize(static_cast<std::size_t>(size));
    return "'" + word + "'";
}

Field ProgramBuilder::make_field(const std::string& prefix, const std::string& e, Kind kind, std::string_view attr) {
    Field field;
    field.name = prefix + "-" + e + "-" + std::string{attr} + "-" + pad3(group_number_);
    field.kind = kind;
    field.size = kind == Kind::ALPHA ? rng_.pick(ALPHA_SIZES) : 0;
    return field;
}

std::string ProgramBuilder::picture(const Field& field) {
    switch (field.kind) {
        case Kind::ALPHA: return field.size == 1 ? "PIC X" : "PIC X(" + std::to_string(field.size) + ")";
        case Kind::INTEGER: return std::string{rng_.pick(INTEGER_PICTURES)};
        case Kind::DECIMAL: return std::string{rng_.pick(DECIMAL_PICTURES)};
        case Kind::EDITED: return std::string{rng_.pick(EDITED_PICTURES)};
    }
    return "PIC X";
}

void ProgramBuilder::data_entry(Lines& out, int indent, int level, const Field& field, bool with_value) {
    std::string text = (level < 10 ? "0" : "") + std::to_string(level) + "  " + field.name;
    text.resize(std::max<std::size_t>(text.size() + 1, 32), ' ');
    text += picture(field);
    if (with_value) {
        if (field.kind == Kind::ALPHA) {
            text += rng_.percent(60) ? " VALUE SPACES" : " VALUE " + literal_for(field.size);
        } else if (field.kind != Kind::EDITED) {
            text += rng_.percent(50) ? " VALUE ZERO" : " VALUE 0";
        }
    }
    emit(out, indent, text + ".");
}

void ProgramBuilder::register_field(const Field& field) {
    switch (field.kind) {
        case Kind::ALPHA: sym_.alphas.push_back(field); break;
        case Kind::INTEGER: sym_.integers.push_back(field); break;
        case Kind::DECIMAL: sym_.decimals.push_back(field); break;
        case Kind::EDITED: sym_.edited.push_back(field); break;
    }
}

void ProgramBuilder::identification(Lines& out) {
    const std::string rule = std::string(CODE_WIDTH - 1, '=') + "*";
    comment(out, rule);
    comment(out, " PROGRAM-ID : " + plan_.program_id);
    comment(out, " FOLDER     : " + (plan_.folder.empty() ? std::string{"."} : plan_.folder));
    comment(out, " PURPOSE    : " + std::string{rng_.pick(PHRASES)});
    comment(out, std::string(CODE_WIDTH - 1, '-') + "*");
    comment(out, " CHANGE LOG");
    const int changes = rng_.between(1, 6);
    for (int i = 0; i < changes; ++i) {
        comment(out, " " + std::to_string(2001 + rng_.between(0, 22)) + "-0" + std::to_string(rng_.between(1, 9)) +
                         "-1" + std::to_string(rng_.between(0, 9)) + "  " + std::string{rng_.pick(PHRASES)});
    }
    comment(out, rule);
    emit(out, 0, "IDENTIFICATION DIVISION.");
    emit(out, 0, "PROGRAM-ID. " + plan_.program_id + ".");
    emit(out, 0, "AUTHOR. " + std::string{rng_.pick(AUTHORS)} + ".");
    emit(out, 0, "DATE-WRITTEN. " + std::to_string(1988 + rng_.between(0, 30)) + "-0" +
                     std::to_string(rng_.between(1, 9)) + "-2" + std::to_string(rng_.between(0, 8)) + ".");
}

void ProgramBuilder::environment(Lines& out) {
    emit(out, 0, "ENVIRONMENT DIVISION.");
    emit(out, 0, "CONFIGURATION SECTION.");
    emit(out, 0, "SOURCE-COMPUTER. IBM-370.");
    emit(out, 0, "OBJECT-COMPUTER. IBM-370.");
    if (sym_.files.empty()) return;
    emit(out, 0, "INPUT-OUTPUT SECTION.");
    emit(out, 0, "FILE-CONTROL.");
    for (const FileInfo& file : sym_.files) {
        const char quote = rng_.percent(70) ? '\'' : '"';
        emit(out, AREA_B, "SELECT " + file.select + " ASSIGN TO " + quote + file.select.substr(0, 4) +
                              (file.input ? "IN" : "OUT") + file.status.substr(file.status.size() - 1) + quote);
        emit(out, AREA_B + 4, rng_.percent(70) ? "ORGANIZATION IS LINE SEQUENTIAL" : "ORGANIZATION IS SEQUENTIAL");
        emit(out, AREA_B + 4, "FILE STATUS IS " + file.status + ".");
    }
}

void ProgramBuilder::file_section(Lines& out) {
    emit(out, 0, "FILE SECTION.");
    for (const FileInfo& file : sym_.files) {
        emit(out, 0, "FD  " + file.select);
        if (rng_.percent(50)) emit(out, AREA_B, "RECORDING MODE IS F");
        emit(out, AREA_B, "LABEL RECORDS ARE STANDARD.");
        emit(out, 0, "01  " + file.record + ".");
        for (const Field& field : file.fields) data_entry(out, AREA_B, 5, field, false);
    }
}

void ProgramBuilder::fixed_working_storage(Lines& out) {
    emit(out, 0, "WORKING-STORAGE SECTION.");
    emit(out, 0, "01  WS-PROGRAM-NAME             PIC X(12) VALUE '" + plan_.program_id + "'.");
    if (plan_.kind == ProgramKind::SQL) {
        // The compiler-checkable rendering declares the one SQLCA field the statements test.
        out.push_back({' ', std::string(AREA_B, ' ') + "EXEC SQL INCLUDE SQLCA END-EXEC.", true,
                       "01  SQLCODE                     PIC S9(9) COMP-5."});
    }
    if (!sym_.files.empty()) {
        emit(out, 0, "01  WS-FILE-STATUS.");
        for (const FileInfo& file : sym_.files) {
            emit(out, AREA_B, "05  " + file.status + "                 PIC XX VALUE '00'.");
            const std::string tag = file.status.substr(6);
            emit(out, AREA_B + 4, "88  FS-" + tag + "-OK               VALUE '00'.");
            emit(out, AREA_B + 4, "88  FS-" + tag + "-END              VALUE '10'.");
            sym_.conditions.push_back({file.status, {{"FS-" + tag + "-OK", "00"}, {"FS-" + tag + "-END", "10"}}});
        }
        emit(out, 0, "01  WS-SWITCHES.");
        for (const FileInfo& file : sym_.files) {
            const std::string field = "WS-" + file.eof + "-SW";
            emit(out, AREA_B, "05  " + field + "               PIC X VALUE 'N'.");
            emit(out, AREA_B + 4, "88  " + file.eof + "                  VALUE 'Y'.");
            sym_.conditions.push_back({field, {{file.eof, "Y"}}});
        }
    }
    emit(out, 0, "01  WS-COUNTERS.");
    for (const FileInfo& file : sym_.files) {
        emit(out, AREA_B, "05  " + file.counter + "           PIC 9(9) COMP-3 VALUE ZERO.");
        sym_.integers.push_back({file.counter, Kind::INTEGER});
    }
    emit(out, AREA_B, "05  WS-SUB                      PIC 9(4) COMP VALUE ZERO.");
    sym_.integers.push_back({"WS-SUB", Kind::INTEGER});
    sym_.groups.push_back("WS-COUNTERS");
    emit(out, 0, "01  WS-WORK-FIELDS.");
    emit(out, AREA_B, "05  WS-WORK-AMT                 PIC S9(11)V99 COMP-3 VALUE ZERO.");
    emit(out, AREA_B, "05  WS-WORK-TEXT                PIC X(80) VALUE SPACES.");
    emit(out, AREA_B, "05  WS-EDIT-AMT                 PIC Z,ZZZ,ZZZ,ZZ9.99-.");
    emit(out, AREA_B, "05  WS-END-SW                   PIC X VALUE 'N'.");
    emit(out, AREA_B + 4, "88  END-OF-JOB                VALUE 'Y'.");
    emit(out, AREA_B + 4, "88  NOT-END-OF-JOB            VALUE 'N'.");
    sym_.decimals.push_back({"WS-WORK-AMT", Kind::DECIMAL});
    sym_.alphas.push_back({"WS-WORK-TEXT", Kind::ALPHA, 80});
    sym_.edited.push_back({"WS-EDIT-AMT", Kind::EDITED});
    sym_.conditions.push_back({"WS-END-SW", {{"END-OF-JOB", "Y"}, {"NOT-END-OF-JOB", "N"}}});
    if (plan_.kind == ProgramKind::CICS) {
        emit(out, 0, "01  WS-RESP                     PIC S9(8) COMP VALUE ZERO.");
        emit(out, 0, "01  WS-ABSTIME                  PIC S9(15) COMP-3 VALUE ZERO.");
        emit(out, 0, "01  WS-COMMAREA.");
        emit(out, AREA_B, "05  WS-CA-FUNCTION            PIC X(4).");
        emit(out, AREA_B, "05  WS-CA-KEY                 PIC X(12).");
        emit(out, AREA_B, "05  WS-CA-DATA                PIC X(200).");
        sym_.integers.push_back({"WS-RESP", Kind::INTEGER});
        sym_.alphas.push_back({"WS-CA-KEY", Kind::ALPHA, 12});
        sym_.groups.push_back("WS-COMMAREA");
    }
    if (plan_.kind == ProgramKind::SQL) {
        emit(out, AREA_B, "EXEC SQL BEGIN DECLARE SECTION END-EXEC.", true);
        const int groups = rng_.between(1, 3);
        for (int g = 0; g < groups; ++g) {
            ++group_number_;
            HostGroup host;
            const std::string e = entity();
            host.table = e + "_MASTER";
            host.cursor = "C_" + e + "_" + pad3(group_number_);
            emit(out, 0, "01  HV-" + e + "-" + pad3(group_number_) + ".");
            host.columns.push_back(make_field("HV", e, Kind::INTEGER, "ID"));
            host.columns.push_back(make_field("HV", e, Kind::ALPHA, "NAME"));
            host.columns.push_back(make_field("HV", e, Kind::DECIMAL, "AMT"));
            host.columns.push_back(make_field("HV", e, Kind::ALPHA, "CODE"));
            for (const Field& column : host.columns) {
                data_entry(out, AREA_B, 5, column, false);
                register_field(column);
            }
            sym_.hosts.push_back(std::move(host));
        }
        emit(out, AREA_B, "EXEC SQL END DECLARE SECTION END-EXEC.", true);
        for (const HostGroup& host : sym_.hosts) {
            exec_block(out, AREA_B, "EXEC SQL",
                       {"DECLARE " + host.cursor + " CURSOR FOR", "SELECT ID, NAME, AMT, CODE", "FROM " + host.table,
                        "WHERE CODE = :" + host.columns[3].name, "ORDER BY ID"},
                       false);
            out.back().code += '.';
        }
    }
}

void ProgramBuilder::linkage(Lines& out) {
    if (plan_.kind == ProgramKind::CICS) {
        emit(out, 0, "LINKAGE SECTION.");
        emit(out, 0, "01  DFHCOMMAREA                 PIC X(216).");
    } else if (subprogram_) {
        emit(out, 0, "LINKAGE SECTION.");
        emit(out, 0, "01  LK-PARMS.");
        emit(out, AREA_B, "05  LK-FUNCTION               PIC X(4).");
        emit(out, AREA_B, "05  LK-RETURN-CODE            PIC S9(4) COMP.");
    }
}

void ProgramBuilder::record_group(Lines& out, const std::string& e, const std::string& n) {
    const std::string group = "WS-" + e + "-REC-" + n;
    emit(out, 0, "01  " + group + ".");
    sym_.groups.push_back(group);
    std::vector<std::string_view> alphas = ALPHA_ATTRS;
    std::vector<std::string_view> integers = INTEGER_ATTRS;
    std::vector<std::string_view> decimals = DECIMAL_ATTRS;
    const int count = rng_.between(3, 9);
    // Attributes are drawn without replacement so names stay unique within the group.
    for (int i = 0; i < count; ++i) {
        const auto roll = rng_.below(10);
        std::vector<std::string_view>& pool = roll < 5 ? alphas : roll < 7 ? integers : decimals;
        if (pool.empty()) continue;
        const std::size_t at = rng_.below(pool.size());
        const Kind kind = roll < 5 ? Kind::ALPHA : roll < 7 ? Kind::INTEGER : Kind::DECIMAL;
        const Field field = make_field("WS", e, kind, pool[at]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        data_entry(out, AREA_B, 5, field, rng_.percent(60));
        register_field(field);
        if (rng_.percent(8)) emit(out, AREA_B, "05  FILLER                    PIC X(" + std::to_string(rng_.between(1, 20)) + ").");
    }
    if (rng_.percent(30) && alphas.size() >= 2) {
        emit(out, AREA_B, "05  WS-" + e + "-DETAIL-" + n + ".");
        for (int i = 0; i < 2; ++i) {
            const Field field = make_field("WS", e, Kind::ALPHA, alphas[static_cast<std::size_t>(i)]);
            data_entry(out, AREA_B + 4, 10, field, false);
            register_field(field);
        }
    }
}

void ProgramBuilder::table_group(Lines& out, const std::string& e, const std::string& n) {
    Table table;
    table.entry = "WS-" + e + "-ENTRY-" + n;
    table.index = "WS-" + e + "-IDX-" + n;
    table.occurs = rng_.pick(std::vector<int>{5, 10, 12, 20, 50, 100, 500});
    const std::string count = "WS-" + e + "-USED-" + n;
    emit(out, 0, "01  WS-" + e + "-TABLE-" + n + ".");
    emit(out, AREA_B, "05  " + count + "       PIC 9(4) COMP VALUE ZERO.");
    sym_.integers.push_back({count, Kind::INTEGER});
    emit(out, AREA_B, "05  " + table.entry + " OCCURS " + std::to_string(table.occurs) + " TIMES");
    emit(out, AREA_B + 8, "INDEXED BY " + table.index + ".");
    table.fields.push_back(make_field("WS", e, Kind::ALPHA, rng_.pick(ALPHA_ATTRS)));
    table.fields.push_back(make_field("WS", e, Kind::DECIMAL, rng_.pick(DECIMAL_ATTRS)));
    if (rng_.percent(50)) table.fields.push_back(make_field("WS", e, Kind::INTEGER, rng_.pick(INTEGER_ATTRS)));
    for (const Field& field : table.fields) data_entry(out, AREA_B + 4, 10, field, false);
    sym_.tables.push_back(std::move(table));
}

void ProgramBuilder::switch_group(Lines& out, const std::string& e, const std::string& n) {
    emit(out, 0, "01  WS-" + e + "-FLAGS-" + n + ".");
    Condition status{"WS-" + e + "-STATUS-" + n, {}};
    emit(out, AREA_B, "05  " + status.field + "      PIC X VALUE SPACE.");
    std::vector<std::string_view> states = STATES;
    const int count = rng_.between(2, 4);
    for (int i = 0; i < count; ++i) {
        const std::size_t at = rng_.below(states.size());
        const std::string name = e + "-" + std::string{states[at]} + "-" + n;
        const std::string value(1, static_cast<char>('A' + i));
        states.erase(states.begin() + static_cast<std::ptrdiff_t>(at));
        emit(out, AREA_B + 4, "88  " + name + " VALUE '" + value + "'.");
        status.names.emplace_back(name, value);
    }
    if (rng_.percent(30)) emit(out, AREA_B + 4, "88  " + e + "-KNOWN-" + n + " VALUES 'A' 'B' 'C'.");
    sym_.conditions.push_back(std::move(status));
    Condition found{"WS-" + e + "-FOUND-SW-" + n, {{e + "-FOUND-" + n, "Y"}, {e + "-MISSING-" + n, "N"}}};
    emit(out, AREA_B, "05  " + found.field + "    PIC X VALUE 'N'.");
    for (const auto& [name, value] : found.names) emit(out, AREA_B + 4, "88  " + name + " VALUE '" + value + "'.");
    sym_.conditions.push_back(std::move(found));
}

void ProgramBuilder::totals_group(Lines& out, const std::string& e, const std::string& n) {
    const std::string group = "WS-" + e + "-TOTALS-" + n;
    emit(out, 0, "01  " + group + ".");
    sym_.groups.push_back(group);
    std::vector<std::string_view> attrs = DECIMAL_ATTRS;
    const int count = rng_.between(2, 5);
    for (int i = 0; i < count; ++i) {
        const std::size_t at = rng_.below(attrs.size());
        const Field field = make_field("WS", e, Kind::DECIMAL, attrs[at]);
        attrs.erase(attrs.begin() + static_cast<std::ptrdiff_t>(at));
        data_entry(out, AREA_B, 5, field, true);
        register_field(field);
    }
}

void ProgramBuilder::date_group(Lines& out, const std::string& e, const std::string& n) {
    const std::string date = "WS-" + e + "-DATE-" + n;
    emit(out, 0, "01  " + date + "         PIC 9(8) VALUE ZERO.");
    emit(out, 0, "01  " + date + "-R REDEFINES " + date + ".");
    for (std::string_view part : {"YYYY", "MM", "DD"}) {
        const std::string name = "WS-" + e + "-" + std::string{part} + "-" + n;
        emit(out, AREA_B, "05  " + name + "         PIC " + (part == "YYYY" ? "9(4)" : "99") + ".");
        sym_.integers.push_back({name, Kind::INTEGER});
    }
    sym_.integers.push_back({date, Kind::INTEGER});
}

void ProgramBuilder::report_group(Lines& out, const std::string& e, const std::string& n) {
    const std::string group = "WS-" + e + "-LINE-" + n;
    emit(out, 0, "01  " + group + ".");
    emit(out, AREA_B, "05  FILLER                    PIC X(12) VALUE '" + e.substr(0, 5) + " TOTAL'.");
    const Field amount = make_field("WS", e, Kind::EDITED, "OUT");
    data_entry(out, AREA_B, 5, amount, false);
    emit(out, AREA_B, "05  FILLER                    PIC X(3) VALUE SPACES.");
    const Field text = make_field("WS", e, Kind::ALPHA, "TXT");
    data_entry(out, AREA_B, 5, text, false);
    register_field(amount);
    register_field(text);
    sym_.groups.push_back(group);
}

void ProgramBuilder::random_group(Lines& out) {
    ++group_number_;
    const std::string e = entity();
    const std::string n = pad3(group_number_);
    if (rng_.percent(10)) comment(out, " " + std::string{rng_.pick(PHRASES)});
    switch (rng_.below(10)) {
        case 0:
        case 1:
        case 2: record_group(out, e, n); break;
        case 3:
        case 4: table_group(out, e, n); break;
        case 5:
        case 6: switch_group(out, e, n); break;
        case 7: totals_group(out, e, n); break;
        case 8: date_group(out, e, n); break;
        default: {
            if (rng_.percent(50)) {
                report_group(out, e, n);
            } else {
                const Kind kind = rng_.percent(50) ? Kind::INTEGER : Kind::ALPHA;
                const Field field = make_field("WS", e, kind, kind == Kind::ALPHA ? "NOTE" : "SEQ");
                data_entry(out, 0, 77, field, true);
                register_field(field);
            }
        }
    }
}

std::string ProgramBuilder::numeric_operand() {
    switch (rng_.below(4)) {
        case 0: return std::to_string(rng_.between(1, 999));
        case 1: return any_integer().name;
        default: return any_decimal().name;
    }
}

std::string ProgramBuilder::condition_name() {
    const Condition& condition = rng_.pick(sym_.conditions);
    return rng_.pick(condition.names).first;
}

std::string ProgramBuilder::condition(int parts) {
    std::string text;
    switch (rng_.below(7)) {
        case 0: text = condition_name(); break;
        case 1: text = "NOT " + condition_name(); break;
        case 2: text = any_integer().name + " > " + std::to_string(rng_.between(0, 500)); break;
        case 3: text = any_decimal().name + (rng_.percent(50) ? " < ZERO" : " > 1000.00"); break;
        case 4: text = any_alpha().name + (rng_.percent(50) ? " = SPACES" : " NOT = " + literal_for(1)); break;
        case 5: text = any_integer().name + " = " + any_integer().name; break;
        default:
            if (!sym_.tables.empty()) {
                const Table& table = rng_.pick(sym_.tables);
                text = table.fields[1].name + " (" + table.index + ") > ZERO";
            } else {
                text = condition_name();
            }
    }
    if (parts > 1 && rng_.percent(25)) text += (rng_.percent(60) ? " AND " : " OR ") + condition(1);
    return text;
}

void ProgramBuilder::one_liner(Lines& out, int indent) {
    switch (rng_.below(4)) {
        case 0: emit(out, indent, "ADD 1 TO " + any_integer().name); break;
        case 1: emit(out, indent, "MOVE SPACES TO " + any_alpha().name); break;
        case 2: emit(out, indent, "SET " + condition_name() + " TO TRUE"); break;
        default: emit(out, indent, "MOVE ZERO TO " + any_decimal().name);
    }
}

void ProgramBuilder::stmt_move(Lines& out, int indent) {
    switch (rng_.below(8)) {
        case 0: {
            const Field& target = any_alpha();
            emit(out, indent, "MOVE " + literal_for(target.size) + " TO " + target.name);
            break;
        }
        case 1: emit(out, indent, "MOVE " + any_alpha().name + " TO " + any_alpha().name); break;
        case 2: emit(out, indent, "MOVE " + any_integer().name + " TO " + any_integer().name); break;
        case 3: emit(out, indent, "MOVE " + any_decimal().name + " TO " + rng_.pick(sym_.edited).name); break;
        case 4: emit(out, indent, "MOVE ZERO TO " + any_decimal().name); break;
        case 5:
            if (!sym_.tables.empty()) {
                const Table& table = rng_.pick(sym_.tables);
                emit(out, indent, "MOVE " + table.fields[1].name + " (" + table.index + ") TO " + any_decimal().name);
                break;
            }
            [[fallthrough]];
        case 6:
            if (!sym_.files.empty()) {
                const FileInfo& file = rng_.pick(sym_.files);
                const Field& field = rng_.pick(file.fields);
                const Field& other = field.kind == Kind::ALPHA ? any_alpha() : any_decimal();
                emit(out, indent, file.input ? "MOVE " + field.name + " TO " + other.name
                                             : "MOVE " + other.name + " TO " + field.name);
                break;
            }
            [[fallthrough]];
        default: emit(out, indent, "MOVE " + any_decimal().name + " TO " + any_decimal().name);
    }
}

void ProgramBuilder::stmt_arithmetic(Lines& out, int indent, int depth) {
    const Field& target = rng_.percent(50) ? any_integer() : any_decimal();
    switch (rng_.below(5)) {
        case 0: emit(out, indent, "ADD " + numeric_operand() + " TO " + target.name); break;
        case 1: emit(out, indent, "SUBTRACT " + numeric_operand() + " FROM " + target.name); break;
        case 2:
            emit(out, indent, "MULTIPLY " + numeric_operand() + " BY " + any_decimal().name + " GIVING " +
                                  target.name + " ROUNDED");
            break;
        case 3:
            emit(out, indent, "ADD " + numeric_operand() + " " + numeric_operand() + " GIVING " + target.name);
            break;
        default:
            emit(out, indent, "DIVIDE " + any_decimal().name + " BY " + std::to_string(rng_.between(2, 12)) +
                                  " GIVING " + target.name + " ROUNDED");
            if (depth < MAX_DEPTH && rng_.percent(50)) {
                emit(out, indent + NEST, "ON SIZE ERROR");
                emit(out, indent + 2 * NEST, "MOVE ZERO TO " + target.name);
                emit(out, indent, "END-DIVIDE");
            }
    }
}

void ProgramBuilder::stmt_compute(Lines& out, int indent) {
    const Field& target = any_decimal();
    std::string expression = "(" + numeric_operand() + " + " + numeric_operand() + ")";
    if (rng_.percent(60)) expression += " * " + std::to_string(rng_.between(1, 9)) + "." + std::to_string(rng_.between(10, 99));
    if (rng_.percent(40)) expression += " - " + numeric_operand() + " / " + std::to_string(rng_.between(2, 100));
    emit(out, indent, "COMPUTE " + target.name + (rng_.percent(50) ? " ROUNDED" : "") + " = " + expression);
}

void ProgramBuilder::branch(Lines& out, int indent, int depth, int count) {
    for (int i = 0; i < count; ++i) statement(out, indent, depth);
}

void ProgramBuilder::stmt_if(Lines& out, int indent, int depth) {
    emit(out, indent, "IF " + condition());
    branch(out, indent + NEST, depth + 1, rng_.between(1, 3));
    if (rng_.percent(45)) {
        emit(out, indent, "ELSE");
        branch(out, indent + NEST, depth + 1, rng_.between(1, 2));
    }
    emit(out, indent, "END-IF");
}

void ProgramBuilder::stmt_evaluate(Lines& out, int indent, int depth) {
    const Condition& subject = rng_.pick(sym_.conditions);
    const bool on_true = rng_.percent(50);
    emit(out, indent, on_true ? "EVALUATE TRUE" : "EVALUATE " + subject.field);
    for (const auto& [name, value] : subject.names) {
        emit(out, indent + NEST, on_true ? "WHEN " + name : "WHEN '" + value + "'");
        branch(out, indent + 2 * NEST, depth + 1, rng_.between(1, 2));
    }
    emit(out, indent + NEST, "WHEN OTHER");
    branch(out, indent + 2 * NEST, depth + 1, 1);
    emit(out, indent, "END-EVALUATE");
}

void ProgramBuilder::stmt_perform(Lines& out, int indent, int depth) {
    const auto roll = rng_.below(10);
    if (roll < 5 && !sym_.paragraphs.empty()) {
        const std::string& target = rng_.pick(sym_.paragraphs);
        if (roll < 3) {
            emit(out, indent, "PERFORM " + target);
        } else if (roll == 3) {
            emit(out, indent, "PERFORM " + target + " UNTIL " + condition(1));
        } else {
            emit(out, indent, "PERFORM " + target + " " + std::to_string(rng_.between(2, 12)) + " TIMES");
        }
        return;
    }
    if (!sym_.tables.empty() && roll < 8) {
        const Table& table = rng_.pick(sym_.tables);
        emit(out, indent, "PERFORM VARYING " + table.index + " FROM 1 BY 1");
        emit(out, indent + 4, "UNTIL " + table.index + " > " + std::to_string(table.occurs));
        const Field& field = table.fields[1];
        emit(out, indent + NEST, "ADD " + field.name + " (" + table.index + ") TO " + any_decimal().name);
        if (rng_.percent(50)) branch(out, indent + NEST, depth + 1, 1);
    } else {
        emit(out, indent, "PERFORM VARYING WS-SUB FROM 1 BY 1 UNTIL WS-SUB > " + std::to_string(rng_.between(2, 40)));
        branch(out, indent + NEST, depth + 1, rng_.between(1, 2));
    }
    emit(out, indent, "END-PERFORM");
}

void ProgramBuilder::stmt_display(Lines& out, int indent) {
    switch (rng_.below(3)) {
        case 0: emit(out, indent, "DISPLAY WS-PROGRAM-NAME ' " + std::string{rng_.pick(WORDS)} + "'"); break;
        case 1: emit(out, indent, "DISPLAY '" + std::string{rng_.pick(WORDS)} + ": ' " + any_alpha().name); break;
        default: emit(out, indent, "DISPLAY 'COUNT ' " + any_integer().name + " ' AMOUNT ' " + rng_.pick(sym_.edited).name);
    }
}

void ProgramBuilder::stmt_set(Lines& out, int indent) {
    if (!sym_.tables.empty() && rng_.percent(40)) {
        const Table& table = rng_.pick(sym_.tables);
        emit(out, indent, rng_.percent(50) ? "SET " + table.index + " TO 1" : "SET " + table.index + " UP BY 1");
        return;
    }
    if (rng_.percent(20)) {
        emit(out, indent, "INITIALIZE " + rng_.pick(sym_.groups));
        return;
    }
    emit(out, indent, "SET " + condition_name() + " TO TRUE");
}

void ProgramBuilder::stmt_call(Lines& out, int indent, int depth) {
    std::string text = "CALL '" + std::string{rng_.pick(std::vector<std::string_view>{"DATEUTIL", "CUSTLKUP", "RATECALC",
                                                                                      "AUDITLOG", "CHKDIGIT", "FMTADDR"})} +
                       "' USING " + any_alpha().name;
    if (rng_.percent(60)) text += " " + any_integer().name;
    emit(out, indent, text);
    if (depth < MAX_DEPTH && rng_.percent(30)) {
        emit(out, indent + NEST, "ON EXCEPTION");
        emit(out, indent + 2 * NEST, "SET END-OF-JOB TO TRUE");
    }
    emit(out, indent, "END-CALL");
}

void ProgramBuilder::stmt_text(Lines& out, int indent) {
    switch (rng_.below(4)) {
        case 0:
            emit(out, indent, "STRING " + any_alpha().name + " DELIMITED BY SPACE");
            emit(out, indent + 4, "', ' DELIMITED BY SIZE");
            emit(out, indent + 4, any_alpha().name + " DELIMITED BY SIZE");
            emit(out, indent + 4, "INTO WS-WORK-TEXT");
            emit(out, indent, "END-STRING");
            break;
        case 1:
            emit(out, indent, "UNSTRING WS-WORK-TEXT DELIMITED BY ',' OR SPACE");
            emit(out, indent + 4, "INTO " + any_alpha().name + " " + any_alpha().name);
            emit(out, indent, "END-UNSTRING");
            break;
        case 2: emit(out, indent, "INSPECT " + any_alpha().name + " TALLYING WS-SUB FOR ALL SPACES"); break;
        default: emit(out, indent, "INSPECT " + any_alpha().name + " REPLACING ALL ',' BY SPACE");
    }
}

void ProgramBuilder::stmt_read(Lines& out, int indent, int depth) {
    std::vector<const FileInfo*> inputs;
    for (const FileInfo& file : sym_.files) {
        if (file.input) inputs.push_back(&file);
    }
    if (inputs.empty()) return stmt_write(out, indent);
    const FileInfo& file = *rng_.pick(inputs);
    emit(out, indent, "READ " + file.select);
    emit(out, indent + NEST, "AT END");
    emit(out, indent + 2 * NEST, "SET " + file.eof + " TO TRUE");
    emit(out, indent + NEST, "NOT AT END");
    emit(out, indent + 2 * NEST, "ADD 1 TO " + file.counter);
    if (depth < MAX_DEPTH && rng_.percent(50)) statement(out, indent + 2 * NEST, MAX_DEPTH);
    emit(out, indent, "END-READ");
}

void ProgramBuilder::stmt_write(Lines& out, int indent) {
    std::vector<const FileInfo*> outputs;
    for (const FileInfo& file : sym_.files) {
        if (!file.input) outputs.push_back(&file);
    }
    if (outputs.empty()) return stmt_move(out, indent);
    const FileInfo& file = *rng_.pick(outputs);
    const Field& field = rng_.pick(file.fields);
    emit(out, indent, "MOVE " + (field.kind == Kind::ALPHA ? any_alpha().name : any_decimal().name) + " TO " + field.name);
    emit(out, indent, "WRITE " + file.record);
    emit(out, indent, "ADD 1 TO " + file.counter);
}

void ProgramBuilder::exec_block(Lines& out, int indent, std::string_view head, const std::vector<std::string>& body,
                                bool statement) {
    const std::size_t first = out.size();
    emit(out, indent, head, true);
    for (const std::string& line : body) emit(out, indent + 4, line, true);
    emit(out, indent, "END-EXEC", true);
    if (statement) out[first].stand_in = std::string(static_cast<std::size_t>(indent), ' ') + "CONTINUE";
}

void ProgramBuilder::stmt_sql(Lines& out, int indent, int depth) {
    const HostGroup& host = rng_.pick(sym_.hosts);
    const auto& c = host.columns;
    switch (rng_.below(7)) {
        case 0:
            exec_block(out, indent, "EXEC SQL",
                       {"SELECT NAME, AMT, CODE", "INTO :" + c[1].name + ", :" + c[2].name + ",",
                        ":" + c[3].name, "FROM " + host.table, "WHERE ID = :" + c[0].name});
            break;
        case 1:
            exec_block(out, indent, "EXEC SQL",
                       {"UPDATE " + host.table, "SET AMT = :" + c[2].name + ", CODE = :" + c[3].name,
                        "WHERE ID = :" + c[0].name});
            break;
        case 2:
            exec_block(out, indent, "EXEC SQL",
                       {"INSERT INTO " + host.table + " (ID, NAME, AMT, CODE)", "VALUES (:" + c[0].name + ", :" + c[1].name + ",",
                        ":" + c[2].name + ", :" + c[3].name + ")"});
            break;
        case 3: exec_block(out, indent, "EXEC SQL", {"OPEN " + host.cursor}); break;
        case 4:
            exec_block(out, indent, "EXEC SQL",
                       {"FETCH " + host.cursor, "INTO :" + c[0].name + ", :" + c[1].name + ",",
                        ":" + c[2].name + ", :" + c[3].name});
            break;
        case 5: exec_block(out, indent, "EXEC SQL", {"CLOSE " + host.cursor}); break;
        default:
            out.push_back({' ', std::string(static_cast<std::size_t>(indent), ' ') + "EXEC SQL COMMIT END-EXEC", true,
                           std::string(static_cast<std::size_t>(indent), ' ') + "CONTINUE"});
    }
    if (rng_.percent(30) && depth < MAX_DEPTH) {
        emit(out, indent, "EVALUATE SQLCODE");
        emit(out, indent + NEST, "WHEN 0");
        branch(out, indent + 2 * NEST, MAX_DEPTH, 1);
        emit(out, indent + NEST, "WHEN 100");
        emit(out, indent + 2 * NEST, "SET END-OF-JOB TO TRUE");
        emit(out, indent + NEST, "WHEN OTHER");
        emit(out, indent + 2 * NEST, "DISPLAY 'SQL ERROR ' SQLCODE");
        emit(out, indent, "END-EVALUATE");
    } else {
        emit(out, indent, "IF SQLCODE NOT = 0");
        emit(out, indent + NEST, "DISPLAY WS-PROGRAM-NAME ' SQLCODE ' SQLCODE");
        emit(out, indent + NEST, "SET END-OF-JOB TO TRUE");
        emit(out, indent, "END-IF");
    }
}

void ProgramBuilder::stmt_cics(Lines& out, int indent, int depth) {
    const std::string record = rng_.pick(sym_.groups);
    const std::string map = "'" + plan_.program_id.substr(0, 3) + "M" + std::to_string(rng_.between(1, 9)) + "'";
    switch (rng_.below(7)) {
        case 0:
            exec_block(out, indent, "EXEC CICS READ",
                       {"DATASET('" + entity() + "FIL')", "INTO(" + record + ")", "RIDFLD(WS-CA-KEY)", "RESP(WS-RESP)"});
            break;
        case 1:
            exec_block(out, indent, "EXEC CICS REWRITE",
                       {"DATASET('" + entity() + "FIL')", "FROM(" + record + ")", "RESP(WS-RESP)"});
            break;
        case 2:
            exec_block(out, indent, "EXEC CICS SEND MAP(" + map + ")",
                       {"MAPSET('" + plan_.program_id.substr(0, 3) + "SET')", "FROM(" + record + ")", "ERASE",
                        "RESP(WS-RESP)"});
            break;
        case 3:
            exec_block(out, indent, "EXEC CICS RECEIVE MAP(" + map + ")",
                       {"MAPSET('" + plan_.program_id.substr(0, 3) + "SET')", "INTO(" + record + ")", "RESP(WS-RESP)"});
            break;
        case 4:
            exec_block(out, indent, "EXEC CICS LINK",
                       {"PROGRAM('" + plan_.program_id.substr(0, 3) + "LNK" + std::to_string(rng_.between(1, 9)) + "')",
                        "COMMAREA(WS-COMMAREA)", "RESP(WS-RESP)"});
            break;
        case 5: exec_block(out, indent, "EXEC CICS ASKTIME", {"ABSTIME(WS-ABSTIME)"}); break;
        default:
            out.push_back({' ', std::string(static_cast<std::size_t>(indent), ' ') + "EXEC CICS SYNCPOINT END-EXEC", true,
                           std::string(static_cast<std::size_t>(indent), ' ') + "CONTINUE"});
    }
    emit(out, indent, "IF WS-RESP NOT = 0");
    emit(out, indent + NEST, "MOVE WS-RESP TO WS-SUB");
    if (depth < MAX_DEPTH) {
        branch(out, indent + NEST, MAX_DEPTH, 1);
    }
    emit(out, indent, "END-IF");
}

void ProgramBuilder::statement(Lines& out, int indent, int depth) {
    // Weights follow the statement mix of typical business programs.
    struct Choice {
        int weight;
        int id;
    };
    const bool nest = depth < MAX_DEPTH;
    const bool sql = plan_.kind == ProgramKind::SQL && !sym_.hosts.empty();
    const bool cics = plan_.kind == ProgramKind::CICS;
    const std::array<Choice, 14> choices{{
        {24, 0},                    // MOVE
        {9, 1},                     // ADD, SUBTRACT, MULTIPLY, DIVIDE
        {5, 2},                     // COMPUTE
        {nest ? 14 : 0, 3},         // IF
        {nest ? 4 : 0, 4},          // EVALUATE
        {nest ? 9 : 2, 5},          // PERFORM
        {4, 6},                     // DISPLAY
        {5, 7},                     // SET, INITIALIZE
        {nest ? 3 : 0, 8},          // CALL
        {4, 9},                     // STRING, UNSTRING, INSPECT
        {sym_.files.empty() ? 0 : 5, 10},
        {sql && nest ? 8 : 0, 11},  // EXEC SQL
        {cics && nest ? 8 : 0, 12}, // EXEC CICS
        {2, 13},                    // a comment line
    }};
    int total = 0;
    for (const Choice& choice : choices) total += choice.weight;
    int roll = static_cast<int>(rng_.below(static_cast<std::uint64_t>(total)));
    int id = 0;
    for (const Choice& choice : choices) {
        if (roll < choice.weight) {
            id = choice.id;
            break;
        }
        roll -= choice.weight;
    }
    switch (id) {
        case 0: return stmt_move(out, indent);
        case 1: return stmt_arithmetic(out, indent, depth);
        case 2: return stmt_compute(out, indent);
        case 3: return stmt_if(out, indent, depth);
        case 4: return stmt_evaluate(out, indent, depth);
        case 5:
            if (nest) return stmt_perform(out, indent, depth);
            return one_liner(out, indent);
        case 6: return stmt_display(out, indent);
        case 7: return stmt_set(out, indent);
        case 8: return stmt_call(out, indent, depth);
        case 9: return stmt_text(out, indent);
        case 10: return rng_.percent(50) && depth < MAX_DEPTH ? stmt_read(out, indent, depth) : stmt_write(out, indent);
        case 11: return stmt_sql(out, indent, depth);
        case 12: return stmt_cics(out, indent, depth);
        default:
            comment(out, std::string(static_cast<std::size_t>(indent), ' ') + std::string{rng_.pick(PHRASES)});
            return one_liner(out, indent);
    }
}

void ProgramBuilder::paragraph_header(Lines& out, const std::string& name, bool banner) {
    if (banner) {
        comment(out, std::string(CODE_WIDTH - 1, '-') + "*");
        comment(out, " " + name + ": " + std::string{rng_.pick(PHRASES)});
        comment(out, std::string(CODE_WIDTH - 1, '-') + "*");
    }
    emit(out, 0, name + ".");
}

void ProgramBuilder::paragraph_body(Lines& out, int budget) {
    Lines body;
    while (static_cast<int>(body.size()) < budget) {
        Lines piece;
        const int left = budget - static_cast<int>(body.size());
        for (int attempt = 0; attempt < 4; ++attempt) {
            piece.clear();
            statement(piece, AREA_B, 0);
            if (static_cast<int>(piece.size()) <= left) break;
        }
        if (static_cast<int>(piece.size()) > left) {
            piece.clear();
            one_liner(piece, AREA_B);
        }
        append(body, std::move(piece));
    }
    close_sentence(body);
    append(out, std::move(body));
}

void ProgramBuilder::main_paragraph(Lines& out) {
    if (sections_) emit(out, 0, "0000-MAIN-CONTROL SECTION.");
    comment(out, " MAIN CONTROL");
    emit(out, 0, "0000-MAIN.");
    emit(out, AREA_B, "PERFORM 1000-INITIALISE");
    const std::size_t count = std::min<std::size_t>(3, sym_.paragraphs.size());
    const FileInfo* input = nullptr;
    for (const FileInfo& file : sym_.files) {
        if (file.input && input == nullptr) input = &file;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& target = sym_.paragraphs[sym_.paragraphs.size() - 1 - i];
        if (i == 0 && input != nullptr) {
            emit(out, AREA_B, "PERFORM " + target + " UNTIL " + input->eof);
        } else {
            emit(out, AREA_B, "PERFORM " + target);
        }
    }
    emit(out, AREA_B, "PERFORM 9000-FINISH");
    emit(out, AREA_B, subprogram_ || plan_.kind == ProgramKind::CICS ? "GOBACK." : "STOP RUN.");
}

void ProgramBuilder::init_paragraph(Lines& out) {
    if (sections_) emit(out, 0, "1000-START-UP SECTION.");
    paragraph_header(out, "1000-INITIALISE", rng_.percent(50));
    Lines body;
    emit(body, AREA_B, "DISPLAY WS-PROGRAM-NAME ' STARTED'");
    emit(body, AREA_B, "INITIALIZE WS-COUNTERS");
    for (const FileInfo& file : sym_.files) {
        emit(body, AREA_B, (file.input ? "OPEN INPUT " : "OPEN OUTPUT ") + file.select);
        emit(body, AREA_B, "IF NOT FS-" + file.status.substr(6) + "-OK");
        emit(body, AREA_B + NEST, "DISPLAY 'OPEN FAILED ' " + file.status);
        emit(body, AREA_B + NEST, "SET END-OF-JOB TO TRUE");
        emit(body, AREA_B, "END-IF");
    }
    if (plan_.kind == ProgramKind::CICS) emit(body, AREA_B, "MOVE DFHCOMMAREA TO WS-COMMAREA");
    if (subprogram_) emit(body, AREA_B, "MOVE ZERO TO LK-RETURN-CODE");
    close_sentence(body);
    append(out, std::move(body));
}

void ProgramBuilder::finish_paragraph(Lines& out) {
    if (sections_) emit(out, 0, "9000-CLOSE-DOWN SECTION.");
    paragraph_header(out, "9000-FINISH", rng_.percent(50));
    Lines body;
    for (const FileInfo& file : sym_.files) {
        emit(body, AREA_B, "CLOSE " + file.select);
        emit(body, AREA_B, "DISPLAY '" + file.select + " RECORDS: ' " + file.counter);
    }
    if (plan_.kind == ProgramKind::CICS) {
        exec_block(body, AREA_B, "EXEC CICS RETURN",
                   {"TRANSID('" + plan_.program_id.substr(0, 3) + "1')", "COMMAREA(WS-COMMAREA)"});
    }
    emit(body, AREA_B, "DISPLAY WS-PROGRAM-NAME ' ENDED'");
    close_sentence(body);
    append(out, std::move(body));
}

void ProgramBuilder::workers(Lines& out, int budget) {
    int used = 0;
    int number = 2000;
    int section_left = 0;
    std::string section_exit;
    // Paragraph header, at least one statement and, in the sectioned style, room for closing the section.
    const int smallest = sections_ ? 6 : 2;
    while (budget - used >= smallest) {
        Lines part;
        const int left = budget - used;
        if (sections_ && section_left == 0) {
            number += 10;
            const std::string name = std::to_string(number) + "-" + std::string{rng_.pick(PARAGRAPH_VERBS)} + "-" + entity();
            emit(part, 0, name + " SECTION.");
            section_left = rng_.between(2, 6);
            section_exit = std::to_string(number) + "-EXIT";
        }
        // Keep two lines for the exit paragraph that ends a section.
        const int reserve = sections_ ? 2 : 0;
        number += 10;
        const std::string name = std::to_string(number) + "-" + std::string{rng_.pick(PARAGRAPH_VERBS)} + "-" + entity();
        const bool banner = rng_.percent(30) && left - static_cast<int>(part.size()) - reserve >= 8;
        paragraph_header(part, name, banner);
        const int room = left - static_cast<int>(part.size()) - reserve;
        int target = std::min(room, rng_.percent(80) ? rng_.between(4, 25) : rng_.between(25, 80));
        // A rest too small for another paragraph goes to this one.
        if (room - target < smallest + 2) target = room;
        paragraph_body(part, target);
        sym_.paragraphs.push_back(name);
        if (sections_ && (--section_left == 0 || budget - used - static_cast<int>(part.size()) - 2 < smallest + 2)) {
            emit(part, 0, section_exit + ".");
            emit(part, AREA_B, "EXIT.");
            section_left = 0;
        }
        used += static_cast<int>(part.size());
        append(out, std::move(part));
    }
    if (sections_ && section_left > 0) {
        throw std::logic_error("a section was left open");
    }
}

Lines ProgramBuilder::build() {
    // Files first: the environment and data divisions both describe them.
    int file_count = 0;
    if (plan_.kind != ProgramKind::CICS) {
        file_count = plan_.lines < 1000 ? rng_.between(0, 2) : plan_.lines < 5000 ? rng_.between(1, 3) : rng_.between(2, 4);
        if (plan_.kind == ProgramKind::SQL) file_count = std::min(file_count, 1);
    }
    for (int i = 1; i <= file_count; ++i) {
        FileInfo file;
        const std::string e = entity();
        const std::string tag = "F" + std::to_string(i);
        file.input = i == 1 || rng_.percent(40);
        file.select = e + (file.input ? "-IN-" : "-OUT-") + tag;
        file.record = tag + "-" + e + "-REC";
        file.status = "WS-FS-" + tag;
        file.eof = "EOF-" + tag;
        file.counter = "WS-" + std::string{file.input ? "READ" : "WRITE"} + "-CNT-" + tag;
        file.fields.push_back({tag + "-" + e + "-ID", Kind::INTEGER});
        file.fields.push_back({tag + "-" + e + "-NAME", Kind::ALPHA, 30});
        file.fields.push_back({tag + "-" + e + "-AMT", Kind::DECIMAL});
        file.fields.push_back({tag + "-" + e + "-CODE", Kind::ALPHA, 4});
        if (rng_.percent(50)) file.fields.push_back({tag + "-" + e + "-NOTE", Kind::ALPHA, 40});
        sym_.files.push_back(std::move(file));
    }
    sections_ = rng_.percent(40);
    subprogram_ = plan_.kind == ProgramKind::BATCH && rng_.percent(20);

    Lines head;
    identification(head);
    environment(head);
    emit(head, 0, "DATA DIVISION.");
    if (!sym_.files.empty()) file_section(head);
    fixed_working_storage(head);
    Lines link;
    linkage(link);
    Lines init;
    init_paragraph(init);
    Lines finish;
    finish_paragraph(finish);
    Lines procedure_header;
    const char* using_phrase = plan_.kind == ProgramKind::CICS ? " USING DFHCOMMAREA" : subprogram_ ? " USING LK-PARMS" : "";
    emit(procedure_header, 0, std::string{"PROCEDURE DIVISION"} + using_phrase + ".");
    const int main_reserve = 9;

    const int fixed = static_cast<int>(head.size() + link.size() + init.size() + finish.size() + procedure_header.size()) +
                      main_reserve;
    const int rest = plan_.lines - fixed;
    if (rest < 0) throw std::logic_error("program plan too small for its fixed parts");

    // Working storage takes 15 to 35 percent of what is left, the paragraphs the rest.
    Lines storage;
    const int storage_target = rest * rng_.between(15, 35) / 100;
    while (true) {
        Lines group;
        const Symbols::Mark mark = sym_.mark();
        random_group(group);
        if (static_cast<int>(storage.size() + group.size()) > storage_target) {
            sym_.rollback(mark);
            break;
        }
        append(storage, std::move(group));
    }

    Lines paragraphs;
    workers(paragraphs, rest - static_cast<int>(storage.size()));
    Lines main;
    main_paragraph(main);

    Lines program;
    program.reserve(static_cast<std::size_t>(plan_.lines));
    append(program, std::move(head));
    append(program, std::move(storage));
    append(program, std::move(link));
    append(program, std::move(procedure_header));
    append(program, std::move(main));
    append(program, std::move(init));
    append(program, std::move(paragraphs));
    append(program, std::move(finish));
    const int tail = plan_.lines - static_cast<int>(program.size());
    if (tail < 0) throw std::logic_error("program grew past its planned size");
    for (int i = 0; i < tail; ++i) {
        comment(program, i == 0 ? " END OF PROGRAM " + plan_.program_id : std::string{});
    }
    return program;
}

}  // namespace

std::string render_program(const ProgramPlan& plan, bool for_cobc) {
    const Lines lines = ProgramBuilder(plan).build();
    // The sequence area is numbered in most programs and blank in the rest, as editors left it.
    SplitMix64 style(plan.seed ^ 0x5EC0A11CE5ULL);
    const bool numbered = style.percent(75);
    const int step = plan.lines > 9000 ? 10 : 100;
    std::string text;
    text.reserve(lines.size() * 50);
    int sequence = 0;
    for (const SourceLine& line : lines) {
        sequence += step;
        if (numbered) {
            const std::string digits = std::to_string(sequence);
            text.append(6 - digits.size(), '0');
            text += digits;
        } else {
            text.append(6, ' ');
        }
        if (for_cobc && line.exec) {
            if (line.stand_in.empty()) {
                text += '*';
                text += line.code;
            } else {
                text += ' ';
                text += line.stand_in;
            }
        } else {
            text += line.indicator;
            text += line.code;
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        text += '\n';
    }
    return text;
}

}  // namespace cobridge::corpus
