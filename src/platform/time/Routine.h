#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/time/RoutineWait.h"

namespace platform {

/// A timed routine written as a C++20 coroutine that waits with `co_await`:
///   Routine Blink() { while (true) { co_await WaitSeconds(0.5f); ... } }
/// The engine owns a started routine, resumes it from the frame loop, and destroys it when it ends, when
/// it is stopped, or when its component is deactivated or destroyed.
///
/// Lifetimes: a coroutine's frame keeps copies of its by-value parameters (and `this` for a member
/// function), nothing else. A lambda's captures live in the lambda object, not in the frame, so
///   startRoutine([&, count]() -> Routine { co_await NextFrame(); use(count); }());   // WRONG
/// reads a destroyed temporary after its first wait. Write routines as member functions or free
/// functions taking values, or wrap a lambda with routineOf(lambda, args...), which moves the lambda and
/// its arguments into the routine's own frame.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  /// Hands the coroutine over to its new owner.
  Handle release() { return std::exchange(handle_, {}); }

 private:
  template <class Callable, class... Args>
  friend Routine routineOf(Callable callable, Args... args);

  explicit Routine(Handle handle) : handle_(handle) {}
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept { handle.promise().wait = wait; }
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits this many seconds of game time (stops while the time scale is 0).
inline detail::WaitAwaiter WaitSeconds(double seconds) {
  return {{RoutineWait::Kind::GameSeconds, seconds}};
}
/// Waits this many seconds of real time (runs on while the game is paused).
inline detail::WaitAwaiter WaitRealSeconds(double seconds) {
  return {{RoutineWait::Kind::RealSeconds, seconds}};
}
/// Waits until the next frame.
inline detail::WaitAwaiter NextFrame() {
  return {{RoutineWait::Kind::NextFrame, 0}};
}

/// A routine that owns `callable` and `args` (copied or moved into its frame) and runs
/// `callable(args...)` inside it, forwarding each wait; safe for capturing lambdas (see Routine).
template <class Callable, class... Args>
Routine routineOf(Callable callable, Args... args) {
  static_assert(std::is_same_v<std::invoke_result_t<Callable&, Args&...>, Routine>,
                "routineOf runs a callable that returns a Routine");
  Routine inner = std::invoke(callable, args...);
  Routine::Handle step = inner.handle_;
  while (step && (step.resume(), !step.done())) co_await detail::WaitAwaiter{step.promise().wait};
}

/// Identifies a started routine so that it can be stopped; 0 is none.
using RoutineId = std::uint64_t;

}  // namespace platform
