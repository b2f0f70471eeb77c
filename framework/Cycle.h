// The calculation cycle of a calculator window, written as a coroutine: the window's cycle() reads
// top to bottom as the calculation goes, and every waiting point is `co_await waitStart({...})`.
// The window owns the coroutine; restarting the cycle destroys the suspended frame and starts a
// new one, so nothing in a frame may rely on running to its end.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace kelvra {

class CalculatorWindow;

class Cycle {
public:
    struct promise_type {
        Cycle get_return_object() { return Cycle(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // The window decides when the body first runs.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // A cycle has no path for exceptions: failed checks are handled where they occur.
        void unhandled_exception() noexcept { std::terminate(); }
    };

    Cycle() = default;
    explicit Cycle(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    Cycle(Cycle&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Cycle& operator=(Cycle&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Cycle(const Cycle&) = delete;
    Cycle& operator=(const Cycle&) = delete;
    ~Cycle() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool finished() const { return !handle_ || handle_.done(); }
    void resume() {
        if (handle_ && !handle_.done())
            handle_.resume();
    }
    void reset() {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }
    // Gives up the frame without destroying it (used only when it is still executing).
    void abandon() { handle_ = {}; }

private:
    std::coroutine_handle<promise_type> handle_;
};

// The start values a waiting point accepts: `waitStart({1, 2})`. Up to four values; 0 never counts,
// since it is the empty startflag. (A plain class rather than an initializer_list: GCC 12 cannot
// keep an initializer_list's array in a coroutine frame.)
class StartValues {
public:
    StartValues(int a = 1, int b = 0, int c = 0, int d = 0) : a_(a), b_(b), c_(c), d_(d) {}
    bool contains(int v) const { return v != 0 && (v == a_ || v == b_ || v == c_ || v == d_); }

private:
    int a_, b_, c_, d_;
};

// The awaitable of a waiting point: ready at once when startflag already holds an accepted value,
// otherwise suspended until setStartFlag stores one. Its result is the value taken.
class StartWait {
public:
    StartWait(CalculatorWindow& window, StartValues accepted) : window_(window), accepted_(accepted) {}

    bool await_ready();
    void await_suspend(std::coroutine_handle<>) noexcept;
    int await_resume() const noexcept;

private:
    CalculatorWindow& window_;
    StartValues accepted_;
};

} // namespace kelvra
