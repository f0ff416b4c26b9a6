#include "vendor_extensions/exec_cics.hpp"

#include <initializer_list>
#include <optional>

#include "cobol_parser/naming.hpp"
#include "exec_names.hpp"
#include "indented_lines.hpp"
#include "support/ascii.hpp"
#include "support/java_text.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {

namespace {

using Lines = std::vector<std::string>;

// A single COBOL word with a letter, unquoted: a data or paragraph name.
bool is_name(std::string_view s) {
  bool letter = false;
  for (char c : s) {
    if (!(text::is_ascii_alnum(c) || c == '-' || c == '_')) return false;
    letter = letter || text::is_ascii_letter(c);
  }
  return letter;
}

// Where a bare argument stands: a value, an item that receives one, or a
// name that the line declares or calls (a handler paragraph).
enum class Place { VALUE, TARGET, NAME };

// An option's argument written bare: a name as the member it names (a
// paragraph named 9999-ERROR is the method _9999Error), anything else by
// _to_camel. Nothing when that does not fit its place in the Java
// (WS-X(1:10) as a value, a number as a receiver). An argument that converts
// to nothing is a value the templates leave out.
std::optional<std::string> bare_argument(std::string_view argument, Place place) {
  const std::string_view word = text::strip_quotes(text::trim(argument));
  std::string java = is_name(word) ? java_member_name(word) : _to_camel(argument);
  if (java.empty() && place == Place::VALUE) return java;
  if (place == Place::NAME) return java::is_identifier(java) ? std::optional(java) : std::nullopt;
  if (!java::is_expression(java)) return std::nullopt;
  std::size_t pos = 0;
  if (place == Place::TARGET && !java::is_identifier_start(text::next_code_point(java, pos))) return std::nullopt;
  return java;
}

// The block's options as the templates read them, and which of them they read.
// An argument without a Java form marks the translation as failed, and the
// command keeps its text instead.
struct Options {
  const ExecBlock& block;
  std::vector<std::string> bare_words = {};
  mutable bool failed = false;
  mutable std::vector<std::string_view> used = {};

  // Whether the option word stands without an argument (ERASE, ROLLBACK, TS).
  bool word(std::string_view upper_word) const {
    for (const std::string& bare : bare_words) {
      if (bare == upper_word) {
        used.push_back(upper_word);
        return true;
      }
    }
    return false;
  }
  bool present(std::initializer_list<std::string_view> keys) const {
    for (const std::string_view key : keys) {
      if (block.parameters.contains(key)) return true;
    }
    return false;
  }

  // The argument of the first present option (an empty argument counts as
  // present), else `fallback`; copied as written.
  std::string pick(std::initializer_list<std::string_view> keys, std::string_view fallback) const {
    for (const std::string_view key : keys) {
      if (const std::string* value = block.parameters.find(key)) {
        used.push_back(key);
        return *value;
      }
    }
    return std::string(fallback);
  }
  bool was_used(std::string_view key) const {
    for (const std::string_view k : used) {
      if (k == key) return true;
    }
    return false;
  }
  // The same, written bare in its place.
  std::string bare(std::initializer_list<std::string_view> keys, std::string_view fallback, Place place) const {
    const std::string argument = pick(keys, fallback);
    std::optional<std::string> java = bare_argument(argument, place);
    if (!java) failed = true;
    return java ? *java : argument;
  }
  std::string name(std::initializer_list<std::string_view> keys, std::string_view fallback) const {
    return bare(keys, fallback, Place::VALUE);
  }
  std::string target(std::initializer_list<std::string_view> keys, std::string_view fallback) const {
    return bare(keys, fallback, Place::TARGET);
  }
  std::string declared(std::initializer_list<std::string_view> keys, std::string_view fallback) const {
    return bare(keys, fallback, Place::NAME);
  }
};

// The entries the parse adds beside the options.
bool is_internal(std::string_view key) { return key == "type" || key == "cics_body"; }

// The option words of a command written without an argument, upper-cased, in
// order, the command word left out: SEND MAP('M') ERASE gives ERASE. Such a
// word changes what the command does as much as an option does.
std::vector<std::string> bare_option_words(std::string_view body) {
  std::vector<std::string> words;
  bool command = true;
  std::size_t pos = 0;
  auto after_argument = [&body](std::size_t open) {
    const std::size_t close = body.find(')', open);
    return close == std::string_view::npos ? body.size() : close + 1;
  };
  while (pos < body.size()) {
    std::size_t next = pos;
    const char32_t c = text::next_code_point(body, next);
    if (c == U'(') {
      pos = after_argument(pos);
    } else if (c == U'\'' || c == U'"') {
      const std::size_t close = body.find(static_cast<char>(c), next);
      pos = close == std::string_view::npos ? body.size() : close + 1;
    } else if (!text::is_word_char(c)) {
      pos = next;
    } else {
      const std::size_t end =
          text::skip_while(body, pos, [](char32_t w) { return text::is_word_char(w) || w == U'-'; });
      const std::size_t after = text::skip_space(body, end);
      if (after < body.size() && body[after] == '(') {
        pos = after_argument(after);
      } else {
        if (!command) words.push_back(text::to_upper(body.substr(pos, end - pos)));
        pos = end;
      }
      command = false;
    }
  }
  return words;
}

// The argument copied as written into a Java string literal.
std::string quoted(std::string_view s) { return java::string_literal(s); }

// One line per option of the block, in order of first occurrence, skipping the
// body and type entries, options with an empty argument and `excluded` keys.
template <typename Make>
void each_option(const Options& o, IndentedLines& out, std::initializer_list<std::string_view> excluded, Place place,
                 Make make) {
  for (const auto& [key, value] : o.block.parameters) {
    if (is_internal(key)) continue;
    bool skip = false;
    for (const std::string_view ex : excluded) skip = skip || key == ex;
    if (skip) continue;
    o.used.push_back(key);
    if (value.empty()) continue;
    const std::optional<std::string> java = bare_argument(value, place);
    if (!java) o.failed = true;
    out.line(make(key, java ? *java : value));
  }
}

// The options that no template read, as written (RESP(WS-RESP) and the like),
// then the option words it did not read (ERASE), kept on a TODO line of their own.
void keep_unused_options(const Options& o, IndentedLines& out) {
  std::string unused;
  for (const auto& [key, value] : o.block.parameters) {
    if (is_internal(key) || o.was_used(key)) continue;
    if (!unused.empty()) unused += ' ';
    unused += key;
    unused += '(';
    unused += value;
    unused += ')';
  }
  for (const std::string& word : o.bare_words) {
    if (o.was_used(word)) continue;
    if (!unused.empty()) unused += ' ';
    unused += word;
  }
  if (!unused.empty()) out.line("// TODO: " + unused);
}

// A name the command is given (a file, program, queue, map or transaction): a
// literal is the name itself, kept as written in a Java string; a data name is
// the item that holds the name when the command runs.
std::string named(const Options& o, std::initializer_list<std::string_view> keys, std::string_view fallback) {
  const std::string argument = o.pick(keys, fallback);
  const std::string_view word = text::trim(argument);
  if (!o.present(keys) || !is_name(word)) return quoted(argument);
  return java_member_name(word);
}

// The option words not read yet, each as a string argument after a comma:
// `, "ERASE", "FREEKB"`: the call states how the command runs (SEND MAP ...
// ERASE, READ ... UPDATE, LINK ... SYNCONRETURN). They count as read.
std::string option_word_arguments(const Options& o) {
  std::string arguments;
  for (const std::string& word : o.bare_words) {
    if (o.was_used(word)) continue;
    o.used.push_back(word);
    arguments += ", " + quoted(word);
  }
  return arguments;
}

std::string file_name(const Options& o) { return named(o, {"DATASET", "FILE"}, "file"); }
std::string queue_name(const Options& o) { return named(o, {"QUEUE", "TD"}, "queue"); }
std::string resource_name(const Options& o) { return named(o, {"FILE", "PROGRAM", "TRANSACTION"}, "resource"); }

using Translate = void (*)(const Options&, IndentedLines&);

struct CicsCommand {
  std::string_view type;
  std::string_view command;
  Translate translate;
};

// One row per translated command; pairs missing here yield the header alone.
constexpr CicsCommand CICS_COMMANDS[] = {
    {"TERMINAL_IO", "SEND",
     [](const Options& o, IndentedLines& out) {
       // SEND TEXT and SEND CONTROL are no map sends.
       if (o.word("TEXT")) {
         return out.line("cicsTerminal.sendText(" + o.name({"FROM"}, "data") + option_word_arguments(o) + ");");
       }
       if (o.word("CONTROL")) {
         const std::string words = option_word_arguments(o);
         return out.line("cicsTerminal.sendControl(" + (words.empty() ? words : words.substr(2)) + ");");
       }
       if (!o.present({"MAP"})) {
         o.failed = true;
         return;
       }
       out.line("cicsTerminal.sendMap(" + named(o, {"MAPSET"}, "mapset") + ", " + named(o, {"MAP"}, "map") + ", " +
                o.name({"FROM"}, "data") + option_word_arguments(o) + ");");
     }},
    {"TERMINAL_IO", "RECEIVE",
     [](const Options& o, IndentedLines& out) {
       out.line(o.target({"INTO"}, "data") + " = cicsTerminal.receiveMap(" + named(o, {"MAP"}, "map") +
                option_word_arguments(o) + ");");
     }},
    {"FILE_IO", "READ",
     [](const Options& o, IndentedLines& out) {
       out.line(o.target({"INTO"}, "record") + " = cicsFile.read(" + file_name(o) + ", " + o.name({"RIDFLD"}, "key") +
                option_word_arguments(o) + ");");
     }},
    {"FILE_IO", "WRITE",
     [](const Options& o, IndentedLines& out) {
       out.line("cicsFile.write(" + file_name(o) + ", " + o.name({"RIDFLD"}, "key") + ", " +
                o.name({"FROM"}, "record") + option_word_arguments(o) + ");");
     }},
    {"FILE_IO", "REWRITE",
     [](const Options& o, IndentedLines& out) {
       out.line("cicsFile.rewrite(" + file_name(o) + ", " + o.name({"FROM"}, "record") + option_word_arguments(o) +
                ");");
     }},
    {"FILE_IO", "DELETE",
     [](const Options& o, IndentedLines& out) {
       out.line("cicsFile.delete(" + file_name(o) + ", " + o.name({"RIDFLD"}, "key") + option_word_arguments(o) + ");");
     }},
    {"FILE_IO", "STARTBR",
     [](const Options& o, IndentedLines& out) {
       out.line("cicsFile.startBrowse(" + file_name(o) + ", " + o.name({"RIDFLD"}, "key") + option_word_arguments(o) +
                ");");
     }},
    {"FILE_IO", "READNEXT",
     [](const Options& o, IndentedLines& out) {
       out.line(o.target({"INTO"}, "record") + " = cicsFile.readNext(" + file_name(o) + option_word_arguments(o) +
                ");");
     }},
    {"FILE_IO", "READPREV",
     [](const Options& o, IndentedLines& out) {
       out.line(o.target({"INTO"}, "record") + " = cicsFile.readPrev(" + file_name(o) + option_word_arguments(o) +
                ");");
     }},
    {"FILE_IO", "ENDBR",
     [](const Options& o, IndentedLines& out) { out.line("cicsFile.endBrowse(" + file_name(o) + ");"); }},
    {"PROGRAM_CONTROL", "LINK",
     [](const Options& o, IndentedLines& out) {
       const std::string program = named(o, {"PROGRAM"}, "subprogram");
       // The area is what the call passes, so an argument that converts to
       // nothing (COMMAREA('')) must not leave a dangling comma.
       const std::string area = o.name({"COMMAREA"}, "");
       out.line("cicsProgram.link(" + program + (area.empty() ? "" : ", " + area) + option_word_arguments(o) + ");");
     }},
    {"PROGRAM_CONTROL", "XCTL",
     [](const Options& o, IndentedLines& out) {
       // Like LINK, the area goes with the control it passes.
       const std::string area = o.name({"COMMAREA"}, "");
       out.line("cicsProgram.transferControl(" + named(o, {"PROGRAM"}, "nextprogram") +
                (area.empty() ? "" : ", " + area) + option_word_arguments(o) + ");");
       out.line("return;");
     }},
    {"PROGRAM_CONTROL", "RETURN",
     [](const Options& o, IndentedLines& out) {
       const std::string transid = o.pick({"TRANSID"}, "");
       if (transid.empty()) return out.line("return;");
       // The area is handed to the next transaction; without one it has nowhere to go.
       const std::string area = o.name({"COMMAREA"}, "");
       out.line("cicsProgram.returnToTransaction(" + named(o, {"TRANSID"}, "") + (area.empty() ? "" : ", " + area) +
                ");");
     }},
    {"TEMP_STORAGE", "WRITEQ",
     [](const Options& o, IndentedLines& out) {
       out.line("cicsTempStorage.writeQueue(" + queue_name(o) + ", " + o.name({"FROM"}, "data") +
                option_word_arguments(o) + ");");
     }},
    {"TEMP_STORAGE", "READQ",
     [](const Options& o, IndentedLines& out) {
       out.line(o.target({"INTO"}, "data") + " = cicsTempStorage.readQueue(" + queue_name(o) +
                option_word_arguments(o) + ");");
     }},
    {"TEMP_STORAGE", "DELETEQ",
     [](const Options& o, IndentedLines& out) { out.line("cicsTempStorage.deleteQueue(" + queue_name(o) + ");"); }},
    {"TRANSACTION", "SYNCPOINT",
     [](const Options& o, IndentedLines& out) {
       // SYNCPOINT ROLLBACK backs the unit of work out instead of committing it.
       out.line(o.word("ROLLBACK") ? "cicsTransaction.rollback();" : "cicsTransaction.syncpoint();");
     }},
    {"TRANSACTION", "ABEND",
     [](const Options& o, IndentedLines& out) {
       o.word("NODUMP");  // no dump to take in Java
       // CANCEL runs no abend exit: the handlers are reset first.
       if (o.word("CANCEL")) out.line("cicsAbendHandler.reset();");
       out.line("throw new CicsAbendException(" + named(o, {"ABCODE"}, "XXXX") + ");");
     }},
    {"TIME", "ASKTIME",
     [](const Options& o, IndentedLines& out) {
       out.line("long " + o.declared({"ABSTIME"}, "absTime") + " = System.currentTimeMillis();");
     }},
    {"TIME", "FORMATTIME",
     [](const Options& o, IndentedLines& out) {
       out.line(
           "String formattedTime = new java.text.SimpleDateFormat(\"yyyy-MM-dd HH:mm:ss\")"
           ".format(new java.util.Date(" +
           o.name({"ABSTIME"}, "absTime") + "));");
     }},
    {"HANDLE_CONDITION", "HANDLE",
     [](const Options& o, IndentedLines& out) {
       out.line("// CICS HANDLE CONDITION - exception handler registration");
       each_option(o, out, {}, Place::NAME, [](const std::string& key, const std::string& handler) {
         return "cicsExceptionHandler.register(" + quoted(key) + ", () -> " + handler + "());";
       });
     }},
    {"HANDLE_AID", "HANDLE",
     [](const Options& o, IndentedLines& out) {
       out.line("// CICS HANDLE AID - attention key handler registration");
       each_option(o, out, {}, Place::NAME, [](const std::string& key, const std::string& handler) {
         return "cicsAidHandler.register(" + quoted(key) + ", () -> " + handler + "());";
       });
     }},
    {"HANDLE_ABEND", "HANDLE",
     [](const Options& o, IndentedLines& out) {
       const std::string program = o.pick({"PROGRAM"}, "");
       const std::string label = o.pick({"LABEL"}, "").empty() ? std::string() : o.declared({"LABEL"}, "");
       if (!program.empty()) {
         out.line("cicsAbendHandler.setProgram(" + named(o, {"PROGRAM"}, "") + ");");
       } else if (!label.empty()) {
         out.line("cicsAbendHandler.setLabel(() -> " + label + "());");
       } else {
         o.word("CANCEL");  // the exit is cancelled, as reset() does
         out.line("cicsAbendHandler.reset();");
       }
     }},
    {"STORAGE", "GETMAIN",
     [](const Options& o, IndentedLines& out) {
       const std::string length = o.name({"LENGTH", "FLENGTH"}, "256");
       out.line("byte[] " + o.declared({"SET"}, "ptr") + " = new byte[" + length + "];");
     }},
    {"STORAGE", "FREEMAIN",
     [](const Options& o, IndentedLines& out) {
       out.line(o.target({"DATA", "DATAPOINTER"}, "ptr") + " = null; // FREEMAIN");
     }},
    {"INTERVAL_CONTROL", "START",
     [](const Options& o, IndentedLines& out) {
       out.line("cicsIntervalControl.startTransaction(" + named(o, {"TRANSID"}, "txn") + ");");
     }},
    {"INTERVAL_CONTROL", "CANCEL",
     [](const Options& o, IndentedLines& out) {
       out.line("cicsIntervalControl.cancel(" + named(o, {"REQID"}, "req") + ");");
     }},
    {"INTERVAL_CONTROL", "RETRIEVE",
     [](const Options& o, IndentedLines& out) {
       out.line(o.target({"INTO"}, "data") + " = cicsIntervalControl.retrieve();");
     }},
    {"QUEUE", "ENQ",
     [](const Options& o, IndentedLines& out) {
       out.line("cicsQueue.enqueue(" + named(o, {"QUEUE", "RESOURCE"}, "queue") + option_word_arguments(o) + ");");
     }},
    {"QUEUE", "DEQ",
     [](const Options& o, IndentedLines& out) {
       out.line("cicsQueue.dequeue(" + named(o, {"QUEUE", "RESOURCE"}, "queue") + option_word_arguments(o) + ");");
     }},
    {"ASSIGN", "ASSIGN",
     [](const Options& o, IndentedLines& out) {
       out.line("// CICS ASSIGN - system value retrieval");
       each_option(o, out, {}, Place::TARGET, [](const std::string& key, const std::string& target) {
         return target + " = cicsSystem.getAssignValue(" + quoted(key) + ");";
       });
     }},
    {"INQUIRE", "INQUIRE",
     [](const Options& o, IndentedLines& out) {
       out.line("// CICS INQUIRE - resource status inquiry");
       const std::string resource = resource_name(o);
       each_option(o, out, {"FILE", "PROGRAM", "TRANSACTION"}, Place::TARGET,
                   [&](const std::string& key, const std::string& target) {
                     return target + " = cicsSystem.inquire(" + resource + ", " + quoted(key) + ");";
                   });
     }},
    {"ADDRESS", "ADDRESS",
     [](const Options& o, IndentedLines& out) {
       out.line("// CICS ADDRESS - address retrieval");
       each_option(o, out, {}, Place::TARGET, [](const std::string& key, const std::string& target) {
         return target + " = cicsSystem.getAddress(" + quoted(key) + ");";
       });
     }},
    {"CICS_SET", "SET",
     [](const Options& o, IndentedLines& out) {
       out.line("// CICS SET - resource modification");
       out.line("cicsSystem.setResource(" + resource_name(o) + ", params);");
     }},
    {"ERROR_HANDLING", "HANDLE",
     [](const Options& o, IndentedLines& out) {
       out.line("// CICS error handling - " + o.block.command);
       out.line("// Handled by try/catch in Java");
     }},
    {"ERROR_HANDLING", "IGNORE",
     [](const Options& o, IndentedLines& out) {
       out.line("// CICS error handling - " + o.block.command);
       out.line("// Handled by try/catch in Java");
     }},
};

// Option words that the command's kind already says: the queue of WRITEQ TS
// is the temporary-storage one, HANDLE CONDITION registers condition handlers.
struct EncodedWord {
  std::string_view command;
  std::string_view word;
};

constexpr EncodedWord ENCODED_WORDS[] = {
    {"WRITEQ", "TS"},  {"WRITEQ", "TD"},        {"READQ", "TS"},   {"READQ", "TD"},     {"DELETEQ", "TS"},
    {"DELETEQ", "TD"}, {"HANDLE", "CONDITION"}, {"HANDLE", "AID"}, {"HANDLE", "ABEND"}, {"IGNORE", "CONDITION"},
};

// The comment lines of a command that is not translated: its start quoted and,
// when that leaves some out, its options as written.
void write_untranslated(IndentedLines& out, const Options& options) {
  const ExecBlock& block = options.block;
  out.line("// TODO: CICS " + block.command + " - manual conversion required");
  const std::string_view quoted_text = text::first_chars(block.raw_text, 100);
  out.line("// " + std::string(quoted_text));
  if (quoted_text.size() < block.raw_text.size()) keep_unused_options(options, out);
}

}  // namespace

std::string _to_camel(std::string_view cobol_name) {
  const std::string_view name = text::strip_quotes(text::trim(cobol_name));
  if (name.empty() || !text::is_ascii_letter(name.front())) return std::string(name);
  return _camel(name);
}

std::vector<std::string> generate_exec_cics_java(const ExecBlock& block, std::string_view indent) {
  IndentedLines out{indent, {}};
  out.line("// EXEC CICS " + block.command);
  const std::string type = block.parameters.get("type", "OTHER");
  const Options options{block, bare_option_words(block.parameters.get("cics_body"))};
  for (const EncodedWord& encoded : ENCODED_WORDS) {
    if (encoded.command == block.command) options.word(encoded.word);
  }
  if (type == "OTHER") {
    write_untranslated(out, options);
    return std::move(out.lines);
  }
  for (const CicsCommand& row : CICS_COMMANDS) {
    if (row.type == type && row.command == block.command) {
      row.translate(options, out);
      break;
    }
  }
  if (options.failed) {
    out.lines.resize(1);
    options.used.clear();
    write_untranslated(out, options);
    return std::move(out.lines);
  }
  // A block of another kind handed here has entries of its own, not options.
  if (block.exec_type == "CICS") keep_unused_options(options, out);
  return std::move(out.lines);
}

}  // namespace cobridge
