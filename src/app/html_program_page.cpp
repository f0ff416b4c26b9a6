// The page of one source. Every line is written out as plain escaped text in
// its own element, so the browser lays out a program of ten thousand lines at
// once; the script reads the line map only when a line is clicked.
#include <algorithm>
#include <string_view>

#include "cobol_parser/source_reader.hpp"
#include "html_assets.hpp"
#include "html_pages.hpp"
#include "html_text.hpp"

namespace cobridge {
namespace {

// Lines are grouped in blocks of this many, which the browser lays out only
// when they come near the view: a long program opens as fast as a short one.
constexpr std::size_t LINES_PER_BLOCK = 256;

// Opens the block of lines that begins after `lines_before` lines, ending the
// one before; the block's line numbers go on from the lines before it.
void open_block(std::string& out, std::size_t lines_before) {
  if (lines_before % LINES_PER_BLOCK != 0) return;
  if (lines_before > 0) out += "</div>";
  out += "<div style=\"counter-reset:l " + std::to_string(lines_before) + "\">";
}

// Opens a side's lines: `side` is "cobol" or "java"; the tag is closed by `attributes`.
void open_code(std::string& out, std::string_view side, std::string_view attributes) {
  out += "<pre class=\"code ";
  out += side;
  out += "\" data-block=\"" + std::to_string(LINES_PER_BLOCK) + "\" ";
  out += attributes;
}

void close_code(std::string& out, std::size_t lines) {
  if (lines > 0) out += "</div>";
  out += "</pre>";
}

// Marks of a line, as the style names them.
enum LineMark : unsigned char {
  MAPPED = 1,  // Java was made from it
  KEPT = 2,    // a statement that reached the Java only as a comment begins on it
  TODO = 4,    // a Java line of manual work
};

void append_line(std::string& out, std::string_view text, unsigned char marks) {
  out += "<span";
  if (marks != 0) {
    out += " class=\"";
    bool first = true;
    for (const auto& [mark, name] : {std::pair{MAPPED, "m"}, std::pair{KEPT, "k"}, std::pair{TODO, "t"}}) {
      if (!(marks & mark)) continue;
      if (!first) out += ' ';
      out += name;
      first = false;
    }
    out += '"';
  }
  out += '>';
  append_html(out, text);
  out += "</span>";
}

std::string_view class_kind_label(ClassKind kind) {
  switch (kind) {
    case ClassKind::MAIN: return "main";
    case ClassKind::DATA: return "data";
    case ClassKind::ENUM: return "enum";
    case ClassKind::FILE_HANDLER: return "file handler";
    case ClassKind::SERVICE: return "service";
  }
  return "main";
}

void append_fact(std::string& out, std::string_view label, std::string_view value, bool bad = false) {
  out += "<span>";
  out += label;
  out += bad ? " <b class=\"failed\">" : " <b>";
  append_html(out, value);
  out += "</b></span>";
}

void append_cobol(std::string& out, std::string_view source, const ConsoleFile& converted) {
  std::vector<unsigned char> marks;
  auto mark = [&marks](std::uint32_t line, LineMark what) {
    if (line == 0) return;
    if (marks.size() < line) marks.resize(line, 0);
    marks[line - 1] |= what;
  };
  for (const ClassFacts& cls : converted.classes) {
    for (const JavaLineRun& run : cls.origins.line_map) mark(run.cobol_line, MAPPED);
    for (std::uint32_t line : cls.origins.comment_statement_lines) mark(line, KEPT);
  }
  open_code(out, "cobol", "id=\"cobol\">");
  std::size_t index = 0;
  for_each_line(source, LineBreaks::SOURCE_FILE, [&](std::string_view line, bool) {
    open_block(out, index);
    append_line(out, line, index < marks.size() ? marks[index] : 0);
    ++index;
  });
  close_code(out, index);
}

void append_java(std::string& out, const ClassFacts& cls, std::string_view text, bool shown) {
  open_code(out, "java", "data-name=\"");
  append_html(out, cls.name);
  out += "\" data-map=\"";
  bool first = true;
  for (const JavaLineRun& run : cls.origins.line_map) {
    for (std::uint32_t n : {run.first, run.last, run.cobol_line}) {
      if (!first) out += ' ';
      out += std::to_string(n);
      first = false;
    }
  }
  out += '"';
  if (!shown) out += " hidden";
  out += '>';
  std::uint32_t line = 0;
  auto run = cls.origins.line_map.begin();
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    ++line;
    while (run != cls.origins.line_map.end() && run->last < line) ++run;
    unsigned char marks = run != cls.origins.line_map.end() && run->first <= line ? MAPPED : 0;
    const std::string_view content = text.substr(pos, end - pos);
    if (is_todo_line(content)) marks |= TODO;
    open_block(out, line - 1);
    append_line(out, content, marks);
    pos = end + 1;
  }
  close_code(out, line);
}

}  // namespace

std::size_t source_line_count(std::string_view text) {
  std::size_t count = 0;
  for_each_line(text, LineBreaks::SOURCE_FILE, [&count](std::string_view, bool) { ++count; });
  return count;
}

void program_page_html(const ProgramRow& row, const ConsoleFile& converted, std::string& out) {
  std::size_t java_size = 0;
  for (const std::string& text : converted.class_texts) java_size += text.size();
  out.clear();
  out.reserve(2 * (converted.source_text.size() + java_size) + 64 * 1024);
  out +=
      "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>";
  append_html(out, row.path);
  out += " \u00b7 cobridge report</title><style>";
  out += report_style();
  out +=
      "</style></head>\n<body class=\"page\"><header><div class=\"sub\"><a href=\"../index.html\">"
      "\u2190 All programs</a></div><h1>";
  append_html(out, row.path);
  out += "</h1><div class=\"facts\">";
  if (!row.program_id.empty()) append_fact(out, "PROGRAM-ID", row.program_id);
  if (!row.dialect.empty()) append_fact(out, "Dialect", row.dialect);
  append_fact(out, "Status", row.converted ? "converted" : "failed", !row.converted);
  append_fact(out, "COBOL lines", std::to_string(row.cobol_lines));
  append_fact(out, "Classes", std::to_string(row.classes));
  append_fact(out, "TODO lines", std::to_string(row.todo_lines));
  append_fact(out, "Statements kept as comments", std::to_string(row.statements_as_comments));
  out += "</div>";
  if (!row.error.empty()) {
    out += "<div class=\"error\">";
    append_html(out, row.error);
    out += "</div>";
  }
  const char* no_todo = row.todo_lines == 0 ? " disabled" : "";
  out += "<div class=\"tools\"><button id=\"previous-todo\"";
  out += no_todo;
  out += ">Previous TODO</button><button id=\"next-todo\"";
  out += no_todo;
  out += ">Next TODO</button><button id=\"next-kept\"";
  out += row.statements_as_comments == 0 ? " disabled" : "";
  out +=
      ">Next statement kept as comment</button><span><i class=\"key hl\"></i>selected "
      "<i class=\"key t\"></i>TODO <i class=\"key k\"></i>kept as comment</span>"
      "<span id=\"status\">Click a line to see where it went.</span></div></header>\n"
      "<main class=\"split\"><section class=\"pane\"><h2>COBOL</h2>";
  append_cobol(out, converted.source_text, converted);
  out += "</section>\n<section class=\"pane\"><h2>Java";
  const std::size_t classes = std::min(converted.classes.size(), converted.class_texts.size());
  if (classes > 1) {
    out += " <select id=\"class\" aria-label=\"Class\">";
    for (std::size_t i = 0; i < classes; ++i) {
      out += "<option value=\"" + std::to_string(i) + "\">";
      append_html(out, converted.classes[i].name);
      out += " (";
      out += class_kind_label(converted.classes[i].kind);
      out += ")</option>";
    }
    out += "</select>";
  } else if (classes == 1) {
    out += " \u00b7 ";
    append_html(out, converted.classes[0].name);
  }
  out += "</h2>";
  if (classes == 0) {
    open_code(out, "java", "data-name=\"\">");
    open_block(out, 0);
    out += "<span>No Java was written.</span>";
    close_code(out, 1);
  }
  for (std::size_t i = 0; i < classes; ++i) append_java(out, converted.classes[i], converted.class_texts[i], i == 0);
  out += "</section></main>\n<script>";
  out += program_page_script();
  out += "</script></body></html>\n";
}

}  // namespace cobridge
