// Frame of a synthetic program (division order, the control, start-up and close-down paragraphs,
// worker paragraphs and sections filling an exact line budget) and its fixed-format rendering.
#include "corpus_program.hpp"

#include <algorithm>
#include <stdexcept>

namespace cobridge::corpus {
namespace program {

// Pads 7 to 007, while 1000 keeps its four digits.
std::string pad3(int number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return digits;
}

// Counts characters instead of bytes. UTF-8 continuation bytes have 10 as their top bits and are
// skipped, so the cut falls on the first byte of a character and never splits one.
std::string fit_comment(std::string text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && ++count > CODE_WIDTH) {
      text.resize(i);
      break;
    }
  }
  return text;
}

// Blanks inside quotes do not separate words, so DISPLAY 'OPEN FAILED ' WS-FS-F1 gives three
// words. A quote that never closes runs to the end of the text. The views point into the text,
// which must outlive them.
std::vector<std::string_view> split_words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i == text.size()) break;
    const std::size_t start = i;
    char quote = 0;
    while (i < text.size() && (quote != 0 || text[i] != ' ')) {
      if (quote == 0 && (text[i] == '\'' || text[i] == '"')) {
        quote = text[i];
      } else if (text[i] == quote) {
        quote = 0;
      }
      ++i;
    }
    words.push_back(text.substr(start, i - start));
  }
  return words;
}

void comment(Lines& out, std::string text) { out.push_back({'*', fit_comment(std::move(text))}); }

// Short text is kept as it is, including its column padding. Longer text is broken between words,
// and there runs of blanks shrink to one. Every resulting line carries the same exec flag.
void emit(Lines& out, int indent, std::string_view text, bool exec) {
  if (indent + static_cast<int>(text.size()) <= WRAP_WIDTH) {
    out.push_back({' ', std::string(static_cast<std::size_t>(indent), ' ') + std::string{text}, exec});
    return;
  }
  std::string line(static_cast<std::size_t>(indent), ' ');
  bool first_word = true;
  for (std::string_view word : split_words(text)) {
    // A word too long for any line is written whole on a line of its own. The test for the first
    // word keeps an empty line from being pushed before it.
    if (!first_word && line.size() + 1 + word.size() > static_cast<std::size_t>(WRAP_WIDTH)) {
      out.push_back({' ', std::move(line), exec});
      // Continuation lines start four columns further in. The string was just moved from, so
      // assign gives it a defined content again.
      line.assign(static_cast<std::size_t>(indent + 4), ' ');
      first_word = true;
    }
    if (!first_word) line += ' ';
    line += word;
    first_word = false;
  }
  out.push_back({' ', std::move(line), exec});
}

void append(Lines& out, Lines&& piece) {
  out.insert(out.end(), std::make_move_iterator(piece.begin()), std::make_move_iterator(piece.end()));
}

// Searches backwards because comment lines may follow the last statement. An embedded line is
// refused because the checkable rendering turns it into a comment, and the period would be lost
// with it. With no code line at all, nothing changes.
void close_sentence(Lines& out) {
  for (auto line = out.rbegin(); line != out.rend(); ++line) {
    if (line->indicator == ' ' && !line->code.empty()) {
      if (line->exec) throw std::logic_error("an embedded block must not end a sentence");
      line->code += '.';
      return;
    }
  }
}

// A banner adds three lines, so workers() allows one only when enough lines are left.
void ProgramBuilder::paragraph_header(Lines& out, const std::string& name, bool banner) {
  if (banner) {
    comment(out, std::string(CODE_WIDTH - 1, '-') + "*");
    comment(out, " " + name + ": " + std::string{rng_.pick(PHRASES)});
    comment(out, std::string(CODE_WIDTH - 1, '-') + "*");
  }
  emit(out, 0, name + ".");
}

// Adds statements until the budget is used up. They are collected in a separate body so that
// close_sentence cannot reach the header or an earlier paragraph.
void ProgramBuilder::paragraph_body(Lines& out, int budget) {
  Lines body;
  while (static_cast<int>(body.size()) < budget) {
    Lines piece;
    const int left = budget - static_cast<int>(body.size());
    // Four tries to draw a statement that fits, after which a one-liner takes its place. With one
    // line left that must be exactly one line, or the paragraph would pass its budget.
    for (int attempt = 0; attempt < 4; ++attempt) {
      piece.clear();
      statement(piece, AREA_B, 0);
      if (static_cast<int>(piece.size()) <= left) break;
    }
    if (static_cast<int>(piece.size()) > left) {
      piece.clear();
      one_liner(piece, AREA_B);
    }
    append(body, std::move(piece));
  }
  close_sentence(body);
  append(out, std::move(body));
}

// Stands first in the procedure division but must be made after workers(), because it performs up
// to three of the last paragraphs recorded there. The final one is repeated until the first input
// file ends, if there is one.
void ProgramBuilder::main_paragraph(Lines& out) {
  if (sections_) emit(out, 0, "0000-MAIN-CONTROL SECTION.");
  comment(out, " MAIN CONTROL");
  emit(out, 0, "0000-MAIN.");
  emit(out, AREA_B, "PERFORM 1000-INITIALISE");
  const std::size_t count = std::min<std::size_t>(3, sym_.paragraphs.size());
  const FileInfo* input = nullptr;
  for (const FileInfo& file : sym_.files) {
    if (file.input && input == nullptr) input = &file;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& target = sym_.paragraphs[sym_.paragraphs.size() - 1 - i];
    if (i == 0 && input != nullptr) {
      emit(out, AREA_B, "PERFORM " + target + " UNTIL " + input->eof);
    } else {
      emit(out, AREA_B, "PERFORM " + target);
    }
  }
  emit(out, AREA_B, "PERFORM 9000-FINISH");
  // GOBACK returns to the caller, while STOP RUN would end the whole run unit, calling programs
  // included.
  emit(out, AREA_B, subprogram_ || plan_.kind == ProgramKind::CICS ? "GOBACK." : "STOP RUN.");
}

void ProgramBuilder::init_paragraph(Lines& out) {
  if (sections_) emit(out, 0, "1000-START-UP SECTION.");
  paragraph_header(out, "1000-INITIALISE", rng_.percent(50));
  Lines body;
  emit(body, AREA_B, "DISPLAY WS-PROGRAM-NAME ' STARTED'");
  emit(body, AREA_B, "INITIALIZE WS-COUNTERS");
  for (const FileInfo& file : sym_.files) {
    emit(body, AREA_B, (file.input ? "OPEN INPUT " : "OPEN OUTPUT ") + file.select);
    emit(body, AREA_B, "IF NOT FS-" + file.status.substr(6) + "-OK");
    emit(body, AREA_B + NEST, "DISPLAY 'OPEN FAILED ' " + file.status);
    emit(body, AREA_B + NEST, "SET END-OF-JOB TO TRUE");
    emit(body, AREA_B, "END-IF");
  }
  // The linkage item and its copy in working storage are both 216 characters long, so the move
  // neither cuts nor pads.
  if (plan_.kind == ProgramKind::CICS) emit(body, AREA_B, "MOVE DFHCOMMAREA TO WS-COMMAREA");
  if (subprogram_) emit(body, AREA_B, "MOVE ZERO TO LK-RETURN-CODE");
  close_sentence(body);
  append(out, std::move(body));
}

void ProgramBuilder::finish_paragraph(Lines& out) {
  if (sections_) emit(out, 0, "9000-CLOSE-DOWN SECTION.");
  paragraph_header(out, "9000-FINISH", rng_.percent(50));
  Lines body;
  for (const FileInfo& file : sym_.files) {
    emit(body, AREA_B, "CLOSE " + file.select);
    emit(body, AREA_B, "DISPLAY '" + file.select + " RECORDS: ' " + file.counter);
  }
  if (plan_.kind == ProgramKind::CICS) {
    // Three letters of the program id and a 1 make the four characters that a CICS transaction
    // name can have, such as BIL1.
    exec_block(body, AREA_B, "EXEC CICS RETURN",
               {"TRANSID('" + plan_.program_id.substr(0, 3) + "1')", "COMMAREA(WS-COMMAREA)"});
  }
  // Written last so that close_sentence finds an ordinary line; with the CICS block at the end it
  // would throw.
  emit(body, AREA_B, "DISPLAY WS-PROGRAM-NAME ' ENDED'");
  close_sentence(body);
  append(out, std::move(body));
}

// Uses up the budget except for a rest smaller than one more paragraph, which build() fills with
// comments. Numbers rise by ten for each section and paragraph, so no two headers share one.
void ProgramBuilder::workers(Lines& out, int budget) {
  int used = 0;
  int number = 2000;
  int section_left = 0;
  std::string section_exit;
  // Paragraph header, at least one statement and, in the sectioned style, room for closing the section.
  const int smallest = sections_ ? 6 : 2;
  while (budget - used >= smallest) {
    Lines part;
    const int left = budget - used;
    if (sections_ && section_left == 0) {
      number += 10;
      const std::string name = std::to_string(number) + "-" + std::string{rng_.pick(PARAGRAPH_VERBS)} + "-" + entity();
      emit(part, 0, name + " SECTION.");
      section_left = rng_.between(2, 6);
      section_exit = std::to_string(number) + "-EXIT";
    }
    // Keep two lines for the exit paragraph that ends a section.
    const int reserve = sections_ ? 2 : 0;
    number += 10;
    const std::string name = std::to_string(number) + "-" + std::string{rng_.pick(PARAGRAPH_VERBS)} + "-" + entity();
    const bool banner = rng_.percent(30) && left - static_cast<int>(part.size()) - reserve >= 8;
    paragraph_header(part, name, banner);
    const int room = left - static_cast<int>(part.size()) - reserve;
    // Four paragraphs in five aim at 4 to 25 lines, the others at 25 to 80, and none gets more
    // than the room left.
    int target = std::min(room, rng_.percent(80) ? rng_.between(4, 25) : rng_.between(25, 80));
    // A rest too small for another paragraph goes to this one.
    if (room - target < smallest + 2) target = room;
    paragraph_body(part, target);
    // Recorded only after the body is complete, so while a body is being written the list holds
    // earlier paragraphs and not its own name.
    sym_.paragraphs.push_back(name);
    // Closes the section when its count runs out or when too little would remain for another
    // paragraph. If it stays open, at least ten lines are left, more than the loop needs to go
    // round again.
    if (sections_ && (--section_left == 0 || budget - used - static_cast<int>(part.size()) - 2 < smallest + 2)) {
      emit(part, 0, section_exit + ".");
      emit(part, AREA_B, "EXIT.");
      section_left = 0;
    }
    used += static_cast<int>(part.size());
    append(out, std::move(part));
  }
  if (sections_ && section_left > 0) {
    throw std::logic_error("a section was left open");
  }
}

// Makes the parts in order of need and joins them in source order at the end. The fixed parts are
// measured first, storage and paragraphs share the rest, and the main paragraph follows once the
// paragraph names exist.
Lines ProgramBuilder::build() {
  // Files first: the environment and data divisions both describe them.
  int file_count = 0;
  if (plan_.kind != ProgramKind::CICS) {
    file_count = plan_.lines < 1000 ? rng_.between(0, 2) : plan_.lines < 5000 ? rng_.between(1, 3) : rng_.between(2, 4);
    if (plan_.kind == ProgramKind::SQL) file_count = std::min(file_count, 1);
  }
  for (int i = 1; i <= file_count; ++i) {
    FileInfo file;
    const std::string e = entity();
    const std::string tag = "F" + std::to_string(i);
    // The first file is always input, so any program with files has an end-of-file condition for
    // its main loop.
    file.input = i == 1 || rng_.percent(40);
    file.select = e + (file.input ? "-IN-" : "-OUT-") + tag;
    file.record = tag + "-" + e + "-REC";
    // Other methods cut this name by position, dropping six characters or taking the last one, so
    // its form has to stay.
    file.status = "WS-FS-" + tag;
    file.eof = "EOF-" + tag;
    file.counter = "WS-" + std::string{file.input ? "READ" : "WRITE"} + "-CNT-" + tag;
    file.fields.push_back({tag + "-" + e + "-ID", Kind::INTEGER});
    file.fields.push_back({tag + "-" + e + "-NAME", Kind::ALPHA, 30});
    file.fields.push_back({tag + "-" + e + "-AMT", Kind::DECIMAL});
    file.fields.push_back({tag + "-" + e + "-CODE", Kind::ALPHA, 4});
    if (rng_.percent(50)) file.fields.push_back({tag + "-" + e + "-NOTE", Kind::ALPHA, 40});
    sym_.files.push_back(std::move(file));
  }
  sections_ = rng_.percent(40);
  subprogram_ = plan_.kind == ProgramKind::BATCH && rng_.percent(20);

  Lines head;
  identification(head);
  environment(head);
  emit(head, 0, "DATA DIVISION.");
  if (!sym_.files.empty()) file_section(head);
  fixed_working_storage(head);
  Lines link;
  linkage(link);
  Lines init;
  init_paragraph(init);
  Lines finish;
  finish_paragraph(finish);
  Lines procedure_header;
  const char* using_phrase = plan_.kind == ProgramKind::CICS ? " USING DFHCOMMAREA"
                             : subprogram_                   ? " USING LK-PARMS"
                                                             : "";
  emit(procedure_header, 0, std::string{"PROCEDURE DIVISION"} + using_phrase + ".");
  // The most main_paragraph writes when each statement fits on one line: section, comment, header,
  // start-up, three paragraphs, close-down and the ending.
  const int main_reserve = 9;

  const int fixed =
      static_cast<int>(head.size() + link.size() + init.size() + finish.size() + procedure_header.size()) +
      main_reserve;
  const int rest = plan_.lines - fixed;
  if (rest < 0) throw std::logic_error("program plan too small for its fixed parts");

  // Working storage takes 15 to 35 percent of what is left, the paragraphs the rest.
  Lines storage;
  // With 1000 lines left and a draw of 25, storage may take up to 250.
  const int storage_target = rest * rng_.between(15, 35) / 100;
  while (true) {
    Lines group;
    // A group records its names while it is being written. Going back to the mark when it does not
    // fit keeps the procedure division from using fields that were never declared.
    const Symbols::Mark mark = sym_.mark();
    random_group(group);
    if (static_cast<int>(storage.size() + group.size()) > storage_target) {
      sym_.rollback(mark);
      break;
    }
    append(storage, std::move(group));
  }

  Lines paragraphs;
  // Uses the actual storage size, so lines that storage left below its target go to the
  // paragraphs.
  workers(paragraphs, rest - static_cast<int>(storage.size()));
  Lines main;
  main_paragraph(main);

  Lines program;
  program.reserve(static_cast<std::size_t>(plan_.lines));
  append(program, std::move(head));
  append(program, std::move(storage));
  append(program, std::move(link));
  append(program, std::move(procedure_header));
  append(program, std::move(main));
  append(program, std::move(init));
  append(program, std::move(paragraphs));
  append(program, std::move(finish));
  // What remains is the part of the main reserve that was not needed and the rest workers() could
  // not use. Comments fill it, which makes the line count exact.
  const int tail = plan_.lines - static_cast<int>(program.size());
  if (tail < 0) throw std::logic_error("program grew past its planned size");
  for (int i = 0; i < tail; ++i) {
    comment(program, i == 0 ? " END OF PROGRAM " + plan_.program_id : std::string{});
  }
  return program;
}

}  // namespace program

std::string render_program(const ProgramPlan& plan, bool for_cobc) {
  const program::Lines lines = program::ProgramBuilder(plan).build();
  // The sequence area is numbered in most programs and blank in the rest, as editors left it.
  SplitMix64 style(plan.seed ^ 0x5EC0A11CE5ULL);
  // Drawn from a generator of its own, so the choice of numbering takes nothing from the random
  // sequence of the program text.
  const bool numbered = style.percent(75);
  // Keeps the number within six digits: 9000 lines in steps of 100 reach 900000, and 20000 lines
  // in steps of 10 reach 200000. A seventh digit would make the padding length below wrap around.
  const int step = plan.lines > 9000 ? 10 : 100;
  std::string text;
  text.reserve(lines.size() * 50);
  int sequence = 0;
  for (const program::SourceLine& line : lines) {
    sequence += step;
    if (numbered) {
      const std::string digits = std::to_string(sequence);
      text.append(6 - digits.size(), '0');
      text += digits;
    } else {
      text.append(6, ' ');
    }
    if (for_cobc && line.exec) {
      if (line.stand_in.empty()) {
        text += '*';
        text += line.code;
      } else {
        text += ' ';
        text += line.stand_in;
      }
    } else {
      text += line.indicator;
      text += line.code;
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // Added after the trimming, so the line feed of the line before stops the removal of blanks at
    // the start of the current line.
    text += '\n';
  }
  return text;
}

}  // namespace cobridge::corpus
