// Puts a program's class together: storage and fields, the initial values, one
// method per paragraph and the paragraph switch.
#include <algorithm>
#include <filesystem>

#include "cobol_parser/naming.hpp"
#include "data_layout.hpp"
#include "operands.hpp"
#include "procedure_map.hpp"
#include "runnable_generator/runnable_generator.hpp"
#include "statement_translation.hpp"
#include "translation_context.hpp"

namespace cobridge {
namespace runnable {
namespace {

// Lines per initialisation method: Java limits a method's code to 64 KiB.
constexpr std::size_t INIT_CHUNK = 300;

// Gives the Java expression that creates the field over its storage: a group of 10 bytes at offset
// 4 of storage S becomes new GroupField(S, 4, 10). Items of an unsupported kind become
// alphanumeric fields over the same bytes, so they can still be declared. item.storage must be a
// valid index into data.storages.
std::string field_constructor(const LaidItem& item, const DataLayout& data) {
  const std::string storage = data.storages[static_cast<std::size_t>(item.storage)].java_name;
  const std::string at = storage + ", " + std::to_string(item.offset);
  const std::string sign = item.is_signed ? "true" : "false";
  switch (item.kind) {
    case FieldKind::GROUP: return "new GroupField(" + at + ", " + std::to_string(item.length) + ")";
    case FieldKind::ALPHABETIC:
    case FieldKind::ALPHANUMERIC:
    case FieldKind::UNSUPPORTED: {
      std::string text = "new AlphanumericField(" + at + ", " + std::to_string(item.length) + ")";
      if (item.kind == FieldKind::ALPHABETIC) text += ".alphabetic()";
      if (item.justified) text += ".justifiedRight()";
      return text;
    }
    case FieldKind::NUMERIC_DISPLAY:
      return "new NumericDisplayField(" + at + ", " + std::to_string(item.digits) + ", " + std::to_string(item.scale) +
             ", " + sign + ", SignMode." + item.sign_mode + ")";
    case FieldKind::BINARY:
    case FieldKind::NATIVE_BINARY:
      // Digits and scale describe the number, while the length in bytes is passed separately as
      // the width of the binary field.
      return "new BinaryField(" + at + ", " + std::to_string(item.digits) + ", " + std::to_string(item.scale) + ", " +
             sign + ", " + std::to_string(item.length) + ", BinaryKind." +
             (item.kind == FieldKind::BINARY ? "BINARY" : "NATIVE") + ")";
    case FieldKind::PACKED:
      return "new PackedField(" + at + ", " + std::to_string(item.digits) + ", " + std::to_string(item.scale) + ", " +
             sign + ")";
    case FieldKind::NUMERIC_EDITED:
      return "new NumericEditedField(" + at + ", " + java_string(item.edit_picture) + ")" +
             (item.blank_when_zero ? ".blankWhenZero()" : "");
    case FieldKind::ALPHANUMERIC_EDITED:
      return "new AlphanumericEditedField(" + at + ", " + java_string(item.edit_picture) + ")";
    case FieldKind::INDEX: return "new IndexField(" + at + ")";
    // A condition has no field of its own. Callers skip conditions before they get here, so the
    // empty text is not written out.
    case FieldKind::CONDITION: break;
  }
  return "";
}

// Must name the class that field_constructor creates, or the generated declaration would not
// compile. That is why unsupported items are mapped to AlphanumericField here too.
std::string declared_class(const LaidItem& item) {
  return item.kind == FieldKind::UNSUPPORTED ? "AlphanumericField" : item.java_class();
}

// Loops over every occurrence of `item`; `action` gets the item's Java
// expression for one occurrence.
template <typename Action>
void for_each_occurrence(const LaidItem& item, JavaLines& out, Action&& action) {
  // Opens one loop per dimension, counting from 1. An item F with dimensions of 3 and 2 gets loops
  // over i1 and i2 and the expression F.at(i1, i2).
  std::string subscripts;
  for (std::size_t d = 0; d < item.dims.size(); ++d) {
    const std::string var = "i" + std::to_string(d + 1);
    out.open("for (int " + var + " = 1; " + var + " <= " + std::to_string(item.dims[d].max) + "; " + var + "++) {");
    subscripts += (subscripts.empty() ? "" : ", ") + var;
  }
  // An item without dimensions has no loop, and the action runs once with the plain name.
  action(subscripts.empty() ? item.java_name : item.java_name + ".at(" + subscripts + ")");
  for (std::size_t d = 0; d < item.dims.size(); ++d) out.close();
}

// Returns the tail of a statement, from the dot on, to be joined to the target for an occurrence.
// The value must not be empty. A word that is no literal, number or figurative constant throws,
// and initial_value_lines then falls back to defaults.
std::string value_call(const std::vector<ValueWord>& value, TranslationContext& context) {
  const ValueWord& first = value.front();
  const Word& w = first.word;
  if (w.kind == WordKind::LITERAL) {
    return std::string(first.all || w.all ? ".moveAll(" : ".move(") + java_string(w.value) + ");";
  }
  // The number is registered as a constant in the context, so this has to run before
  // write_constants lists them.
  if (w.kind == WordKind::NUMBER) return ".move(" + number_constant(w.text, context) + ");";
  if (is_figurative(w)) return ".move(" + figurative_java(w) + ");";
  throw Untranslatable("VALUE " + w.text);
}

// Initial values of WORKING-STORAGE and LOCAL-STORAGE: VALUE clauses, else the
// default of each elementary item; areas that redefine others keep what the
// first description gives them.
std::vector<std::string> initial_value_lines(const DataLayout& data, TranslationContext& context) {
  JavaLines out;
  // Links parents to their children by index. Conditions are left out, so the walk below meets
  // just items that have a field.
  std::vector<std::vector<int>> children(data.items.size());
  std::vector<int> roots;
  for (std::size_t i = 0; i < data.items.size(); ++i) {
    const LaidItem& item = data.items[i];
    if (item.kind == FieldKind::CONDITION) continue;
    if (item.parent < 0) {
      roots.push_back(static_cast<int>(i));
    } else {
      children[static_cast<std::size_t>(item.parent)].push_back(static_cast<int>(i));
    }
  }
  // The stack is filled in reverse so that items are popped in declaration order: roots 0, 5 and 9
  // are held as 9, 5, 0 and 0 comes off first.
  std::vector<int> pending(roots.rbegin(), roots.rend());
  while (!pending.empty()) {
    const LaidItem& item = data.items[static_cast<std::size_t>(pending.back())];
    const int index = pending.back();
    pending.pop_back();
    // Children are pushed only when their group is expanded further down, so skipping an item here
    // skips everything beneath it as well. The same holds for redefined areas.
    if (item.section != DataSection::WORKING && item.section != DataSection::LOCAL) continue;
    if (item.redefined_area) continue;
    if (!item.value.empty()) {
      try {
        // The call is built before a loop is opened, so a value that cannot be translated leaves
        // no half-written lines behind.
        const std::string call = value_call(item.value, context);
        for_each_occurrence(item, out, [&](const std::string& target) { out.line(target + call); });
        // A value on a group fills the whole area, so its children are not visited. If the value
        // failed to translate, control goes on below: a group is expanded and an elementary item
        // gets its default.
        continue;
      } catch (const Untranslatable&) {
      }
    }
    if (item.kind == FieldKind::GROUP) {
      const std::vector<int>& kids = children[static_cast<std::size_t>(index)];
      pending.insert(pending.end(), kids.rbegin(), kids.rend());
      continue;
    }
    for_each_occurrence(item, out, [&](const std::string& target) { out.line(target + ".initializeDefault();"); });
  }
  return out.lines();
}

// Tries the program id without its quotes, then the source file's stem, then a fixed name, so the
// result is not empty when the id yields no usable words.
std::string main_class_name(const CobolProgram& program) {
  std::string_view id = program.program_id;
  // The length test keeps a lone quote from counting as both the opening and the closing one,
  // which would make size() - 2 wrap round.
  if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front()) {
    id = id.substr(1, id.size() - 2);
  }
  std::string name = to_pascal_case_words(id);
  if (name.empty()) name = to_pascal_case_words(std::filesystem::path(program.source_file).stem().string());
  return name.empty() ? std::string("MainProgram") : java_identifier(name);
}

// Renders one program. render fills the names, data layout, procedure map and file list, and the
// write methods read them, so an instance is meant for a single call of render.
class ClassWriter {
 public:
  ClassWriter(const CobolProgram& program, const std::string& package_name)
      : program_(program), package_(package_name) {}

  // The order matters. The layout and the files come first because statements refer to them, and
  // the paragraphs and initial values are translated before any constant is written because
  // translating them adds number constants to the context. The finished body is then appended
  // after the parts that depend on it.
  RunnableClass render() {
    // Names the generated class inherits or defines itself. Listing them first keeps a COBOL name
    // from being given one of them.
    used_names_ = {"main",         "initializeStorage", "runParagraph", "paragraphCount",
                   "sectionEnd",   "firstParagraph",    "perform",      "stopRun",
                   "goback",       "returnCode",        "call",         "NEXT",
                   "EXIT_SECTION", "EXIT_PROGRAM"};
    data_ = lay_out_data(program_, used_names_);
    procedures_ = map_procedures(program_, used_names_);
    TranslationContext context{program_, data_, procedures_,
                               std::filesystem::path(program_.source_file).filename().string()};
    plan_files(context);
    RunnableClass cls;
    cls.package_name = package_;
    cls.name = main_class_name(program_);
    cls.program_id = program_.program_id;
    JavaLines body;
    // Goes into a buffer of its own, since the constants it needs stand earlier in the class text
    // but are known only after the translation.
    write_paragraphs(context, body);
    const std::vector<std::string> init_lines = initial_value_lines(data_, context);

    JavaLines out;
    if (!package_.empty()) out.line("package " + package_ + ";");
    out.line("");
    out.line("import cobridge.runtime.*;");
    out.line("import java.math.BigDecimal;");
    out.line("");
    out.line("/** Runnable form of COBOL program " + program_.program_id + ". */");
    out.open("public final class " + cls.name + " extends CobolProgram {");
    write_data(out);
    write_constants(context, out);
    write_constructor(cls.name, out);
    out.line("");
    out.open("public static void main(String[] args) {");
    out.line("CobolProgram.runMain(new " + cls.name + "(), args, " + std::string(PROGRAM_REGISTRY_CLASS) +
             "::create);");
    out.close();
    write_initialization(init_lines, out);
    write_dispatch(out);
    write_linkage_binding(out);
    out.append(body);
    out.close();
    for (const std::string& line : out.lines()) {
      cls.text += line;
      cls.text += '\n';
    }
    // Copied at the end, when paragraphs and initial values have both had the chance to add to the
    // list.
    cls.unsupported = context.unsupported;
    return cls;
  }

 private:
  // Java runs field initialisers in textual order, so the storages are declared before the items
  // and files whose constructors take them.
  void write_data(JavaLines& out) {
    for (const StorageArea& area : data_.storages) {
      // An area of size 0 is still given one byte.
      out.line("private final Storage " + area.java_name + " = new Storage(" +
               std::to_string(std::max<std::size_t>(1, area.size)) + ");");
    }
    for (const LaidItem& item : data_.items) {
      if (item.kind == FieldKind::CONDITION) continue;
      out.line("final " + declared_class(item) + " " + item.java_name + " = " + field_constructor(item, data_) + ";");
    }
    for (const IndexName& index : data_.indexes) {
      out.line("final IndexField " + index.java_name + " = new IndexField();");
    }
    for (const FileObject& file : files_) out.line("final " + file.declaration + ";");
  }

  // One file object per sequential SELECT, over the storage of its FD records
  // (the storages of the files come first, in the order of the files).
  struct FileObject {
    // Written as a field of the class by write_data.
    std::string declaration;
    // Calls on the file object, written into the constructor, where all fields already exist.
    std::vector<std::string> setup;
  };

  // Index i stands for both a file and its storage. A file that is skipped gets no object and no
  // entry in the context. This must run before the paragraphs are translated.
  void plan_files(TranslationContext& context) {
    for (std::size_t i = 0; i < program_.files.size() && i < data_.storages.size(); ++i) {
      const FileDefinition& file = program_.files[i];
      std::string organization = file.organization;
      // The cast to unsigned char is needed because toupper is undefined for negative char values.
      for (char& c : organization) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      // Tells LINE SEQUENTIAL from SEQUENTIAL; the two differ in the runtime class used for the
      // file object.
      const bool line = organization.find("LINE") != std::string::npos;
      if (organization != "SEQUENTIAL" && !line) continue;
      std::string access = file.access_mode;
      for (char& c : access) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (access != "SEQUENTIAL") continue;
      const StorageArea& area = data_.storages[i];
      if (area.top_item < 0) continue;
      const std::string name = unique_java_name(file.select_name + "-file", used_names_);
      std::string assign = file.assign_to.empty() ? file.select_name : file.assign_to;
      FileObject object;
      object.declaration = std::string(line ? "LineSequentialFile " : "SequentialFile ") + name + " = new " +
                           (line ? "LineSequentialFile(" : "SequentialFile(") + java_string(file.select_name) + ", " +
                           java_string(assign) + ", " + area.java_name + ", " +
                           std::to_string(std::max<std::size_t>(1, area.size)) + ")";
      // Records of different sizes make a variable file.
      std::size_t smallest = area.size;
      // Only top-level items count, as these are the whole records. With records of 80 and 50
      // bytes in an area of 80, smallest becomes 50 and the file is set to varying(50, null).
      for (const LaidItem& item : data_.items) {
        if (item.storage == static_cast<int>(i) && item.parent < 0) smallest = std::min(smallest, item.length);
      }
      if (smallest != area.size) object.setup.push_back(name + ".varying(" + std::to_string(smallest) + ", null);");
      if (!file.file_status.empty()) {
        try {
          const std::vector<Word> words = split_words(file.file_status);
          WordCursor cursor(words);
          object.setup.push_back(name + ".fileStatus(" + read_reference(cursor, context).java + ");");
        } catch (const Untranslatable&) {
          // A status item that cannot be resolved drops the whole file, because this leaves before
          // the file is registered.
          continue;
        }
      }
      std::string upper = file.select_name;
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      // The key is in upper case because COBOL names do not depend on case. The second map finds
      // the same object from the number of its record storage.
      context.files[upper] = name;
      context.file_of_storage[static_cast<int>(i)] = name;
      files_.push_back(std::move(object));
    }
  }

  // A procedure's constant is its index in entries. The same number is used by the switch,
  // sectionEnd, firstParagraph and the enclosing paragraph number, so the order of entries must
  // not change between them.
  void write_constants(TranslationContext& context, JavaLines& out) {
    out.line("");
    for (std::size_t i = 0; i < procedures_.entries.size(); ++i) {
      out.line("private static final int " + procedures_.entries[i].constant + " = " + std::to_string(i) + ";");
    }
    for (const auto& [text, name] : context.number_constants) {
      // The number is passed as a string because BigDecimal then keeps it exactly; 0.1 as a double
      // would not be exact.
      out.line("private static final BigDecimal " + name + " = new BigDecimal(\"" + text + "\");");
    }
  }

  void write_constructor(const std::string& name, JavaLines& out) {
    JavaLines lines;
    for (const LaidItem& item : data_.items) {
      if (item.kind == FieldKind::CONDITION) continue;
      for (const Dimension& d : item.dims) {
        // A table with 5 entries of 12 bytes each gives occurs(12, 5). Nested tables get one call
        // per dimension, in the order of dims.
        lines.line(item.java_name + ".occurs(" + std::to_string(d.stride) + ", " + std::to_string(d.max) + ");");
      }
    }
    for (const FileObject& file : files_) {
      for (const std::string& setup : file.setup) lines.line(setup);
    }
    // With nothing to set up, Java's implicit constructor serves the new calls in main and in the
    // registry.
    if (lines.empty()) return;
    out.line("");
    out.open("public " + name + "() {");
    out.append(lines);
    out.close();
  }

  void write_initialization(const std::vector<std::string>& lines, JavaLines& out) {
    out.line("");
    out.line("@Override");
    out.open("protected void initializeStorage() {");
    // Chunks end only between top-level statements, never inside a loop.
    std::vector<std::vector<std::string>> chunks(1);
    for (const std::string& l : lines) {
      // Nested lines begin with a space and closing lines with a brace, so any other line starts a
      // new statement.
      const bool top_level = !l.empty() && l[0] != ' ' && l[0] != '}';
      // A chunk can run past the limit: if it holds 298 lines and a loop of 3 follows, it grows to
      // 301, and the next statement opens a new chunk.
      if (top_level && chunks.back().size() >= INIT_CHUNK) chunks.emplace_back();
      chunks.back().push_back(l);
    }
    // Also covers a program without initial values, whose single empty chunk gives an empty
    // method.
    if (chunks.size() == 1) {
      for (const std::string& l : lines) out.line(l);
      out.close();
      return;
    }
    // The parts are called in order, so the initial values are stored in the same sequence as in a
    // single method.
    for (std::size_t c = 0; c < chunks.size(); ++c) out.line("initializeStorage" + std::to_string(c + 1) + "();");
    out.close();
    for (std::size_t c = 0; c < chunks.size(); ++c) {
      out.line("");
      out.open("private void initializeStorage" + std::to_string(c + 1) + "() {");
      for (const std::string& l : chunks[c]) out.line(l);
      out.close();
    }
  }

  // Each name of PROCEDURE DIVISION USING is a LINKAGE record whose storage
  // becomes the caller's argument; an omitted or missing argument leaves it unbound.
  void write_linkage_binding(JavaLines& out) {
    const std::vector<Word> words = split_words(program_.procedure_header);
    std::vector<std::string> bindings;
    std::size_t position = 0;
    bool in_using = false;
    for (const Word& w : words) {
      if (w.is("USING")) {
        in_using = true;
        continue;
      }
      if (w.is("RETURNING")) break;
      if (!in_using || w.kind != WordKind::WORD || w.is("BY") || w.is("REFERENCE") || w.is("VALUE") ||
          w.is("CONTENT") || w.is("OPTIONAL")) {
        continue;
      }
      // The position advances for each name, found or not, so later names keep their index. In
      // USING BY REFERENCE A BY VALUE B, A takes argument 0 and B argument 1.
      const std::string index = std::to_string(position++);
      // A name can be declared more than once, so the candidates are searched for the first
      // top-level LINKAGE record with storage.
      const auto [first, last] = data_.by_name.equal_range(w.upper);
      for (auto it = first; it != last; ++it) {
        const LaidItem& item = data_.items[static_cast<std::size_t>(it->second)];
        if (item.section != DataSection::LINKAGE || item.parent >= 0 || item.storage < 0) continue;
        const std::string& storage = data_.storages[static_cast<std::size_t>(item.storage)].java_name;
        bindings.push_back("if (args.length > " + index + " && args[" + index + "].field() != null) " + storage +
                           ".bind(args[" + index + "].field());");
        break;
      }
    }
    // Without bindings no override is written and the inherited bindLinkage applies.
    if (bindings.empty()) return;
    out.line("");
    out.line("@Override");
    out.open("protected void bindLinkage(CallArg[] args) {");
    for (const std::string& b : bindings) out.line(b);
    out.close();
  }

  void write_dispatch(JavaLines& out) {
    out.line("");
    out.line("@Override");
    out.open("protected int runParagraph(int p) {");
    out.open("switch (p) {");
    for (const ProcedureEntry& e : procedures_.entries) {
      // A section has no code of its own, so its case returns NEXT and control passes on to the
      // entry after it.
      out.line("case " + e.constant + ": return " + (e.is_section ? "NEXT" : e.method + "()") + ";");
    }
    out.line("default: throw new CobolRuntimeException(\"no paragraph \" + p);");
    out.close();
    out.close();
    out.line("");
    out.line("@Override");
    out.open("protected int paragraphCount() {");
    out.line("return " + std::to_string(procedures_.entries.size()) + ";");
    out.close();
    out.line("");
    out.line("@Override");
    out.open("protected int firstParagraph() {");
    out.line("return " + std::to_string(procedures_.first_executable) + ";");
    out.close();
    out.line("");
    out.line("@Override");
    out.open("protected int sectionEnd(int p) {");
    out.open("switch (p) {");
    for (std::size_t i = 0; i < procedures_.entries.size(); ++i) {
      const ProcedureEntry& e = procedures_.entries[i];
      // Only entries whose section ends elsewhere need a case: entry 2 with a section_end of 4
      // returns 4, while the others reach the default and return their own number.
      if (e.section_end != static_cast<int>(i)) {
        out.line("case " + e.constant + ": return " + std::to_string(e.section_end) + ";");
      }
    }
    out.line("default: return p;");
    out.close();
    out.close();
  }

  void write_paragraphs(TranslationContext& context, JavaLines& out) {
    for (std::size_t i = 0; i < procedures_.entries.size(); ++i) {
      const ProcedureEntry& e = procedures_.entries[i];
      if (e.is_section) continue;
      // Starts each paragraph with a fresh record, so nothing noted while translating the previous
      // one carries over.
      context.enclosing = Enclosing{};
      context.enclosing.paragraph = e.name;
      context.enclosing.paragraph_number = static_cast<int>(i);
      out.line("");
      out.line("/** " + e.name + (e.section.empty() ? "" : " (section " + e.section + ")") + ". */");
      out.open("private int " + e.method + "() {");
      const bool completes = translate_sentences(e.paragraph->statements, context, out);
      // Java rejects both an unreachable statement and a missing return, so the line is written
      // exactly when the end of the body can be reached.
      if (completes) out.line("return NEXT;");
      out.close();
    }
  }

  // Held by reference, so the program must outlive the writer.
  const CobolProgram& program_;
  std::string package_;
  // Shared by the layout, the procedure map and the file names, so that names from all three are
  // checked against one list.
  std::vector<std::string> used_names_;
  DataLayout data_;
  ProcedureMap procedures_;
  std::vector<FileObject> files_;
};

}  // namespace
}  // namespace runnable

// Uses the same function as render, so a name asked for beforehand matches the class that is
// written later.
std::string runnable_class_name(const CobolProgram& program) { return runnable::main_class_name(program); }

// A new writer for each program keeps names and files of one program out of the next.
RunnableClass render_runnable_program(const CobolProgram& program, const std::string& package_name) {
  return runnable::ClassWriter(program, package_name).render();
}

// Each pair holds the name used by CALL and the Java class to create. The ids must differ, because
// Java does not compile a switch with duplicate labels. The comparison is exact, including case,
// and each match creates a new instance.
std::string render_program_registry(const std::string& package_name,
                                    const std::vector<std::pair<std::string, std::string>>& programs) {
  std::string text;
  if (!package_name.empty()) text += "package " + package_name + ";\n\n";
  text += "import cobridge.runtime.*;\n\n";
  text += "/** The programs of this package by the names CALL gives them. */\n";
  text += "public final class " + std::string(PROGRAM_REGISTRY_CLASS) + " {\n";
  text += "    private " + std::string(PROGRAM_REGISTRY_CLASS) + "() {}\n\n";
  text += "    /** A new instance of the program CALL names, or null when the package has none. */\n";
  text += "    public static CobolProgram create(String name) {\n        switch (name) {\n";
  for (const auto& [id, cls] : programs) {
    text += "            case " + runnable::java_string(id) + ": return new " + cls + "();\n";
  }
  text += "            default: return null;\n        }\n    }\n}\n";
  return text;
}

}  // namespace cobridge
