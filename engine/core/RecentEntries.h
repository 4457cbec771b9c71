#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace Engine {

// The last entries of a record kept for tests and tools (what a headless audio source, the vibration
// stand-in or the publisher SDK was asked), so that a game left running keeps a bounded memory: past
// `Capacity` entries the oldest is forgotten as each new one comes in. Reads like a sequence.
template <class T, std::size_t Capacity = 256>
class RecentEntries {
  public:
    void push_back(T entry) {
        if (m_entries.size() == Capacity) m_entries.pop_front();
        m_entries.push_back(std::move(entry));
    }
    void clear() { m_entries.clear(); }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const T& operator[](std::size_t i) const { return m_entries[i]; }
    const T& front() const { return m_entries.front(); }
    const T& back() const { return m_entries.back(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    static constexpr std::size_t capacity = Capacity;

  private:
    std::deque<T> m_entries;
};

}  // namespace Engine
