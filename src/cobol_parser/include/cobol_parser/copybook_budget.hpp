// The bound on how much copybook text one program's expansion may read and make.
// Members that copy each other many times over (each copying a thousand more) or
// a REPLACING that inflates every word would otherwise exhaust memory; past the
// bound the program fails with a message that says why.
#pragma once

#include <cstddef>
#include <string_view>

namespace cobridge {

// Far more copybook text than any real program pulls in.
inline constexpr std::size_t MAX_COPYBOOK_EXPANSION_BYTES = std::size_t{64} << 20;

class ExpansionBudget {
 public:
  explicit ExpansionBudget(std::size_t limit = MAX_COPYBOOK_EXPANSION_BYTES) : limit_(limit) {}

  // Counts `bytes` read or made for the member `name`; throws std::runtime_error
  // once the total passes the limit.
  void charge(std::size_t bytes, std::string_view name);
  std::size_t remaining() const { return limit_ - used_; }

 private:
  std::size_t limit_;
  std::size_t used_ = 0;
};

}  // namespace cobridge
