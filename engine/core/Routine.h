#pragma once

#include <coroutine>
#include <exception>
#include <utility>
#include <vector>

namespace Engine {

// A resumable routine (a C++20 coroutine) run on a component:
//     Engine::Routine Count(...) { co_await Engine::WaitForSeconds{0.1f}; ... }
//     component.StartCoroutine(Count(...));
// It runs at once up to its first wait. A wait counts game time and resumes at the first frame whose
// game time has reached its end (never in the frame it began); a wait of 0 or less does not yield.
// `co_await NextFrame{}` yields until the next frame.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        promise_type& promise;
        double seconds;
        bool await_ready() const noexcept { return seconds <= 0.0; }
        void await_suspend(Handle) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        double resumeAt = 0.0;
        long long suspendedFrame = -1;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
        template <class W>
        WaitAwaiter await_transform(W wait) noexcept {
            return WaitAwaiter{*this, wait.Seconds()};
        }
    };

    Routine() = default;
    explicit Routine(Handle handle) : m_handle(handle) {}
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(m_handle); }
    bool Done() const { return !m_handle || m_handle.done(); }
    bool Due() const;
    void Resume();

  private:
    Handle m_handle;
};

struct WaitForSeconds {
    double seconds;
    double Seconds() const { return seconds; }
};

struct NextFrame {
    double Seconds() const { return 1e-9; }
};

// The routines of one component. Stopping marks a routine; it is destroyed once no routine of the set is
// running, so a routine may stop itself or its siblings.
class RoutineSet {
  public:
    int Start(Routine routine);
    void Stop(int id);
    void StopAll();
    void ResumeDue();
    bool Empty() const { return m_entries.empty(); }

  private:
    struct Entry {
        int id;
        Routine routine;
        bool stopped = false;
    };
    void run(std::size_t index);
    void sweep();

    std::vector<Entry> m_entries;
    int m_nextId = 0;
    int m_depth = 0;
};

}  // namespace Engine
