/*
 * Copies a text from left to right, replacing named placeholders on the way, and gives up the
 * partly built copy as soon as one cannot be filled.
 */
#include "placeholders.hpp"

#include <algorithm>

namespace cobridge {
namespace {

bool is_positional(std::string_view name) {
  // True for an empty name too, which makes {} positional like {0}.
  return std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

const TextArg* find_arg(const NamedArgs& args, std::string_view name) {
  // Searched from the back so that the last of several equal names wins.
  auto it = std::find_if(args.rbegin(), args.rend(), [name](const auto& arg) { return arg.first == name; });
  return it == args.rend() ? nullptr : &it->second;
}

}  // namespace

std::string fill_placeholders(std::string_view text, const NamedArgs& args) {
  std::string filled;
  filled.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t open = text.find('{', pos);
    if (open == std::string_view::npos) break;
    // A brace without its closing partner (before the next opening one) is plain text.
    std::size_t next = text.find_first_of("{}", open + 1);
    // In "a{b{n}" the first brace has no partner, so "a{b" is copied and the scan resumes at the
    // second.
    if (next == std::string_view::npos || text[next] == '{') {
      std::size_t literal_end = next == std::string_view::npos ? text.size() : next;
      filled.append(text.substr(pos, literal_end - pos));
      pos = literal_end;
      continue;
    }
    std::string_view name = text.substr(open + 1, next - open - 1);
    const TextArg* arg = is_positional(name) ? nullptr : find_arg(args, name);
    if (!arg) return std::string(text);
    filled.append(text.substr(pos, open - pos));
    filled.append(arg->text());
    pos = next + 1;
  }
  // Copies what follows the last placeholder.
  filled.append(text.substr(pos));
  return filled;
}

}  // namespace cobridge
