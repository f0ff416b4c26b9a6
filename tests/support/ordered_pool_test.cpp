/*
 * Checks that run_ordered hands results to the consumer in item order although several workers
 * produce them at uneven speed, that workers stay within the window ahead of the consumer, and
 * that an exception from either side reaches the caller. Each worker passes its own state to the
 * producing function, while the counters shared between threads are atomics.
 */
#include "support/ordered_pool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace cobridge {
namespace {

// Items take very different times, so workers finish them out of order.
std::chrono::microseconds cost(std::size_t i) { return std::chrono::microseconds((i * 7919) % 13 * 300); }

TEST(OrderedPool, ConsumesInOrderWithinTheWindow) {
  constexpr std::size_t count = 200;
  for (std::size_t workers : {1, 2, 5}) {
    const std::size_t window = 2 * workers;
    std::atomic<std::size_t> states = 0;
    std::atomic<std::size_t> consumed = 0;
    std::atomic<std::size_t> furthest_ahead = 0;
    std::vector<std::size_t> order;
    run_ordered(
        count, workers, window, [&] { return ++states; },
        [&](std::size_t& state, std::size_t i) {
          // How far ahead of the consumer this item was claimed.
          const std::size_t ahead = i - consumed.load();
          // Raises the shared maximum without a lock: a failed exchange reloads seen, and the loop
          // ends once the stored value is at least ahead.
          std::size_t seen = furthest_ahead.load();
          while (ahead > seen && !furthest_ahead.compare_exchange_weak(seen, ahead)) {
          }
          std::this_thread::sleep_for(cost(i));
          return std::pair{i, state};
        },
        [&](std::size_t i, std::pair<std::size_t, std::size_t> result) {
          EXPECT_EQ(result.first, i);
          order.push_back(i);
          // From here on item i + 1 is the next one due. An item still being produced has not been
          // consumed, so i - consumed cannot wrap below zero in the workers.
          consumed = i + 1;
        });
    ASSERT_EQ(order.size(), count);
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(order[i], i);
    EXPECT_EQ(states.load(), workers);  // one private state per worker
    EXPECT_LE(furthest_ahead.load(), window) << workers;
  }
}

TEST(OrderedPool, FailuresSurfaceOnTheCallingThreadInOrder) {
  std::vector<std::size_t> consumed;
  EXPECT_THROW(run_ordered(
                   50, 3, 6, [] { return 0; },
                   [](int&, std::size_t i) {
                     // Later items may already be computed when this one throws; their results
                     // must not reach the consumer.
                     if (i == 20) throw std::runtime_error("item 20");
                     return i;
                   },
                   [&](std::size_t, std::size_t value) { consumed.push_back(value); }),
               std::runtime_error);
  EXPECT_EQ(consumed.size(), 20u);  // everything before the failing item, nothing after

  std::size_t calls = 0;
  EXPECT_THROW(run_ordered(
                   50, 3, 6, [] { return 0; }, [](int&, std::size_t i) { return i; },
                   [&](std::size_t i, std::size_t) {
                     ++calls;
                     if (i == 5) throw std::logic_error("consumer");
                   }),
               std::logic_error);
  // Items 0 to 5 make six calls, the throwing one included.
  EXPECT_EQ(calls, 6u);
}

}  // namespace
}  // namespace cobridge
