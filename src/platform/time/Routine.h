#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "platform/time/Coroutine.h"
#include "platform/time/RoutineFramePool.h"

namespace platform {

class Scheduler;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Seconds, NextFrame, EndOfFrame };
    Kind kind = Kind::None;
    double resumeAt = 0.0;  // game-clock time, for Seconds
};

// A timed routine: a C++20 coroutine that waits on the game clock between its steps.
//
//   Routine PlayerController::ActionResting() {
//       playerAnim->SetTrigger("Action");
//       co_await WaitForSeconds(0.1f);
//       canAction = true;
//   }
//
// It does nothing until a component starts it; its first step then runs at once.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        Scheduler* scheduler = nullptr;
        std::exception_ptr error;

        // Routines start on every lift: their frames come from the pool of ended ones.
        static void* operator new(std::size_t size) { return RoutineFramePool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            RoutineFramePool::Free(frame, size);
        }

        Routine get_return_object() {
            return Routine(CoroutineHandle<promise_type>::from_promise(*this));
        }
        SuspendAlways initial_suspend() noexcept { return {}; }
        SuspendAlways final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = CoroutineHandle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// The handle StartCoroutine returns and StopCoroutine takes; 0 is none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// Suspends until the given seconds of game clock have passed (at least until the next frame).
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Suspends until the next frame, after that frame's updates.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {RoutineWait::Kind::NextFrame, 0.0};
    }
    void await_resume() const noexcept {}
};

// Suspends until the end of the current frame, after tweens and timers.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {RoutineWait::Kind::EndOfFrame, 0.0};
    }
    void await_resume() const noexcept {}
};

}  // namespace platform
