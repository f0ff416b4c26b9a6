// Compact text forms of parsed models, so that tests compare one string per case.
#pragma once

#include <string>
#include <vector>

#include "cobol_parser/program_model.hpp"

namespace cobridge::model_text {

// Item trees: NAME(CHILD,CHILD(...)), level-88 children marked "?".
inline std::string tree(const std::vector<DataItem>& items) {
  std::string out;
  for (const DataItem& item : items) {
    if (!out.empty()) out += ",";
    out += (item.is_88_level ? "?" : "") + item.name;
    if (!item.children.empty()) out += "(" + tree(item.children) + ")";
  }
  return out;
}

std::string render(const std::vector<Statement>& statements);

// A statement: TYPE:raw_text, then {children} (loop{...} for an in-line
// PERFORM's body), else{...}, when(TEXT){...} and, per conditional phrase,
// KIND{...} with the phrase's kind in capitals and blanks as hyphens (NOT-AT-END{...}).
inline std::string render(const Statement& s) {
  std::string out = std::string(statement_type_text(s.type)) + ":" + s.raw_text;
  if (s.is_inline) {
    out += " loop{" + render(s.children) + "}";
  } else if (!s.children.empty()) {
    out += " {" + render(s.children) + "}";
  }
  if (!s.else_children.empty()) out += " else{" + render(s.else_children) + "}";
  for (const WhenBlock& w : s.when_blocks) out += " when(" + w.condition + "){" + render(w.statements) + "}";
  for (const ConditionalPhrase& p : s.phrases) {
    std::string kind(phrase_kind_text(p.kind));
    for (char& c : kind) c = c == ' ' ? '-' : c;
    out += " " + kind + "{" + render(p.statements) + "}";
  }
  return out;
}

inline std::string render(const std::vector<Statement>& statements) {
  std::string out;
  for (const Statement& s : statements) out += (out.empty() ? "" : " | ") + render(s);
  return out;
}

inline std::string render(const std::vector<Paragraph>& paragraphs) {
  std::string out;
  for (const Paragraph& p : paragraphs) out += (out.empty() ? "" : " ") + p.name + "[" + render(p.statements) + "]";
  return out;
}

// Paragraphs outside sections first, then each section as NAME<...>.
inline std::string render(const CobolProgram& program) {
  std::string out = render(program.paragraphs);
  for (const Section& s : program.sections) out += (out.empty() ? "" : " ") + s.name + "<" + render(s.paragraphs) + ">";
  return out;
}

}  // namespace cobridge::model_text
