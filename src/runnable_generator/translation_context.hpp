// What every statement translator reads and writes: the program's data layout,
// its procedure numbering, the Java lines being built, and the names it takes.
#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "cobol_parser/program_model.hpp"
#include "data_layout.hpp"
#include "procedure_map.hpp"

namespace cobridge::runnable {

// Thrown by a translator that cannot render its statement: the statement then
// becomes a loud failure at run time (Unsupported.statement) and is counted.
class Untranslatable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Java lines with their indentation.
class JavaLines {
 public:
  void line(const std::string& text) { lines_.push_back(std::string(indent_ * 4, ' ') + text); }
  void open(const std::string& text) {
    line(text);
    ++indent_;
  }
  void close(const std::string& text = "}") {
    --indent_;
    line(text);
  }
  // Ends one block and opens the next at the same depth: "} else {".
  void reopen(const std::string& text) {
    --indent_;
    line(text);
    ++indent_;
  }
  void append(const JavaLines& other) {
    for (const std::string& l : other.lines_) lines_.push_back(std::string(indent_ * 4, ' ') + l);
  }
  const std::vector<std::string>& lines() const { return lines_; }
  bool empty() const { return lines_.empty(); }

 private:
  std::vector<std::string> lines_;
  int indent_ = 0;
};

// The enclosing in-line PERFORM loops (for EXIT PERFORM) and the sentence block
// (for NEXT SENTENCE) of the statement being translated.
struct Enclosing {
  std::vector<std::string> loop_labels;
  std::string sentence_label;  // empty outside a sentence that NEXT SENTENCE leaves
  std::string paragraph;       // the COBOL paragraph name, for messages
  int paragraph_number = 0;
};

struct TranslationContext {
  const CobolProgram& program;
  const DataLayout& data;
  const ProcedureMap& procedures;
  std::string source;  // the COBOL file's name for failure messages
  Enclosing enclosing;
  std::size_t unsupported = 0;
  int next_temp = 1;
  std::map<std::string, std::string> number_constants;  // literal text -> constant name
  std::map<std::string, std::string> files;             // upper-cased SELECT name -> Java file object
  std::map<int, std::string> file_of_storage;           // FD record storage -> Java file object

  std::string temp(const std::string& stem) { return stem + std::to_string(next_temp++); }
};

}  // namespace cobridge::runnable
