// OPEN, CLOSE, READ, WRITE and REWRITE on sequential files, through the
// runtime's file objects (one per SELECT, over its FD record area).
#include "operands.hpp"
#include "statement_translation.hpp"

namespace cobridge::runnable {
namespace {

// The lookup uses the upper-cased name, so the spelling in the statement does not matter. A name
// that is not in context.files makes the whole statement untranslatable.
std::string file_object(const Word& name, const TranslationContext& context) {
  const auto found = context.files.find(name.upper);
  if (found == context.files.end()) throw Untranslatable("file " + name.text);
  return found->second;
}

// The file whose record area holds the record item.
std::string file_of_record(const Operand& record, const TranslationContext& context) {
  // WRITE and REWRITE name a record, not a file, so the file is found through the storage the
  // record lies in. Records that share one storage, as with REDEFINES at level 01, thus lead to
  // the same file. A negative item index means the operand is not a laid-out data item.
  if (record.item < 0) throw Untranslatable("record");
  const LaidItem& item = context.data.items[static_cast<std::size_t>(record.item)];
  const auto found = context.file_of_storage.find(item.storage);
  if (found == context.file_of_storage.end()) throw Untranslatable("not a file record: " + record.java);
  return found->second;
}

}  // namespace

bool translate_open(const Statement&, const std::vector<Word>& words, TranslationContext& context, JavaLines& out) {
  WordCursor cursor(words, 1);
  // The mode stays in force until another one is read. OPEN INPUT A B OUTPUT C opens A and B with
  // INPUT and C with OUTPUT, one line each; a file name before the first mode word is an error.
  std::string mode;
  while (!cursor.at_end()) {
    const Word& w = cursor.next();
    if (w.is("INPUT") || w.is("OUTPUT") || w.is("EXTEND")) {
      mode = w.upper;
    } else if (w.is("I-O")) {
      // A hyphen cannot stand in a Java identifier, so this mode needs a different spelling from
      // the COBOL word.
      mode = "I_O";
    } else if (w.is("WITH") || w.is("NO") || w.is("REWIND") || w.is("LOCK") || w.is("SHARING")) {
      throw Untranslatable("OPEN phrase " + w.text);
    } else {
      if (mode.empty()) throw Untranslatable("OPEN without a mode");
      out.line(file_object(w, context) + ".open(OpenMode." + mode + ");");
    }
  }
  return true;
}

bool translate_close(const Statement&, const std::vector<Word>& words, TranslationContext& context, JavaLines& out) {
  WordCursor cursor(words, 1);
  while (!cursor.at_end()) {
    const Word& w = cursor.next();
    // These words have to be tested before the lookup, or they would be reported as unknown files.
    if (w.is("WITH") || w.is("LOCK") || w.is("REEL") || w.is("UNIT") || w.is("NO") || w.is("REWIND")) {
      throw Untranslatable("CLOSE phrase " + w.text);
    }
    out.line(file_object(w, context) + ".close();");
  }
  return true;
}

// The generated Java keeps the status of the read in a local variable and tests its first
// character: '0' leads to the INTO move and to stmt.children, '1' to stmt.else_children. Any other
// first character runs neither branch.
bool translate_read(const Statement& stmt, const std::vector<Word>& words, TranslationContext& context,
                    JavaLines& out) {
  if (!stmt.phrases.empty()) throw Untranslatable("READ INVALID KEY");
  WordCursor cursor(words, 1);
  const std::string file = file_object(cursor.next(), context);
  cursor.accept("NEXT");
  cursor.accept("RECORD");
  std::optional<Operand> into;
  if (cursor.accept("INTO")) into = read_reference(cursor, context);
  if (!cursor.at_end()) throw Untranslatable("READ phrase " + cursor.peek().text);
  // One handler of either kind is enough; the flag is passed on to the runtime's read call.
  const bool handled = !stmt.children.empty() || !stmt.else_children.empty();
  std::string record;
  // The map runs from storage to file, so finding the record of a file means searching it
  // backwards. The name found is that of the storage's top item, the whole record, which is the
  // source for INTO.
  for (const auto& [storage, name] : context.file_of_storage) {
    if (name == file)
      record = context.data
                   .items[static_cast<std::size_t>(context.data.storages[static_cast<std::size_t>(storage)].top_item)]
                   .java_name;
  }
  // A fresh name is asked for so that several READs in the same Java method do not declare the
  // same variable twice.
  const std::string status = context.temp("status");
  out.line("String " + status + " = " + file + ".read(" + (handled ? "true" : "false") + ");");
  if (into) {
    if (record.empty()) throw Untranslatable("READ INTO without a record");
    // The INTO move comes before the handlers, so the statements for a successful read already see
    // the new contents. After an unsuccessful read the INTO item keeps its old value.
    out.open("if (" + status + ".charAt(0) == '0') {");
    out.line(into->java + ".move(" + record + ");");
    out.close();
  }
  if (!handled) return true;
  bool completes = true;
  if (!stmt.else_children.empty()) {
    out.open("if (" + status + ".charAt(0) == '1') {");
    const bool a = translate_statements(stmt.else_children, context, out);
    bool b = true;
    if (!stmt.children.empty()) {
      out.reopen("} else if (" + status + ".charAt(0) == '0') {");
      b = translate_statements(stmt.children, context, out);
    }
    out.close();
    completes = a || b || true;
  } else {
    out.open("if (" + status + ".charAt(0) == '0') {");
    translate_statements(stmt.children, context, out);
    out.close();
  }
  return completes;
}

namespace {

// [BEFORE|AFTER] [ADVANCING] n [LINE|LINES] | PAGE | mnemonic: the Advancing argument, or "" without one.
std::string read_advancing(WordCursor& cursor, TranslationContext& context) {
  const bool before = cursor.accept("BEFORE");
  if (!before && !cursor.accept("AFTER")) return "";
  cursor.accept("ADVANCING");
  const std::string when = before ? "before" : "after";
  if (cursor.accept("PAGE")) return "Advancing." + when + "Page()";
  const Word& w = cursor.peek();
  std::string lines;
  if (w.kind == WordKind::NUMBER) {
    cursor.next();
    // Going through a number drops leading zeros, which Java would read as an octal literal: 010
    // must come out as 10, not as 8.
    lines = std::to_string(std::stoll(w.upper));
  } else {
    Operand count;
    // A word that cannot be read as a data item is taken for a mnemonic name, so the exception is
    // an expected outcome here and not a failure.
    try {
      count = read_reference(cursor, context);
    } catch (const Untranslatable&) {
      // A mnemonic name (C01, TOP-OF-PAGE) stands for a new page.
      return "Advancing." + when + "Page()";
    }
    lines = numeric_receiver(count) + ".longValue()";
  }
  cursor.accept("LINES");
  cursor.accept("LINE");
  return "Advancing." + when + "Lines(" + lines + ")";
}

}  // namespace

// WRITE R FROM X AFTER 2 LINES becomes two Java lines: a move of X into R, then a write of R with
// Advancing.afterLines(2). The move must come first because the write takes its data from the
// record. Without an ADVANCING phrase the second argument is left out.
bool translate_write(const Statement& stmt, const std::vector<Word>& words, TranslationContext& context,
                     JavaLines& out) {
  if (!stmt.phrases.empty()) throw Untranslatable("WRITE phrases");
  WordCursor cursor(words, 1);
  const Operand record = read_reference(cursor, context);
  const std::string file = file_of_record(record, context);
  if (cursor.accept("FROM")) out.line(record.java + ".move(" + move_source(read_operand(cursor, context)) + ");");
  const std::string advancing = read_advancing(cursor, context);
  if (!cursor.at_end()) throw Untranslatable("WRITE phrase " + cursor.peek().text);
  out.line(file + ".write(" + record.java + (advancing.empty() ? "" : ", " + advancing) + ");");
  return true;
}

// This follows the same path as WRITE, from record to storage to file, with the FROM move ahead of
// the file call. No ADVANCING phrase is read, so one that is present ends in the error for
// leftover words.
bool translate_rewrite(const Statement& stmt, const std::vector<Word>& words, TranslationContext& context,
                       JavaLines& out) {
  if (!stmt.phrases.empty()) throw Untranslatable("REWRITE phrases");
  WordCursor cursor(words, 1);
  const Operand record = read_reference(cursor, context);
  const std::string file = file_of_record(record, context);
  if (cursor.accept("FROM")) out.line(record.java + ".move(" + move_source(read_operand(cursor, context)) + ");");
  if (!cursor.at_end()) throw Untranslatable("REWRITE phrase " + cursor.peek().text);
  out.line(file + ".rewrite(" + record.java + ", false);");
  return true;
}

}  // namespace cobridge::runnable
