#include "platform/services/FrameWork.h"

#include "platform/services/MainThreadQueue.h"

namespace platform {

void FrameWork::Run(std::function<void()> work) {
    queue_.Post([work = std::move(work)] {
        // As on a worker thread: a failure is the work's own to report, never the frame's.
        try {
            work();
        } catch (...) {
        }
    });
}

}  // namespace platform
