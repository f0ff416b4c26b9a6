// PROCEDURE DIVISION: the lines are cut into tokens, and one walk over the
// tokens builds sections, paragraphs and the nested, classified statements.
#include "cobol_parser/cobol_parser.hpp"
#include "cobol_parser/procedure_tokens.hpp"
#include "cobol_parser/statement_classifier.hpp"
#include "cobol_parser/statement_scopes.hpp"

namespace cobridge {

void CobolParser::_parse_procedure_division(const std::vector<std::string>& lines, std::size_t start,
                                            CobolProgram& program) {
  const std::vector<Token> tokens = tokenize_procedure(lines, start);
  build_procedure(tokens, program);
}

std::optional<Statement> CobolParser::_classify_statement(std::string_view segment) const {
  return classify_statement(segment);
}

}  // namespace cobridge
