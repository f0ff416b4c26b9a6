/*
 * Picks a translator for each COBOL statement and strings the resulting Java lines together.
 * translate_sentences takes a paragraph's statements and translate_statements a plain list; both
 * pass each reachable statement to translate_one, which asks translator_for and falls back to an
 * Unsupported call when there is no translator or it throws. The returned bool says whether
 * control can go on, and once it is false the following statements are written as comments,
 * because Java rejects unreachable code. The shared context carries the unsupported count and the
 * current sentence label.
 */
#include <algorithm>
#include <cctype>

#include "operands.hpp"
#include "statement_translation.hpp"

namespace cobridge::runnable {
namespace {

struct KindRule {
  StatementType type;
  Translator translator;
};

constexpr KindRule KIND_RULES[] = {
    {StatementType::MOVE, translate_move},
    {StatementType::INITIALIZE, translate_initialize},
    {StatementType::SET, translate_set},
    {StatementType::ADD, translate_add},
    {StatementType::SUBTRACT, translate_subtract},
    {StatementType::MULTIPLY, translate_multiply},
    {StatementType::DIVIDE, translate_divide},
    {StatementType::COMPUTE, translate_compute},
    {StatementType::DISPLAY, translate_display},
    {StatementType::ACCEPT, translate_accept},
    {StatementType::IF, translate_if},
    {StatementType::EVALUATE, translate_evaluate},
    {StatementType::PERFORM, translate_perform},
    {StatementType::GO_TO, translate_go_to},
    {StatementType::EXIT, translate_exit},
    {StatementType::STOP_RUN, translate_stop},
    {StatementType::GOBACK, translate_goback},
    {StatementType::CONTINUE, translate_continue},
    {StatementType::OPEN, translate_open},
    {StatementType::CLOSE, translate_close},
    {StatementType::READ, translate_read},
    {StatementType::WRITE, translate_write},
    {StatementType::STRING, translate_string},
    {StatementType::UNSTRING, translate_unstring},
    {StatementType::INSPECT, translate_inspect},
    {StatementType::CALL, translate_call},
};

// Verbs the shared model leaves without a kind of their own, by first word.
struct WordRule {
  std::string_view first;
  std::string_view second;  // empty: any
  Translator translator;
};

// Consulted only after KIND_RULES finds no match, so a statement whose type is listed there never
// gets here.
constexpr WordRule WORD_RULES[] = {
    {"NEXT", "SENTENCE", translate_next_sentence},
    {"STOP", "", translate_stop},
    {"REWRITE", "", translate_rewrite},
    {"CANCEL", "", translate_cancel},
};

// Callers put the result after // in the Java output, where a line break would end the comment and
// leave the rest as code. A run of white space becomes one blank, written only when another
// character follows, so both ends are trimmed: "  MOVE A\n  TO B " gives "MOVE A TO B". Blanks
// inside literals shrink too.
std::string one_line(const std::string& text) {
  std::string out;
  bool blank = false;
  for (char c : text) {
    const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (space) {
      blank = !out.empty();
      continue;
    }
    if (blank) out.push_back(' ');
    blank = false;
    out.push_back(c);
  }
  return out;
}

void emit_unsupported(const Statement& stmt, TranslationContext& context, JavaLines& out) {
  ++context.unsupported;
  out.line("Unsupported.statement(" + java_string(context.source) + ", " + std::to_string(source_line_of(stmt)) + ", " +
           java_string(one_line(stmt.raw_text)) + ");");
}

bool is_next_sentence(const Statement& s) {
  if (s.tokens.size() < 2) return false;
  std::string a = s.tokens[0], b = s.tokens[1];
  for (char& c : a) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (char& c : b) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return a == "NEXT" && b == "SENTENCE";
}

// The statement is or holds a NEXT SENTENCE.
bool holds_next_sentence(const Statement& statement) {
  // An explicit stack walks the nested lists to any depth. The visiting order does not matter for
  // a yes or no answer.
  std::vector<const Statement*> pending{&statement};
  while (!pending.empty()) {
    const Statement* s = pending.back();
    pending.pop_back();
    if (is_next_sentence(*s)) return true;
    for_each_nested_list(*s, [&pending](const std::vector<Statement>& nested) {
      for (const Statement& n : nested) pending.push_back(&n);
    });
  }
  return false;
}

bool translate_one(const Statement& stmt, TranslationContext& context, JavaLines& out) {
  const std::vector<Word> words = split_words(stmt.raw_text);
  const Translator translator = translator_for(stmt, words);
  if (translator != nullptr) {
    // The translator writes to a separate buffer, so lines produced before it throws never reach
    // the output.
    JavaLines attempt;
    const std::size_t saved_unsupported = context.unsupported;
    try {
      const bool completes = translator(stmt, words, context, attempt);
      out.append(attempt);
      return completes;
    } catch (const Untranslatable&) {
      // Nested statements may already have been counted before the throw. Their lines are dropped
      // with the buffer, so their counts go too, and the whole statement counts once: from 4, a
      // nested failure makes 5, this restores 4, and emit_unsupported makes 5.
      context.unsupported = saved_unsupported;
    }
  }
  emit_unsupported(stmt, context, out);
  // The emitted call is an ordinary Java statement, so the compiler accepts lines after it.
  return true;
}

}  // namespace

int source_line_of(const Statement& stmt) { return static_cast<int>(stmt.source_line); }

Translator translator_for(const Statement& stmt, const std::vector<Word>& words) {
  // Embedded SQL, CICS and DL/I blocks are turned away before their words can be matched against
  // WORD_RULES.
  if (stmt.type == StatementType::EXEC_SQL || stmt.type == StatementType::EXEC_CICS ||
      stmt.type == StatementType::EXEC_DLI) {
    return nullptr;
  }
  for (const KindRule& rule : KIND_RULES) {
    if (rule.type == stmt.type) return rule.translator;
  }
  if (words.empty()) return nullptr;
  for (const WordRule& rule : WORD_RULES) {
    if (words[0].is(rule.first) && (rule.second.empty() || (words.size() > 1 && words[1].is(rule.second)))) {
      return rule.translator;
    }
  }
  return nullptr;
}

// An empty list completes. After a statement that does not, the rest are kept as comments so the
// Java still shows them.
bool translate_statements(const std::vector<Statement>& statements, TranslationContext& context, JavaLines& out) {
  bool completes = true;
  for (const Statement& stmt : statements) {
    if (!completes) {
      out.line("// not reached: " + one_line(stmt.raw_text));
      continue;
    }
    completes = translate_one(stmt, context, out);
  }
  return completes;
}

// A paragraph's statements, sentence by sentence: a sentence that NEXT SENTENCE
// leaves is a labelled block the NEXT SENTENCE breaks out of.
bool translate_sentences(const std::vector<Statement>& statements, TranslationContext& context, JavaLines& out) {
  bool completes = true;
  std::size_t start = 0;
  int sentence = 0;
  while (start < statements.size()) {
    std::size_t end = start;
    while (end < statements.size() && !statements[end].ends_sentence) ++end;
    // Makes end exclusive, just past the statement that closes the sentence. Closing marks on the
    // second and third of three statements give the ranges 0 to 2 and 2 to 3. Trailing statements
    // without a mark form a last sentence.
    if (end < statements.size()) ++end;
    bool has_next = false;
    // The label has to be opened before the first statement is written, so the whole sentence is
    // searched beforehand, nested statements included.
    for (std::size_t i = start; i < end; ++i) has_next = has_next || holds_next_sentence(statements[i]);
    // Sentences that are not reached are counted as well, so the number in a label is the
    // sentence's position in the paragraph.
    ++sentence;
    if (!completes) {
      for (std::size_t i = start; i < end; ++i) out.line("// not reached: " + one_line(statements[i].raw_text));
      start = end;
      continue;
    }
    if (has_next) {
      const std::string label = "sentence" + std::to_string(sentence);
      out.open(label + ": {");
      // Translators of the statements inside find the label to break out of here. It is put back
      // afterwards so that later sentences do not refer to a block already closed.
      const std::string saved = context.enclosing.sentence_label;
      context.enclosing.sentence_label = label;
      for (std::size_t i = start; i < end; ++i) {
        if (!completes) {
          out.line("// not reached: " + one_line(statements[i].raw_text));
          continue;
        }
        completes = translate_one(statements[i], context, out);
      }
      context.enclosing.sentence_label = saved;
      out.close();
      completes = true;  // the NEXT SENTENCE leaves the block
    } else {
      for (std::size_t i = start; i < end; ++i) {
        if (!completes) {
          out.line("// not reached: " + one_line(statements[i].raw_text));
          continue;
        }
        completes = translate_one(statements[i], context, out);
      }
    }
    start = end;
  }
  return completes;
}

// Words in stops must be upper-cased, since they are compared with the upper-cased form. When
// rounded is given it gets one flag per receiver, in step with the result: A ROUNDED B yields
// true, false. Flags are appended, so the vector should come in empty.
std::vector<Operand> read_receivers(WordCursor& cursor, TranslationContext& context,
                                    const std::vector<std::string>& stops, std::vector<bool>* rounded) {
  std::vector<Operand> receivers;
  while (!cursor.at_end()) {
    const Word& w = cursor.peek();
    if (w.kind == WordKind::WORD && std::find(stops.begin(), stops.end(), w.upper) != stops.end()) break;
    if (w.kind == WordKind::OPERATOR) break;
    receivers.push_back(read_reference(cursor, context));
    const bool is_rounded = cursor.accept("ROUNDED");
    if (rounded != nullptr) rounded->push_back(is_rounded);
  }
  return receivers;
}

// Returns a pointer into stmt, valid as long as stmt is, and runs nothing itself. Null means the
// phrase is absent; a phrase present without statements gives a pointer to an empty list.
const std::vector<Statement>* phrase_statements(const Statement& stmt, PhraseKind kind) {
  for (const ConditionalPhrase& phrase : stmt.phrases) {
    if (phrase.kind == kind) return &phrase.statements;
  }
  return nullptr;
}

}  // namespace cobridge::runnable
