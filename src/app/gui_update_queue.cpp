/*
 * Collects closures under a mutex and runs them in batches on the owner's thread.
 */
#include "gui_update_queue.hpp"

#include <QMetaObject>
#include <QObject>
#include <utility>

namespace cobridge {

void UpdateQueue::post(std::function<void()> update) {
  bool schedule = false;
  {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(update));
    // exchange() yields the old flag, so only the first post since the last run schedules an
    // event.
    schedule = !std::exchange(scheduled_, true);
  }
  if (schedule)
    QMetaObject::invokeMethod(
        &owner_, [this] { run_pending(); }, Qt::QueuedConnection);
}

void UpdateQueue::run_pending() {
  std::vector<std::function<void()>> updates;
  {
    std::lock_guard lock(mutex_);
    updates.swap(pending_);
    scheduled_ = false;
  }
  // The lock is released by now, so an update may itself call post() without deadlock.
  for (const std::function<void()>& update : updates) update();
}

}  // namespace cobridge
