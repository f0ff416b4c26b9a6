#include "vendor_extensions/gnucobol_routines.hpp"

#include "support/ascii.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {

const GnuCobolRoutine GNUCOBOL_CBL_ROUTINES[22] = {
    {"CBL_OPEN_FILE", "new java.io.FileInputStream({0})", "Open file"},
    {"CBL_CREATE_FILE", "new java.io.FileOutputStream({0})", "Create file"},
    {"CBL_READ_FILE", "{0}.read({1}, 0, {2})", "Read from file"},
    {"CBL_WRITE_FILE", "{0}.write({1}, 0, {2})", "Write to file"},
    {"CBL_CLOSE_FILE", "{0}.close()", "Close file"},
    {"CBL_DELETE_FILE", "new java.io.File({0}).delete()", "Delete file"},
    {"CBL_RENAME_FILE", "new java.io.File({0}).renameTo(new java.io.File({1}))", "Rename file"},
    {"CBL_CHECK_FILE_EXIST", "new java.io.File({0}).exists()", "Check file exists"},
    {"CBL_COPY_FILE", "java.nio.file.Files.copy(java.nio.file.Path.of({0}), java.nio.file.Path.of({1}))", "Copy file"},
    {"CBL_TOUPPER", "{0}.toUpperCase()", "Convert to uppercase"},
    {"CBL_TOLOWER", "{0}.toLowerCase()", "Convert to lowercase"},
    {"CBL_GET_CSR_POS", "/* cursor position */ 0", "Get cursor position"},
    {"CBL_SET_CSR_POS", "/* set cursor position */", "Set cursor position"},
    {"CBL_READ_KBD_CHAR", "System.in.read()", "Read keyboard char"},
    {"CBL_OC_NANOSLEEP", "Thread.sleep({0})", "Sleep nanoseconds"},
    {"CBL_GC_NANOSLEEP", "Thread.sleep({0})", "Sleep nanoseconds"},
    {"SYSTEM", "Runtime.getRuntime().exec({0})", "Execute system command"},
    {"CBL_AND", "({0} & {1})", "Bitwise AND"},
    {"CBL_OR", "({0} | {1})", "Bitwise OR"},
    {"CBL_XOR", "({0} ^ {1})", "Bitwise XOR"},
    {"CBL_NOT", "(~{0})", "Bitwise NOT"},
    {"CBL_EQ", "~({0} ^ {1})", "Bitwise equivalence"},
};

const GnuCobolRoutine* find_gnucobol_routine(std::string_view upper_name) {
  for (const GnuCobolRoutine& routine : GNUCOBOL_CBL_ROUTINES) {
    if (routine.name == upper_name) return &routine;
  }
  return nullptr;
}

namespace {

// The routines whose template is a value rather than a statement, and where
// the routine itself stores it: an argument (CBL_AND source target length
// leaves source AND target in target, CBL_TOUPPER upper-cases its argument in
// place) or RETURN-CODE, in the form `result` gives it.
constexpr std::size_t RETURN_CODE = static_cast<std::size_t>(-1);

struct ValueRoutine {
  std::string_view name;
  std::size_t receiver;
  std::string_view result = {};  // appended to the value: the return code it stands for
};

constexpr ValueRoutine VALUE_ROUTINES[] = {
    {"CBL_GET_CSR_POS", 0},
    {"CBL_AND", 1},
    {"CBL_OR", 1},
    {"CBL_XOR", 1},
    {"CBL_NOT", 0},
    {"CBL_EQ", 1},
    {"CBL_TOUPPER", 0},
    {"CBL_TOLOWER", 0},
    {"CBL_READ_KBD_CHAR", 0},
    // RETURN-CODE is zero when the file exists and 35 when it does not.
    {"CBL_CHECK_FILE_EXIST", RETURN_CODE, " ? 0 : 35"},
};

// Marks each argument that a "{n}" of the template takes.
void mark_placeholders(std::string_view java, std::vector<bool>& taken) {
  for (std::size_t pos = java.find('{'); pos != std::string_view::npos; pos = java.find('{', pos + 1)) {
    if (pos + 2 < java.size() && text::is_ascii_digit(java[pos + 1]) && java[pos + 2] == '}') {
      const std::size_t index = static_cast<std::size_t>(java[pos + 1] - '0');
      if (index < taken.size()) taken[index] = true;
    }
  }
}

// Replaces each "{n}" that has an argument in one pass, so an argument's own
// text is never taken for a placeholder. `missing` tells whether a placeholder
// was left without one.
std::string fill_template(std::string_view java, const std::vector<std::string>& args, bool& missing) {
  std::string out;
  std::size_t pos = 0;
  while (pos < java.size()) {
    if (java[pos] == '{' && pos + 2 < java.size() && text::is_ascii_digit(java[pos + 1]) && java[pos + 2] == '}') {
      const std::size_t index = static_cast<std::size_t>(java[pos + 1] - '0');
      if (index < args.size()) {
        out += args[index];
        pos += 3;
        continue;
      }
      missing = true;
    }
    out += java[pos++];
  }
  return out;
}

}  // namespace

std::optional<std::vector<std::string>> generate_gnucobol_call_java(std::string_view program_name,
                                                                    const std::vector<std::string>& args,
                                                                    std::string_view indent) {
  const std::string name = text::to_upper(program_name);
  const GnuCobolRoutine* routine = find_gnucobol_routine(name);
  if (!routine) return std::nullopt;
  const std::string in(indent);
  bool missing = false;
  std::string statement = fill_template(routine->java, args, missing);
  std::vector<bool> taken(args.size(), false);
  mark_placeholders(routine->java, taken);
  // A value is stored where the routine stores it: a value alone is no statement.
  for (const ValueRoutine& value : VALUE_ROUTINES) {
    if (value.name != name) continue;
    if (value.receiver == RETURN_CODE) {
      statement = "returnCode = " + statement + std::string(value.result);
    } else if (value.receiver < args.size()) {
      statement = args[value.receiver] + " = " + statement;
      taken[value.receiver] = true;
    } else {
      missing = true;
    }
  }
  // Without all its arguments the call keeps its form in a comment to complete.
  std::vector<std::string> lines{
      in + "// GnuCOBOL system routine: " + name + " (" + std::string(routine->desc) + ")",
      in + (missing ? "// TODO: " : "") + statement + ";",
  };
  // Arguments that the Java does not pass (a length, an area the routine
  // fills) may change what the call does: they are kept for the reader.
  std::string left_out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (taken[i]) continue;
    if (!left_out.empty()) left_out += ", ";
    left_out += args[i];
  }
  if (!left_out.empty()) lines.push_back(in + "// TODO: arguments left out: " + left_out);
  return lines;
}

}  // namespace cobridge
