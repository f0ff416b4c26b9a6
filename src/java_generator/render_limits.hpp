// Limits that keep rendering one class bounded in memory, time and stack,
// whatever the source: statements nest as deep as the COBOL text says, and each
// level indents every line inside it once more, so the size of a class file
// grows with the square of the nesting depth. Internal to the Java generator.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "oop_transformer/java_model.hpp"

namespace cobridge {

// The largest Java file the writer produces. A class that would be larger fails
// like a file that cannot be written, before its text is built.
inline constexpr std::size_t MAX_GENERATED_FILE_BYTES = std::size_t{512} << 20;

// Rendering recurses once per nesting level. Up to this depth it runs on the
// caller's stack; deeper classes are rendered on a thread of their own whose
// stack is sized for their depth.
inline constexpr std::size_t INLINE_RENDER_NESTING = 200;
// Stack reserved per nesting level on that thread; generous, since sanitizer
// builds use several times the stack of an optimised build. Only pages that are
// touched are ever committed.
inline constexpr std::size_t RENDER_STACK_PER_LEVEL = 16 << 10;
inline constexpr std::size_t RENDER_STACK_BASE = 8 << 20;

struct RenderEstimate {
  // A lower bound of the rendered file's size: the indented lines that every
  // statement is sure to give (one, two when it holds nested statements). It
  // alone already grows with the square of the depth.
  std::size_t minimum_bytes = 0;
  // The deepest nesting of rendered statements in any method (0: only
  // top-level statements).
  std::size_t max_nesting = 0;
};

// Walks every method body with an explicit stack; never recurses.
RenderEstimate estimate_rendering(const JavaClass& cls);

// Throws std::runtime_error naming the class and the limit when `bytes` is above
// MAX_GENERATED_FILE_BYTES; a non-zero `nesting` is named in the message.
void check_generated_size(const JavaClass& cls, std::size_t bytes, std::size_t nesting = 0);

// Runs `work` on a new thread with a stack of `stack_bytes` and waits for it; a
// failure of `work` is rethrown here. Throws std::runtime_error when no such
// thread can be started.
std::string run_with_stack(std::size_t stack_bytes, const std::function<std::string()>& work);

}  // namespace cobridge
