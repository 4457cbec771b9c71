#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace Engine {

// A multicast callback. Subscribers are added by (object, member function) or as a lambda that returns a
// token; duplicates are allowed and a removal takes away one occurrence, the latest one, as a C#-style
// delegate does. Raising walks the subscribers as they were when the raise began, so a handler may
// unsubscribe itself or others mid-raise (those still hear this raise). Raising with no subscriber does
// nothing.
template <class... Args>
class Event {
  public:
    using Token = std::uint64_t;

    template <class T>
    void Add(T& object, void (T::*method)(Args...)) {
        Entry entry;
        entry.target = &object;
        entry.key = KeyOf(method);
        entry.call = [&object, method](Args... args) { (object.*method)(args...); };
        append(std::move(entry));
    }

    // Adds a lambda; keep the token to remove it.
    Token Add(std::function<void(Args...)> callback) {
        Entry entry;
        entry.token = ++s_nextToken;
        entry.call = std::move(callback);
        Token token = entry.token;
        append(std::move(entry));
        return token;
    }

    template <class T>
    void Remove(T& object, void (T::*method)(Args...)) {
        const MethodKey key = KeyOf(method);
        removeLast([&](const Entry& e) { return e.token == 0 && e.target == &object && e.key == key; });
    }

    void Remove(Token token) {
        removeLast([&](const Entry& e) { return token != 0 && e.token == token; });
    }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = m_list;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) entry.call(args...);
    }

    bool Empty() const { return !m_list || m_list->empty(); }
    std::size_t Count() const { return m_list ? m_list->size() : 0; }
    void Clear() { m_list.reset(); }

  private:
    struct MethodKey {
        std::type_index type = typeid(void);
        std::array<unsigned char, 16> bytes{};
        bool operator==(const MethodKey&) const = default;
    };
    struct Entry {
        const void* target = nullptr;
        MethodKey key;
        Token token = 0;
        std::function<void(Args...)> call;
    };
    using List = std::vector<Entry>;

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= 16, "member function pointer too large");
        MethodKey key;
        key.type = typeid(M);
        std::memcpy(key.bytes.data(), &method, sizeof(M));
        return key;
    }

    void append(Entry entry) {
        auto next = m_list ? std::make_shared<List>(*m_list) : std::make_shared<List>();
        next->push_back(std::move(entry));
        m_list = std::move(next);
    }

    template <class Pred>
    void removeLast(Pred matches) {
        if (!m_list) return;
        for (auto it = m_list->rbegin(); it != m_list->rend(); ++it) {
            if (!matches(*it)) continue;
            auto next = std::make_shared<List>(*m_list);
            next->erase(next->begin() + (std::distance(it, m_list->rend()) - 1));
            m_list = std::move(next);
            return;
        }
    }

    std::shared_ptr<const List> m_list;
    inline static Token s_nextToken = 0;
};

}  // namespace Engine
