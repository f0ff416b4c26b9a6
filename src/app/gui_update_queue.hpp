// Work that the worker hands to the UI thread, carried out there in the order it
// was handed over. However much the worker hands over, the UI thread's event
// queue holds one event for it at a time, so that the user's own events (a click
// on Cancel) are never held up behind a backlog of log lines; and the UI thread
// can catch up at any moment, so that what the worker reported before a request
// shows before the request's own line.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

class QObject;

namespace cobridge {

class UpdateQueue {
 public:
  // Updates run on the thread of `owner` and are dropped with it.
  explicit UpdateQueue(QObject& owner) : owner_(owner) {}

  // Any thread.
  void post(std::function<void()> update);
  // The owner's thread: carries out every update handed over so far.
  void run_pending();

 private:
  QObject& owner_;
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
  bool scheduled_ = false;  // an event to run the pending updates is on its way
};

}  // namespace cobridge
