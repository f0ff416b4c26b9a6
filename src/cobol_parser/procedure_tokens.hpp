// The tokens of a PROCEDURE DIVISION: words, literals, separators and
// operators cut from its logical lines, each a view of its line. Statement and
// scope boundaries are found on these tokens, never on raw text, so that a
// literal or a comment can never pass for a verb or a period.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cobridge {

// The words the procedure walk tells apart, upper-cased. Every other word is NONE.
enum class Keyword : std::uint8_t {
  NONE,
  // Statement verbs.
  ACCEPT,
  ADD,
  ALTER,
  CALL,
  CANCEL,
  CLOSE,
  COMMIT,
  COMPUTE,
  CONTINUE,
  COPY,  // a COPY statement left as written: its member was not expanded
  DELETE,
  DISPLAY,
  DIVIDE,
  ENTER,
  EVALUATE,
  EXEC,
  EXIT,
  GENERATE,
  GO,
  GOBACK,
  IF,
  INITIALIZE,
  INITIATE,
  INSPECT,
  INVOKE,
  JSON,
  MERGE,
  MOVE,
  MULTIPLY,
  OPEN,
  PERFORM,
  READ,
  RELEASE,
  RETURN,
  REWRITE,
  ROLLBACK,
  SEARCH,
  SET,
  SORT,
  START,
  STOP,
  STRING,
  SUBTRACT,
  TERMINATE,
  UNSTRING,
  USE,
  WRITE,
  XML,
  // Scope terminators.
  END_ACCEPT,
  END_ADD,
  END_CALL,
  END_COMPUTE,
  END_DELETE,
  END_DISPLAY,
  END_DIVIDE,
  END_EVALUATE,
  END_IF,
  END_INVOKE,
  END_JSON,
  END_MULTIPLY,
  END_PERFORM,
  END_READ,
  END_RETURN,
  END_REWRITE,
  END_SEARCH,
  END_START,
  END_STRING,
  END_SUBTRACT,
  END_UNSTRING,
  END_WRITE,
  END_XML,
  // Branch and phrase words.
  ELSE,
  WHEN,
  THEN,
  NEXT,
  SENTENCE,
  NOT,
  AT,
  ON,
  END,
  END_OF_PAGE,
  EOP,
  INVALID,
  KEY,
  SIZE,
  ERROR,
  OVERFLOW,
  EXCEPTION,
  FROM,
  // In-line PERFORM.
  UNTIL,
  VARYING,
  WITH,
  TEST,
  FOREVER,
  TIMES,
  // Headers and the words around them.
  SECTION,
  DECLARATIVES,
  FUNCTION,
  // The SUPPRESS phrase of XML and JSON GENERATE, whose WHEN takes a figurative constant.
  SUPPRESS,
  ZERO,
  ZEROS,
  ZEROES,
  SPACE,
  SPACES,
  LOW_VALUE,
  LOW_VALUES,
  HIGH_VALUE,
  HIGH_VALUES,
};

constexpr bool is_statement_verb(Keyword k) { return k >= Keyword::ACCEPT && k <= Keyword::XML; }
constexpr bool is_scope_terminator(Keyword k) { return k >= Keyword::END_ACCEPT && k <= Keyword::END_XML; }
constexpr bool is_figurative_constant(Keyword k) { return k >= Keyword::ZERO && k <= Keyword::HIGH_VALUES; }

// The keyword an upper-cased word spells, NONE for any other word.
Keyword keyword_of_upper(std::string_view upper_word);
// The keyword a word spells in any letter case (Unicode upper-casing).
Keyword keyword_of(std::string_view word);
// The keyword's word as written upper-cased, e.g. "END-IF" for END_IF; "" for NONE.
std::string_view keyword_text(Keyword keyword);

enum class TokenKind : std::uint8_t {
  WORD,       // a COBOL word or numeric literal: letters, digits, hyphens, underscores, ...
  LITERAL,    // an alphanumeric or national literal with its prefix, or ==pseudo-text==
  PERIOD,     // a separator period (followed by white space or the end of the line)
  SEPARATOR,  // a separator comma or semicolon
  OPERATOR,   // a parenthesis, relation or arithmetic character, or ** >= <= <>
  EXEC,       // one line's piece of an EXEC ... END-EXEC block; the first piece has keyword EXEC
};

struct Token {
  std::string_view text;   // a view of the logical line
  std::uint32_t line = 0;  // index of the logical line
  TokenKind kind = TokenKind::WORD;
  Keyword keyword = Keyword::NONE;  // WORD tokens only
};

// The tokens of lines[start..] up to the end of the procedure division: the
// lines end at a following division header (IDENTIFICATION, ID, ENVIRONMENT or
// DATA DIVISION), a PROGRAM-ID, CLASS-ID, METHOD-ID or FUNCTION-ID paragraph,
// or an END PROGRAM, END METHOD, END CLASS (and the like) marker at the start
// of a line. *> comments are dropped.
// The views point into `lines`, which must outlive the tokens.
std::vector<Token> tokenize_procedure(const std::vector<std::string>& lines, std::size_t start);

}  // namespace cobridge
