// Procedure statements of a synthetic program, drawn with the weights of typical business code:
// moves and arithmetic, IF/EVALUATE/PERFORM, file I/O, CALL, string handling, EXEC SQL and EXEC CICS.
#include <array>
#include <cstdint>

#include "corpus_program.hpp"

namespace cobridge::corpus::program {

// Draws a literal, an integer item or a decimal item as the source of a calculation. Both
// remaining rolls, 2 and 3, land in the default, so decimals take half of the four outcomes. The
// item lists are read without an empty check, so the data division must have filled integers and
// decimals first.
std::string ProgramBuilder::numeric_operand() {
  switch (rng_.below(4)) {
    case 0: return std::to_string(rng_.between(1, 999));
    case 1: return any_integer().name;
    default: return any_decimal().name;
  }
}

// Picks a condition first and then one of its level-88 names, so a field with many names is no
// more likely to be chosen than a field with few. The result works both as a test and as the
// target of SET ... TO TRUE.
std::string ProgramBuilder::condition_name() {
  const Condition& condition = rng_.pick(sym_.conditions);
  return rng_.pick(condition.names).first;
}

// Builds one simple test and, if parts is above 1, joins a second one to it in a quarter of the
// cases. The callers that need a short test pass 1.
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
      // Programs without a table fall back to a level-88 test. With a table, its second field is
      // compared with ZERO, so each table needs at least two fields and the second has to be
      // numeric.
      if (!sym_.tables.empty()) {
        const Table& table = rng_.pick(sym_.tables);
        text = table.fields[1].name + " (" + table.index + ") > ZERO";
      } else {
        text = condition_name();
      }
  }
  // The recursive call passes 1, which blocks a further extension, so a condition has at most two
  // tests and never needs parentheses to settle how AND and OR bind.
  if (parts > 1 && rng_.percent(25)) text += (rng_.percent(60) ? " AND " : " OR ") + condition(1);
  return text;
}

// Emits a single complete statement with no nested statements and no END- terminator. That makes
// it usable at the deepest level and as the code that follows a comment line.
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
      // The target is held in a variable because its size shapes the literal and its name ends the
      // same statement; two separate draws could give two different items.
      const Field& target = any_alpha();
      emit(out, indent, "MOVE " + literal_for(target.size) + " TO " + target.name);
      break;
    }
    case 1: emit(out, indent, "MOVE " + any_alpha().name + " TO " + any_alpha().name); break;
    case 2: emit(out, indent, "MOVE " + any_integer().name + " TO " + any_integer().name); break;
    case 3: emit(out, indent, "MOVE " + any_decimal().name + " TO " + rng_.pick(sym_.edited).name); break;
    case 4: emit(out, indent, "MOVE ZERO TO " + any_decimal().name); break;
    case 5:
      // Case 5 needs a table and case 6 a file. Where one is missing, control falls through to the
      // next case, and the default needs only decimals, so a MOVE comes out whatever the program
      // declares.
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
        // The partner item follows the kind of the record field: alphanumeric with alphanumeric,
        // anything else with a decimal. The direction follows the file: fields of an input record
        // are read from, fields of an output record are filled.
        const Field& other = field.kind == Kind::ALPHA ? any_alpha() : any_decimal();
        emit(out, indent,
             file.input ? "MOVE " + field.name + " TO " + other.name : "MOVE " + other.name + " TO " + field.name);
        break;
      }
      [[fallthrough]];
    default: emit(out, indent, "MOVE " + any_decimal().name + " TO " + any_decimal().name);
  }
}

// The target is drawn once, before the form of the statement, because the DIVIDE case names it
// again in its size error branch. MULTIPLY, DIVIDE and the two-operand ADD use GIVING, so they
// overwrite the target instead of accumulating into it.
void ProgramBuilder::stmt_arithmetic(Lines& out, int indent, int depth) {
  const Field& target = rng_.percent(50) ? any_integer() : any_decimal();
  switch (rng_.below(5)) {
    case 0: emit(out, indent, "ADD " + numeric_operand() + " TO " + target.name); break;
    case 1: emit(out, indent, "SUBTRACT " + numeric_operand() + " FROM " + target.name); break;
    case 2:
      emit(out, indent,
           "MULTIPLY " + numeric_operand() + " BY " + any_decimal().name + " GIVING " + target.name + " ROUNDED");
      break;
    case 3: emit(out, indent, "ADD " + numeric_operand() + " " + numeric_operand() + " GIVING " + target.name); break;
    default:
      // The divisor is a literal from 2 to 12, so the generated DIVIDE never divides by zero.
      emit(out, indent,
           "DIVIDE " + any_decimal().name + " BY " + std::to_string(rng_.between(2, 12)) + " GIVING " + target.name +
               " ROUNDED");
      // ON SIZE ERROR opens a nested statement and therefore needs END-DIVIDE; the plain form goes
      // without both. The depth test keeps the nested form out of the deepest level.
      if (depth < MAX_DEPTH && rng_.percent(50)) {
        emit(out, indent + NEST, "ON SIZE ERROR");
        emit(out, indent + 2 * NEST, "MOVE ZERO TO " + target.name);
        emit(out, indent, "END-DIVIDE");
      }
  }
}

// Grows the expression in optional steps, up to a form such as (A + B) * 3.45 - C / 7. The
// parentheses make the factor apply to the whole sum, and the literal divisor starts at 2, so it
// cannot be zero.
void ProgramBuilder::stmt_compute(Lines& out, int indent) {
  const Field& target = any_decimal();
  std::string expression = "(" + numeric_operand() + " + " + numeric_operand() + ")";
  // The fraction is drawn from 10 to 99 so that it has two digits without padding: 3 and 45 give
  // 3.45, and the factor lies between 1.10 and 9.99.
  if (rng_.percent(60))
    expression += " * " + std::to_string(rng_.between(1, 9)) + "." + std::to_string(rng_.between(10, 99));
  if (rng_.percent(40)) expression += " - " + numeric_operand() + " / " + std::to_string(rng_.between(2, 100));
  emit(out, indent, "COMPUTE " + target.name + (rng_.percent(50) ? " ROUNDED" : "") + " = " + expression);
}

// Fills the body of a block through statement(), which may open further blocks in turn. Callers
// pass a count of at least 1, because a COBOL branch must hold a statement.
void ProgramBuilder::branch(Lines& out, int indent, int depth, int count) {
  for (int i = 0; i < count; ++i) statement(out, indent, depth);
}

void ProgramBuilder::stmt_if(Lines& out, int indent, int depth) {
  emit(out, indent, "IF " + condition());
  // Passing depth + 1 is what ends the recursion: once it reaches MAX_DEPTH, statement() gives IF
  // and EVALUATE a weight of zero.
  branch(out, indent + NEST, depth + 1, rng_.between(1, 3));
  if (rng_.percent(45)) {
    emit(out, indent, "ELSE");
    branch(out, indent + NEST, depth + 1, rng_.between(1, 2));
  }
  emit(out, indent, "END-IF");
}

void ProgramBuilder::stmt_evaluate(Lines& out, int indent, int depth) {
  // One condition supplies both forms of the EVALUATE. With TRUE as the subject, each WHEN names a
  // level-88 item; with the field as the subject, each WHEN compares against the quoted value
  // behind that name. Subject and WHEN must use the same form, hence the single on_true flag.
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
  // One roll decides the whole form. With paragraphs and tables present, 0 to 2 give a plain
  // PERFORM, 3 adds UNTIL, 4 adds TIMES, 5 to 7 walk a table and 8 or 9 count with WS-SUB. Without
  // paragraphs, 0 to 4 move on to the loops; without tables, the WS-SUB loop takes their share.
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
    // An out-of-line PERFORM has no body, so it must leave before the END-PERFORM that closes both
    // inline loops.
    return;
  }
  if (!sym_.tables.empty() && roll < 8) {
    const Table& table = rng_.pick(sym_.tables);
    emit(out, indent, "PERFORM VARYING " + table.index + " FROM 1 BY 1");
    // PERFORM VARYING tests before each pass, so for a table with occurs = 10 the loop stops when
    // the index goes past 10. The 4-column indent sets the clause apart from the loop body, which
    // uses NEST.
    emit(out, indent + 4, "UNTIL " + table.index + " > " + std::to_string(table.occurs));
    const Field& field = table.fields[1];
    // This fixed ADD gives the loop a body even when the optional statement below is not drawn.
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

// With a table present, 40 percent of the calls set an index. INITIALIZE takes a fifth of the
// rest, that is 12 percent overall, and the remaining 48 percent set a level-88 name. Without
// tables the split is 20 to 80.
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
  // The list of program names is a temporary that lives until the end of this statement; the
  // picked name is copied into a string within the same statement, so nothing refers to the list
  // afterwards.
  std::string text = "CALL '" +
                     std::string{rng_.pick(std::vector<std::string_view>{"DATEUTIL", "CUSTLKUP", "RATECALC", "AUDITLOG",
                                                                         "CHKDIGIT", "FMTADDR"})} +
                     "' USING " + any_alpha().name;
  if (rng_.percent(60)) text += " " + any_integer().name;
  emit(out, indent, text);
  if (depth < MAX_DEPTH && rng_.percent(30)) {
    emit(out, indent + NEST, "ON EXCEPTION");
    emit(out, indent + 2 * NEST, "SET END-OF-JOB TO TRUE");
  }
  emit(out, indent, "END-CALL");
}

// STRING fills WS-WORK-TEXT and UNSTRING takes it apart, so both rely on that one work field
// rather than on a drawn item.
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
    // INSPECT REPLACING needs a replacement as long as the text it replaces; the figurative
    // constant SPACE adapts to the single comma.
    default: emit(out, indent, "INSPECT " + any_alpha().name + " REPLACING ALL ',' BY SPACE");
  }
}

void ProgramBuilder::stmt_read(Lines& out, int indent, int depth) {
  // Holds pointers into sym_.files, which stay valid because drawing statements does not change
  // that list.
  std::vector<const FileInfo*> inputs;
  for (const FileInfo& file : sym_.files) {
    if (file.input) inputs.push_back(&file);
  }
  // A program with only output files gets a WRITE here, and stmt_write in turn falls back to a
  // MOVE when there is no output file. The chain ends there, since stmt_move never calls back.
  if (inputs.empty()) return stmt_write(out, indent);
  const FileInfo& file = *rng_.pick(inputs);
  emit(out, indent, "READ " + file.select);
  emit(out, indent + NEST, "AT END");
  emit(out, indent + 2 * NEST, "SET " + file.eof + " TO TRUE");
  emit(out, indent + NEST, "NOT AT END");
  emit(out, indent + 2 * NEST, "ADD 1 TO " + file.counter);
  // The extra statement is drawn with MAX_DEPTH whatever the current depth is, so nothing inside
  // NOT AT END can open another block.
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
  // The MOVE goes before the WRITE so that the record carries the new value when it is written;
  // the counter is raised only after that.
  emit(out, indent,
       "MOVE " + (field.kind == Kind::ALPHA ? any_alpha().name : any_decimal().name) + " TO " + field.name);
  emit(out, indent, "WRITE " + file.record);
  emit(out, indent, "ADD 1 TO " + file.counter);
}

void ProgramBuilder::exec_block(Lines& out, int indent, std::string_view head, const std::vector<std::string>& body,
                                bool statement) {
  // Remembers the position rather than a reference, because the emit calls below append to the
  // vector and may move its elements.
  const std::size_t first = out.size();
  emit(out, indent, head, true);
  for (const std::string& line : body) emit(out, indent + 4, line, true);
  emit(out, indent, "END-EXEC", true);
  if (statement) out[first].stand_in = std::string(static_cast<std::size_t>(indent), ' ') + "CONTINUE";
}

void ProgramBuilder::stmt_sql(Lines& out, int indent, int depth) {
  // hosts is not checked here; statement() gives EXEC SQL a weight of zero when the list is empty.
  const HostGroup& host = rng_.pick(sym_.hosts);
  // The order of the columns is fixed: 0 goes with ID, 1 with NAME, 2 with AMT and 3 with CODE.
  // Each host group needs at least these four, and reordering them would pair host variables with
  // the wrong SQL columns.
  const auto& c = host.columns;
  switch (rng_.below(7)) {
    case 0:
      exec_block(out, indent, "EXEC SQL",
                 {"SELECT NAME, AMT, CODE", "INTO :" + c[1].name + ", :" + c[2].name + ",", ":" + c[3].name,
                  "FROM " + host.table, "WHERE ID = :" + c[0].name});
      break;
    case 1:
      exec_block(
          out, indent, "EXEC SQL",
          {"UPDATE " + host.table, "SET AMT = :" + c[2].name + ", CODE = :" + c[3].name, "WHERE ID = :" + c[0].name});
      break;
    case 2:
      exec_block(out, indent, "EXEC SQL",
                 {"INSERT INTO " + host.table + " (ID, NAME, AMT, CODE)",
                  "VALUES (:" + c[0].name + ", :" + c[1].name + ",", ":" + c[2].name + ", :" + c[3].name + ")"});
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
  // The check of SQLCODE follows its block directly, because the next SQL statement would
  // overwrite the code. SQLCODE 0 means success and 100 means no row was found, which is why 100
  // ends the job without an error message.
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
  // Drawn before the switch, also for the commands that use no map. Moving it into the cases would
  // change the sequence of random numbers and with it everything drawn later from the same seed.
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
      exec_block(
          out, indent, "EXEC CICS SEND MAP(" + map + ")",
          {"MAPSET('" + plan_.program_id.substr(0, 3) + "SET')", "FROM(" + record + ")", "ERASE", "RESP(WS-RESP)"});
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
  // This MOVE gives the IF a body on its own, so the END-IF stays valid whether or not the branch
  // below adds a statement.
  emit(out, indent + NEST, "MOVE WS-RESP TO WS-SUB");
  if (depth < MAX_DEPTH) {
    branch(out, indent + NEST, MAX_DEPTH, 1);
  }
  emit(out, indent, "END-IF");
}

// Draws one statement by weight and hands over to its writer; block writers come back here through
// branch() with a higher depth. Starting from depth 0, blocks can open at depths 0, 1 and 2, while
// depth 3 takes only statements that hold no others.
void ProgramBuilder::statement(Lines& out, int indent, int depth) {
  // Weights follow the statement mix of typical business programs.
  struct Choice {
    int weight;
    // Selects the case in the switch below. The position in the table plays no part, so entries
    // may be reordered, but a new id needs its own case or it ends up in the comment branch.
    int id;
  };
  const bool nest = depth < MAX_DEPTH;
  const bool sql = plan_.kind == ProgramKind::SQL && !sym_.hosts.empty();
  const bool cics = plan_.kind == ProgramKind::CICS;
  const std::array<Choice, 14> choices{{
      {24, 0},             // MOVE
      {9, 1},              // ADD, SUBTRACT, MULTIPLY, DIVIDE
      {5, 2},              // COMPUTE
      {nest ? 14 : 0, 3},  // IF
      {nest ? 4 : 0, 4},   // EVALUATE
      {nest ? 9 : 2, 5},   // PERFORM
      {4, 6},              // DISPLAY
      {5, 7},              // SET, INITIALIZE
      {nest ? 3 : 0, 8},   // CALL
      {4, 9},              // STRING, UNSTRING, INSPECT
      {sym_.files.empty() ? 0 : 5, 10},
      {sql && nest ? 8 : 0, 11},   // EXEC SQL
      {cics && nest ? 8 : 0, 12},  // EXEC CICS
      {2, 13},                     // a comment line
  }};
  int total = 0;
  for (const Choice& choice : choices) total += choice.weight;
  // MOVE has a fixed weight of 24, so the total passed here is never zero.
  int roll = static_cast<int>(rng_.below(static_cast<std::uint64_t>(total)));
  int id = 0;
  for (const Choice& choice : choices) {
    // Walks the table by subtracting weights. While nesting is allowed, a roll of 40 becomes 16
    // after MOVE, 7 after arithmetic and 2 after COMPUTE, which is below 14 and selects IF. An
    // entry of weight 0 can't match, as the roll never drops below 0.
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
      // At the deepest level PERFORM keeps a weight of 2, but its loops would nest further, so a
      // simple statement takes its place.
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
      // A comment is no statement to the compiler, so a one-liner follows it; otherwise a branch
      // made up of this single draw would be empty.
      comment(out, std::string(static_cast<std::size_t>(indent), ' ') + std::string{rng_.pick(PHRASES)});
      return one_liner(out, indent);
  }
}

}  // namespace cobridge::corpus::program
