/*
 * Measures a class without rendering it, and runs work on a thread whose stack size the caller
 * chooses. The estimate walks the statement tree through a list of pending statement lists, adding
 * up the fewest bytes their lines can take; the size check turns a count above the limit into an
 * error. The thread runner shares a job with the new thread, which leaves either the text or the
 * failure in it.
 */
#include "render_limits.hpp"

#include <pthread.h>

#include <cstring>
#include <exception>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace cobridge {
namespace {

// Method bodies start at depth 2: inside the class and inside the method.
constexpr std::size_t BODY_DEPTH = 2;
constexpr std::size_t INDENT_WIDTH = 4;

struct PendingList {
  std::span<const Statement> statements;
  std::size_t nesting;
};

// Unsigned addition wraps, so a sum below `a` means overflow; it is held at the largest value,
// lest a huge class look small.
std::size_t saturating_add(std::size_t a, std::size_t b) { return a + b < a ? static_cast<std::size_t>(-1) : a + b; }

std::string mebibytes(std::size_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

struct StackJob {
  const std::function<std::string()>* work;
  std::string result;
  std::exception_ptr failure;
};

void* run_job(void* argument) {
  auto* job = static_cast<StackJob*>(argument);
  try {
    job->result = (*job->work)();
  } catch (...) {
    // An exception that left the thread's start function would end the program, so it travels back
    // in the job.
    job->failure = std::current_exception();
  }
  return nullptr;
}

}  // namespace

RenderEstimate estimate_rendering(const JavaClass& cls) {
  RenderEstimate estimate;
  std::vector<PendingList> pending;
  for (const JavaMethod& method : cls.methods) pending.push_back({method.body_statements, 0});
  while (!pending.empty()) {
    const PendingList list = pending.back();
    pending.pop_back();
    if (list.statements.empty()) continue;
    if (list.nesting > estimate.max_nesting) estimate.max_nesting = list.nesting;
    // At nesting 0 this is (2 + 0) * 4 = 8 blanks, 9 bytes with the line end; an IF holding one
    // MOVE counts 2 * 9 + 13 = 31.
    const std::size_t indent = (BODY_DEPTH + list.nesting) * INDENT_WIDTH;
    for (const Statement& stmt : list.statements) {
      // Every statement gives at least one line at its depth; one with nested
      // statements also closes a block at its depth and renders them at least
      // one level deeper.
      if (!stmt.has_nested()) {
        estimate.minimum_bytes = saturating_add(estimate.minimum_bytes, indent + 1);
        continue;
      }
      estimate.minimum_bytes = saturating_add(estimate.minimum_bytes, 2 * (indent + 1));
      for_each_nested_list(stmt, [&](const std::vector<Statement>& nested) {
        pending.push_back({nested, list.nesting + 1});
      });
    }
  }
  return estimate;
}

void check_generated_size(const JavaClass& cls, std::size_t bytes, std::size_t nesting) {
  if (bytes <= MAX_GENERATED_FILE_BYTES) return;
  std::string message = "Class " + cls.name + " would need at least " + mebibytes(bytes) +
                        " of Java text; one generated file may hold at most " + mebibytes(MAX_GENERATED_FILE_BYTES);
  if (nesting > 0) message += " (its statements nest " + std::to_string(nesting) + " levels deep)";
  throw std::runtime_error(message);
}

std::string run_with_stack(std::size_t stack_bytes, const std::function<std::string()>& work) {
  StackJob job{&work, {}, nullptr};
  pthread_attr_t attributes;
  if (int error = pthread_attr_init(&attributes); error != 0) {
    throw std::runtime_error(std::string("Cannot prepare a rendering thread: ") + std::strerror(error));
  }
  int error = pthread_attr_setstacksize(&attributes, stack_bytes);
  pthread_t thread;
  if (error == 0) error = pthread_create(&thread, &attributes, run_job, &job);
  // The attributes are released on both outcomes, before `error` is looked at.
  pthread_attr_destroy(&attributes);
  if (error != 0) {
    throw std::runtime_error("Cannot start a rendering thread with a stack of " + mebibytes(stack_bytes) + ": " +
                             std::strerror(error));
  }
  // The thread writes into `job` on this stack frame, so it must have ended before the job is read
  // or the frame goes.
  pthread_join(thread, nullptr);
  if (job.failure) std::rethrow_exception(job.failure);
  return std::move(job.result);
}

}  // namespace cobridge
