#include "translator_lines.hpp"

#include <string>
#include <vector>

#include "cobol_parser/naming.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {

void write_todo_line(LineSink& out, std::string_view indent, std::string_view text) {
  out.line({indent, "// TODO: ", text});
}

void keep_as_comment(LineSink& out, const Statement& stmt, std::string_view indent) {
  write_todo_line(out, indent, stmt.raw_text);
  out.note_statement_as_comment();
}

std::optional<PatternMatch> match_or_todo(LineSink& out, const Statement& stmt, std::string_view indent,
                                          const StatementPattern& pattern) {
  auto m = pattern.match(stmt.raw_text);
  if (!m) keep_as_comment(out, stmt, indent);
  return m;
}

void write_line_per_receiver(LineSink& out, const Statement& stmt, std::string_view indent,
                             std::string_view receivers, std::initializer_list<std::string_view> parts) {
  bool any = false;
  text::for_each_word(receivers, [&](std::string_view word) {
    any = true;
    std::string& line = out.open_line();
    line += indent;
    line += to_camel_case(word);
    for (std::string_view p : parts) line += p;
  });
  if (!any) keep_as_comment(out, stmt, indent);
}

std::vector<std::string_view> statement_operands(std::string_view text) {
  auto separates = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '\n' || c == '\r'; };
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    if (separates(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    int parentheses = 0;
    while (i < text.size() && (parentheses > 0 || !separates(text[i]))) {
      const char c = text[i];
      if (c == '\'' || c == '"') {
        // To the closing quote; a doubled quote stands for one inside.
        ++i;
        while (i < text.size() && !(text[i] == c && (i + 1 >= text.size() || text[i + 1] != c))) {
          i += text[i] == c ? 2 : 1;
        }
      } else if (c == '(') {
        ++parentheses;
      } else if (c == ')' && parentheses > 0) {
        --parentheses;
      }
      if (i < text.size()) ++i;
    }
    words.push_back(text.substr(start, i - start));
  }
  // Joins words into operands: the span from the first word's start to the last one's end.
  std::vector<std::string_view> operands;
  bool joins_next = false;
  for (std::string_view word : words) {
    const std::string upper = text::to_upper(word);
    const bool qualifier = upper == "OF" || upper == "IN";
    if (!operands.empty() && (joins_next || word.front() == '(' || qualifier)) {
      std::string_view& last = operands.back();
      last = std::string_view(last.data(), static_cast<std::size_t>(word.data() + word.size() - last.data()));
    } else {
      operands.push_back(word);
    }
    joins_next = qualifier || upper == "FUNCTION" || upper == "ALL";
  }
  return operands;
}

std::string_view text_from(std::string_view text, std::string_view piece) {
  return text::trim(text.substr(static_cast<std::size_t>(piece.data() - text.data())));
}

}  // namespace cobridge
