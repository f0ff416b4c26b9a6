// Work done in parallel, results taken in order: items 0..count-1 are prepared by
// worker threads, each with private state of its own, and handed to one consumer on
// the calling thread strictly in item order. The consumer sees exactly the sequence
// a single-threaded loop would produce, so everything it prints or writes does not
// depend on the number of workers or on their timing.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace cobridge {

// `make_state()` builds one worker's state; `prepare(state, index)` returns the
// item's result; `consume(index, result&&)` runs on the calling thread in order.
// At most `window` items are prepared ahead of the consumer (ready or in hand), which
// bounds memory whatever the number of items. With one worker (or one item) nothing
// runs on another thread. A failure escaping `prepare` or `make_state` is raised on
// the calling thread when the consumer reaches that item; one escaping `consume`
// stops the workers and is raised after they have ended.
template <typename MakeState, typename Prepare, typename Consume>
void run_ordered(std::size_t count, std::size_t workers, std::size_t window, MakeState&& make_state, Prepare&& prepare,
                 Consume&& consume) {
  auto run_here = [&] {
    auto state = make_state();
    for (std::size_t i = 0; i < count; ++i) consume(i, prepare(state, i));
  };
  if (workers <= 1 || count <= 1) return run_here();
  if (workers > count) workers = count;
  if (window < workers) window = workers;

  using Result = decltype(prepare(std::declval<decltype(make_state())&>(), std::size_t{}));
  struct Slot {
    std::optional<Result> result;
    std::exception_ptr failure;
    bool done = false;
  };
  std::mutex mutex;
  std::condition_variable claimable;  // a worker may claim the next item
  std::condition_variable ready;      // the consumer's next item is done
  std::vector<Slot> slots(window);    // item i lives in slots[i % window]
  std::size_t next_claim = 0;
  std::size_t next_consume = 0;
  bool stopping = false;

  auto work = [&] {
    std::optional<decltype(make_state())> state;
    std::exception_ptr state_failure;
    try {
      state.emplace(make_state());
    } catch (...) {
      state_failure = std::current_exception();
    }
    for (;;) {
      std::size_t index = 0;
      {
        std::unique_lock lock(mutex);
        claimable.wait(lock, [&] { return stopping || next_claim >= count || next_claim < next_consume + window; });
        if (stopping || next_claim >= count) return;
        index = next_claim++;
      }
      Slot finished;
      finished.done = true;
      if (state_failure) {
        finished.failure = state_failure;
      } else {
        try {
          finished.result.emplace(prepare(*state, index));
        } catch (...) {
          finished.failure = std::current_exception();
        }
      }
      {
        std::lock_guard lock(mutex);
        slots[index % window] = std::move(finished);
      }
      ready.notify_one();
    }
  };

  std::vector<std::thread> threads;
  // Joins on every way out, so no worker outlives the state it refers to.
  struct Joiner {
    std::vector<std::thread>& threads;
    std::mutex& mutex;
    bool& stopping;
    std::condition_variable& claimable;
    ~Joiner() {
      {
        std::lock_guard lock(mutex);
        stopping = true;
      }
      claimable.notify_all();
      for (std::thread& t : threads) t.join();
    }
  } joiner{threads, mutex, stopping, claimable};
  threads.reserve(workers);
  try {
    for (std::size_t w = 0; w < workers; ++w) threads.emplace_back(work);
  } catch (const std::system_error&) {
    // The system refused another thread: carry on with those there are.
    if (threads.empty()) return run_here();
  }

  for (std::size_t i = 0; i < count; ++i) {
    Slot slot;
    {
      std::unique_lock lock(mutex);
      ready.wait(lock, [&] { return slots[i % window].done; });
      slot = std::move(slots[i % window]);
      slots[i % window] = Slot{};
      next_consume = i + 1;
    }
    claimable.notify_all();
    if (slot.failure) std::rethrow_exception(slot.failure);
    consume(i, std::move(*slot.result));
  }
}

}  // namespace cobridge
