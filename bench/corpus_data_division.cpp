// Identification, environment and data division of a synthetic program: the fixed entries every
// program has, and working storage built from a few group shapes (records, OCCURS tables, level-88
// switches, REDEFINES, report lines, SQL host variables).
#include <algorithm>
#include <cstddef>

#include "corpus_program.hpp"

namespace cobridge::corpus::program {

// Cuts the picked word to the picture size, because a VALUE literal longer than its PIC X item
// would not fit. The quotes are not counted: an eight-letter word with size 4 becomes four letters
// between two quotes.
std::string ProgramBuilder::literal_for(int size) {
  std::string word{rng_.pick(WORDS)};
  if (static_cast<int>(word.size()) > size) word.resize(static_cast<std::size_t>(size));
  return "'" + word + "'";
}

// Joins prefix, entity, attribute and current group number, so WS, CUST, NAME and group 7 give
// WS-CUST-NAME-007. The number keeps equal attributes in different groups apart, so callers raise
// group_number_ before they start a group. Only ALPHA fields draw a size; the others keep 0 and
// get their digits from picture().
Field ProgramBuilder::make_field(const std::string& prefix, const std::string& e, Kind kind, std::string_view attr) {
  Field field;
  field.name = prefix + "-" + e + "-" + std::string{attr} + "-" + pad3(group_number_);
  field.kind = kind;
  field.size = kind == Kind::ALPHA ? rng_.pick(ALPHA_SIZES) : 0;
  return field;
}

// An ALPHA picture follows from the stored size, but the other kinds draw a new picture on each
// call and do not keep it in the field. Calling this twice for one numeric field may give two
// different pictures, and it also moves the random sequence on.
std::string ProgramBuilder::picture(const Field& field) {
  switch (field.kind) {
    case Kind::ALPHA: return field.size == 1 ? "PIC X" : "PIC X(" + std::to_string(field.size) + ")";
    case Kind::INTEGER: return std::string{rng_.pick(INTEGER_PICTURES)};
    case Kind::DECIMAL: return std::string{rng_.pick(DECIMAL_PICTURES)};
    case Kind::EDITED: return std::string{rng_.pick(EDITED_PICTURES)};
  }
  // Not reached for the four kinds above; it gives the function a result on the path the compiler
  // still sees after the switch.
  return "PIC X";
}

// Builds a complete one-sentence entry with level, name, picture and optional VALUE. The field is
// only written here; callers that want later code to find it also call register_field.
void ProgramBuilder::data_entry(Lines& out, int indent, int level, const Field& field, bool with_value) {
  std::string text = (level < 10 ? "0" : "") + std::to_string(level) + "  " + field.name;
  // Pads to 32 characters so the pictures line up, but keeps at least one space after a long name.
  // With level 05, a 16-character name makes 20 characters and is padded to 32; a 28-character
  // name already makes 32 and grows to 33.
  text.resize(std::max<std::size_t>(text.size() + 1, 32), ' ');
  text += picture(field);
  // Edited fields get no VALUE even when the caller asks for one. For ALPHA fields a literal is
  // drawn only when SPACES was not chosen.
  if (with_value) {
    if (field.kind == Kind::ALPHA) {
      text += rng_.percent(60) ? " VALUE SPACES" : " VALUE " + literal_for(field.size);
    } else if (field.kind != Kind::EDITED) {
      text += rng_.percent(50) ? " VALUE ZERO" : " VALUE 0";
    }
  }
  emit(out, indent, text + ".");
}

// Files the field under its kind in sym_. build() can undo this with a rollback when it drops the
// group, so a group's names should be recorded in sym_ and nowhere else.
void ProgramBuilder::register_field(const Field& field) {
  switch (field.kind) {
    case Kind::ALPHA: sym_.alphas.push_back(field); break;
    case Kind::INTEGER: sym_.integers.push_back(field); break;
    case Kind::DECIMAL: sym_.decimals.push_back(field); break;
    case Kind::EDITED: sym_.edited.push_back(field); break;
  }
}

void ProgramBuilder::identification(Lines& out) {
  // One character less than the code width plus the closing asterisk fills the width exactly, so
  // fit_comment cuts nothing off.
  const std::string rule = std::string(CODE_WIDTH - 1, '=') + "*";
  comment(out, rule);
  comment(out, " PROGRAM-ID : " + plan_.program_id);
  comment(out, " FOLDER     : " + (plan_.folder.empty() ? std::string{"."} : plan_.folder));
  comment(out, " PURPOSE    : " + std::string{rng_.pick(PHRASES)});
  comment(out, std::string(CODE_WIDTH - 1, '-') + "*");
  comment(out, " CHANGE LOG");
  // The number of log lines varies, so the size of this division is not fixed. build() measures
  // the finished text instead of assuming a size.
  const int changes = rng_.between(1, 6);
  for (int i = 0; i < changes; ++i) {
    // Months run from 01 to 09 and days from 10 to 19, so every date exists without a calendar
    // check. Years run from 2001 to 2023.
    comment(out, " " + std::to_string(2001 + rng_.between(0, 22)) + "-0" + std::to_string(rng_.between(1, 9)) + "-1" +
                     std::to_string(rng_.between(0, 9)) + "  " + std::string{rng_.pick(PHRASES)});
  }
  comment(out, rule);
  emit(out, 0, "IDENTIFICATION DIVISION.");
  emit(out, 0, "PROGRAM-ID. " + plan_.program_id + ".");
  emit(out, 0, "AUTHOR. " + std::string{rng_.pick(AUTHORS)} + ".");
  // Days run from 20 to 28, which exist in February too, so any month from 01 to 09 can be
  // combined with them.
  emit(out, 0,
       "DATE-WRITTEN. " + std::to_string(1988 + rng_.between(0, 30)) + "-0" + std::to_string(rng_.between(1, 9)) +
           "-2" + std::to_string(rng_.between(0, 8)) + ".");
}

void ProgramBuilder::environment(Lines& out) {
  emit(out, 0, "ENVIRONMENT DIVISION.");
  emit(out, 0, "CONFIGURATION SECTION.");
  emit(out, 0, "SOURCE-COMPUTER. IBM-370.");
  emit(out, 0, "OBJECT-COMPUTER. IBM-370.");
  // Without files there is nothing to select, so the INPUT-OUTPUT SECTION is left out instead of
  // being written empty.
  if (sym_.files.empty()) return;
  emit(out, 0, "INPUT-OUTPUT SECTION.");
  emit(out, 0, "FILE-CONTROL.");
  for (const FileInfo& file : sym_.files) {
    const char quote = rng_.percent(70) ? '\'' : '"';
    // The external name takes four letters of the file name, the direction and the last digit of
    // the status field. CUSTOMER-IN-F1 with status WS-FS-F1 gives CUSTIN1. One digit is enough
    // because build() makes at most four files.
    emit(out, AREA_B,
         "SELECT " + file.select + " ASSIGN TO " + quote + file.select.substr(0, 4) + (file.input ? "IN" : "OUT") +
             file.status.substr(file.status.size() - 1) + quote);
    emit(out, AREA_B + 4, rng_.percent(70) ? "ORGANIZATION IS LINE SEQUENTIAL" : "ORGANIZATION IS SEQUENTIAL");
    // Only this line carries a period, since the SELECT, ORGANIZATION and FILE STATUS lines form
    // one sentence.
    emit(out, AREA_B + 4, "FILE STATUS IS " + file.status + ".");
  }
}

// Describes the same FileInfo entries that environment() selected, so both must see the same list.
// The record fields get no VALUE, and they stay in their FileInfo instead of joining the general
// field lists.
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

// Declares the names that the start-up, main and close-down paragraphs use as literal text, such
// as WS-COUNTERS and END-OF-JOB. Renaming one here means renaming it there. sym_.files must be
// filled first, because the statuses, switches and counters are made from it.
void ProgramBuilder::fixed_working_storage(Lines& out) {
  emit(out, 0, "WORKING-STORAGE SECTION.");
  // Twelve characters leave room for an id of four letters and up to eight digits.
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
      // Drops the six characters of WS-FS-, so WS-FS-F1 gives F1 and the condition FS-F1-OK.
      // init_paragraph cuts the name in the same way to test that condition, so the two must
      // change together.
      const std::string tag = file.status.substr(6);
      emit(out, AREA_B + 4, "88  FS-" + tag + "-OK               VALUE '00'.");
      emit(out, AREA_B + 4, "88  FS-" + tag + "-END              VALUE '10'.");
      // Each condition name is stored with its value. Status 00 means success and 10 means end of
      // file in COBOL.
      sym_.conditions.push_back({file.status, {{"FS-" + tag + "-OK", "00"}, {"FS-" + tag + "-END", "10"}}});
    }
    emit(out, 0, "01  WS-SWITCHES.");
    for (const FileInfo& file : sym_.files) {
      // For EOF-F1 the item is WS-EOF-F1-SW and the condition below it is EOF-F1 itself, the name
      // that main_paragraph puts after UNTIL.
      const std::string field = "WS-" + file.eof + "-SW";
      emit(out, AREA_B, "05  " + field + "               PIC X VALUE 'N'.");
      emit(out, AREA_B + 4, "88  " + file.eof + "                  VALUE 'Y'.");
      sym_.conditions.push_back({field, {{file.eof, "Y"}}});
    }
  }
  // WS-SUB is written below in any case, so this group has an entry even without files and
  // INITIALIZE WS-COUNTERS always has something to clear.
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
  // The three parts add up to 4 + 12 + 200 = 216 characters, the length of DFHCOMMAREA in
  // linkage(). init_paragraph moves one to the other as a whole, so a change of length belongs in
  // both places.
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
    // Marked as embedded, so the checkable rendering turns this line into a comment while the host
    // fields between the two markers remain ordinary declarations.
    emit(out, AREA_B, "EXEC SQL BEGIN DECLARE SECTION END-EXEC.", true);
    const int groups = rng_.between(1, 3);
    for (int g = 0; g < groups; ++g) {
      // Host groups take the first numbers and random_group counts on from there, so their names
      // cannot share a number with later groups.
      ++group_number_;
      HostGroup host;
      const std::string e = entity();
      host.table = e + "_MASTER";
      host.cursor = "C_" + e + "_" + pad3(group_number_);
      emit(out, 0, "01  HV-" + e + "-" + pad3(group_number_) + ".");
      // The order ID, NAME, AMT, CODE matters: the cursor below selects the columns in this order
      // and takes the field at index 3 for its WHERE clause.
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
    // The cursors need a second loop because they stand after the END DECLARE SECTION line, when
    // all host variables have been declared.
    for (const HostGroup& host : sym_.hosts) {
      exec_block(out, AREA_B, "EXEC SQL",
                 {"DECLARE " + host.cursor + " CURSOR FOR", "SELECT ID, NAME, AMT, CODE", "FROM " + host.table,
                  "WHERE CODE = :" + host.columns[3].name, "ORDER BY ID"},
                 false);
      // The period is added by hand because close_sentence throws when it meets a line marked as
      // embedded.
      out.back().code += '.';
    }
  }
}

// Writes nothing for a main program. The two branches cannot compete, since build() sets
// subprogram_ for BATCH programs only. The same two conditions choose the USING phrase of the
// procedure division, so each name used there is declared here.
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
  // Copies, because the draws below remove entries and the shared attribute lists have to stay
  // whole for the next group.
  std::vector<std::string_view> alphas = ALPHA_ATTRS;
  std::vector<std::string_view> integers = INTEGER_ATTRS;
  std::vector<std::string_view> decimals = DECIMAL_ATTRS;
  const int count = rng_.between(3, 9);
  // Attributes are drawn without replacement so names stay unique within the group.
  for (int i = 0; i < count; ++i) {
    // Rolls 0 to 4 choose text, 5 and 6 integers and 7 to 9 decimals, which is 50, 20 and 30
    // percent. The same roll selects both the pool and the kind, so the two ladders must keep the
    // same limits.
    const auto roll = rng_.below(10);
    std::vector<std::string_view>& pool = roll < 5 ? alphas : roll < 7 ? integers : decimals;
    // A used-up pool costs one turn, so the group may end with fewer fields than planned. Going on
    // would call below(0), which divides by zero.
    if (pool.empty()) continue;
    const std::size_t at = rng_.below(pool.size());
    const Kind kind = roll < 5 ? Kind::ALPHA : roll < 7 ? Kind::INTEGER : Kind::DECIMAL;
    const Field field = make_field("WS", e, kind, pool[at]);
    // Erased only after make_field has copied the attribute into the name. The pool is a
    // reference, so this shrinks the local copy it was chosen from.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    data_entry(out, AREA_B, 5, field, rng_.percent(60));
    register_field(field);
    if (rng_.percent(8))
      emit(out, AREA_B, "05  FILLER                    PIC X(" + std::to_string(rng_.between(1, 20)) + ").");
  }
  // The nested group uses the first two attributes the loop left over, so its names cannot repeat
  // those above. They are not erased, since nothing draws from the pool afterwards.
  if (rng_.percent(30) && alphas.size() >= 2) {
    emit(out, AREA_B, "05  WS-" + e + "-DETAIL-" + n + ".");
    for (int i = 0; i < 2; ++i) {
      const Field field = make_field("WS", e, Kind::ALPHA, alphas[static_cast<std::size_t>(i)]);
      data_entry(out, AREA_B + 4, 10, field, false);
      register_field(field);
    }
  }
}

// The entry fields are kept in the Table and not passed to register_field, because an item under
// OCCURS needs a subscript or index wherever it is used. The count field lies outside the OCCURS
// and is registered as a plain integer.
void ProgramBuilder::table_group(Lines& out, const std::string& e, const std::string& n) {
  Table table;
  table.entry = "WS-" + e + "-ENTRY-" + n;
  table.index = "WS-" + e + "-IDX-" + n;
  // pick returns a reference into the temporary list, which is gone after this statement, so the
  // number has to be copied out here.
  table.occurs = rng_.pick(std::vector<int>{5, 10, 12, 20, 50, 100, 500});
  const std::string count = "WS-" + e + "-USED-" + n;
  emit(out, 0, "01  WS-" + e + "-TABLE-" + n + ".");
  emit(out, AREA_B, "05  " + count + "       PIC 9(4) COMP VALUE ZERO.");
  sym_.integers.push_back({count, Kind::INTEGER});
  emit(out, AREA_B, "05  " + table.entry + " OCCURS " + std::to_string(table.occurs) + " TIMES");
  // Continues the OCCURS entry, which is why the line above has no period.
  emit(out, AREA_B + 8, "INDEXED BY " + table.index + ".");
  table.fields.push_back(make_field("WS", e, Kind::ALPHA, rng_.pick(ALPHA_ATTRS)));
  table.fields.push_back(make_field("WS", e, Kind::DECIMAL, rng_.pick(DECIMAL_ATTRS)));
  if (rng_.percent(50)) table.fields.push_back(make_field("WS", e, Kind::INTEGER, rng_.pick(INTEGER_ATTRS)));
  for (const Field& field : table.fields) data_entry(out, AREA_B + 4, 10, field, false);
  sym_.tables.push_back(std::move(table));
}

// Writes two one-character items with their level-88 names: a status with two to four states and a
// yes/no switch. Both are recorded as conditions, so each name stays tied to the item it tests and
// the value that makes it true.
void ProgramBuilder::switch_group(Lines& out, const std::string& e, const std::string& n) {
  emit(out, 0, "01  WS-" + e + "-FLAGS-" + n + ".");
  Condition status{"WS-" + e + "-STATUS-" + n, {}};
  emit(out, AREA_B, "05  " + status.field + "      PIC X VALUE SPACE.");
  std::vector<std::string_view> states = STATES;
  const int count = rng_.between(2, 4);
  for (int i = 0; i < count; ++i) {
    // States are drawn from a local copy and removed, so no name repeats. Up to four are taken
    // with no test for an empty list, so STATES needs at least four entries.
    const std::size_t at = rng_.below(states.size());
    const std::string name = e + "-" + std::string{states[at]} + "-" + n;
    // Values follow the order of the draw: three states get A, B and C, a fourth gets D.
    const std::string value(1, static_cast<char>('A' + i));
    states.erase(states.begin() + static_cast<std::ptrdiff_t>(at));
    emit(out, AREA_B + 4, "88  " + name + " VALUE '" + value + "'.");
    status.names.emplace_back(name, value);
  }
  // This name covers several values, so it has no single value to store and is not added to
  // status.names.
  if (rng_.percent(30)) emit(out, AREA_B + 4, "88  " + e + "-KNOWN-" + n + " VALUES 'A' 'B' 'C'.");
  sym_.conditions.push_back(std::move(status));
  Condition found{"WS-" + e + "-FOUND-SW-" + n, {{e + "-FOUND-" + n, "Y"}, {e + "-MISSING-" + n, "N"}}};
  emit(out, AREA_B, "05  " + found.field + "    PIC X VALUE 'N'.");
  for (const auto& [name, value] : found.names) emit(out, AREA_B + 4, "88  " + name + " VALUE '" + value + "'.");
  sym_.conditions.push_back(std::move(found));
}

// Every field is decimal and starts at zero. Attributes are removed once drawn, and with up to
// five draws DECIMAL_ATTRS must hold at least five.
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
  // The redefinition has to follow the item it redefines directly. Its parts take 4 + 2 + 2
  // digits, exactly the eight of the date.
  emit(out, 0, "01  " + date + "-R REDEFINES " + date + ".");
  for (std::string_view part : {"YYYY", "MM", "DD"}) {
    const std::string name = "WS-" + e + "-" + std::string{part} + "-" + n;
    emit(out, AREA_B, "05  " + name + "         PIC " + (part == "YYYY" ? "9(4)" : "99") + ".");
    sym_.integers.push_back({name, Kind::INTEGER});
  }
  // The whole date and its three parts are registered as separate integers although they share the
  // same storage, so a change to one shows in the others.
  sym_.integers.push_back({date, Kind::INTEGER});
}

void ProgramBuilder::report_group(Lines& out, const std::string& e, const std::string& n) {
  const std::string group = "WS-" + e + "-LINE-" + n;
  emit(out, 0, "01  " + group + ".");
  // At most five letters plus the six characters of ' TOTAL' make eleven, which fits the twelve of
  // the picture.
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
  // Must come first: make_field reads the number for field names, and n carries it into the group
  // names.
  ++group_number_;
  const std::string e = entity();
  const std::string n = pad3(group_number_);
  if (rng_.percent(10)) comment(out, " " + std::string{rng_.pick(PHRASES)});
  // Of ten equal rolls, three give records, two tables, two switches and one each totals and
  // dates. The last is split evenly between a report line and a single item.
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
        // Level 77 is for items that stand alone, so it starts at indent 0 with no group above it.
        data_entry(out, 0, 77, field, true);
        register_field(field);
      }
    }
  }
}

}  // namespace cobridge::corpus::program
