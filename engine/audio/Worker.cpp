/*
 * Runs queued jobs in turn with the mutex released, so that a long job does not hold up `post`.
 */
#include "engine/audio/Worker.h"

#include <utility>

namespace engine {

void Worker::post(std::function<void()> job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    posted_.notify_one();
}

void Worker::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop request this still gives true while jobs are left, so they are done first.
    while (posted_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        const auto job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace engine
