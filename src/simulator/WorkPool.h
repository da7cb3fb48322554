#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

// Pieces of work run side by side on as many threads as the machine has cores, each thread
// taking the oldest piece not yet taken. A piece may hand in more pieces, which run as soon as a
// thread is free: a finished simulation's files are written while the longer ones still play.
class WorkPool {
  public:
    using Work = std::function<void()>;

    // Safe from any thread, a running piece's included.
    void Add(Work work);

    // Runs the pieces, on this thread too, until every piece, those handed in meanwhile
    // included, has run; then rethrows the exception of the first piece (in the order they were
    // handed in) that threw.
    void Finish();

  private:
    void Serve();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<std::size_t, Work>> waiting_;
    std::size_t added_ = 0;
    std::size_t running_ = 0;
    std::vector<std::exception_ptr> errors_;
};
