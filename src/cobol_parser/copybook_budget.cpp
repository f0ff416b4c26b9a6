/*
 * Adds each charge to a running total, or throws and leaves the total unchanged when the charge
 * exceeds what remains.
 */
#include "cobol_parser/copybook_budget.hpp"

#include <stdexcept>
#include <string>

namespace cobridge {

void ExpansionBudget::charge(std::size_t bytes, std::string_view name) {
  if (bytes <= remaining()) {
    used_ += bytes;
    return;
  }
  throw std::runtime_error("Copybook expansion too large: more than " + std::to_string(limit_) +
                           " bytes of copybook text (at COPY " + std::string(name) + ")");
}

}  // namespace cobridge
