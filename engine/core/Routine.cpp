/*
 * Runs coroutines from a list: Start takes a routine to its first wait, ResumeDue continues those
 * whose wait is over, and each wait keeps its end time and starting frame in the promise. Stopping
 * only marks entries; sweep erases marked and finished ones.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {

void Routine::WaitAwaiter::await_suspend(Handle) noexcept {
    // A wait of 0.1 begun at 2.0 s ends at 2.1 s, and resumes at the first later frame that
    // reaches it.
    promise.resumeAt = Time::time() + seconds;
    promise.suspendedFrame = Time::frameCount();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

bool Routine::Due() const {
    if (Done()) return false;
    const auto& p = m_handle.promise();
    // The frame test is what makes NextFrame yield: its wait of 1e-9 s is within the tolerance and
    // would otherwise be due at once.
    return Time::frameCount() > p.suspendedFrame && Time::time() + 1e-9 >= p.resumeAt;
}

void Routine::Resume() {
    if (!Done()) m_handle.resume();
}

int RoutineSet::Start(Routine routine) {
    // Zero means nothing was started; real ids begin at 1.
    if (!routine.Valid()) return 0;
    const int id = ++m_nextId;
    m_entries.push_back(Entry{id, std::move(routine)});
    run(m_entries.size() - 1);
    sweep();
    return id;
}

// A routine that stops itself still runs on to its next wait or its end.
void RoutineSet::Stop(int id) {
    for (auto& e : m_entries)
        if (e.id == id) e.stopped = true;
    sweep();
}

void RoutineSet::StopAll() {
    for (auto& e : m_entries) e.stopped = true;
    sweep();
}

void RoutineSet::ResumeDue() {
    const std::size_t count = m_entries.size();  // routines started now wait for the next frame
    for (std::size_t i = 0; i < count && i < m_entries.size(); ++i)
        if (!m_entries[i].stopped && m_entries[i].routine.Due()) run(i);
    sweep();
}

void RoutineSet::run(std::size_t index) {
    // Resuming may start more routines and reallocate the entries: nothing of them is touched after it.
    ++m_depth;
    m_entries[index].routine.Resume();
    --m_depth;
}

void RoutineSet::sweep() {
    // Erasing now would destroy the frame of a routine that is still running and shift the indices
    // ResumeDue is walking. The outermost Start or ResumeDue sweeps once it has returned.
    if (m_depth > 0) return;
    std::erase_if(m_entries, [](const Entry& e) { return e.stopped || e.routine.Done(); });
}

}  // namespace Engine
