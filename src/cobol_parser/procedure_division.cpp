/*
 * Splits the logical lines into tokens first, then builds the procedure part of `program` from the
 * finished list.
 */
#include "procedure_division.hpp"

#include "procedure_tokens.hpp"
#include "statement_scopes.hpp"

namespace cobridge {

void _parse_procedure_division(const std::vector<std::string>& lines, std::size_t start, CobolProgram& program,
                               std::span<const std::uint32_t> origins) {
  // This vector dies on return, so `program` must keep no pointers into it.
  const std::vector<Token> tokens = tokenize_procedure(lines, start);
  build_procedure(tokens, program, origins);
}

}  // namespace cobridge
