/*
 * Owns the running tweens, moves them on each frame and destroys them when they are done. Setters
 * and callbacks may add, kill or nest tweens in the middle of a pass, so ending a node takes two
 * steps: retire marks it dead and forgets its id, and dropDead destroys it once m_running shows no
 * pass in progress. Loops that run such code go by index and accept empty slots, because the list
 * can grow or lose nodes to sequences meanwhile.
 */
#include "engine/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {

TweenEngine& TweenEngine::Instance() {
    static TweenEngine engine;
    return engine;
}

void TweenEngine::Advance(float deltaTime, float unscaledDeltaTime) {
    ++m_running;
    // Nodes added by callbacks go to the end and wait for the next frame.
    const std::size_t count = m_nodes.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenNode* node = m_nodes[i].get();
        if (!node || node->Dead()) continue;
        node->elapsed += node->unscaled ? unscaledDeltaTime : deltaTime;
        node->Goto(node->elapsed);
        if (node->Dead() || !node->ReachedEnd(node->elapsed)) continue;
        // Retired first, so the tween's own handle is already inactive when the callback runs.
        retire(*node);
        auto callback = std::move(node->onComplete);
        if (callback) callback();
    }
    --m_running;
    dropDead();
}

void TweenEngine::KillAll() {
    for (auto& node : m_nodes)
        if (node && !node->Dead()) retire(*node);
    dropDead();
}

void TweenEngine::Kill(const void* target) {
    if (!target) return;
    const std::size_t count = m_nodes.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenNode* node = m_nodes[i].get();
        if (!node || node->Dead()) continue;
        if (node->target == target) {
            retire(*node);
            continue;
        }
        // A sequence with another target goes on; its matching children are only marked dead and
        // still belong to it.
        node->ForEachChild([this, target](TweenNode& child) {
            if (!child.Dead() && child.target == target) retire(child);
        });
    }
    dropDead();
}

// A sequence counts as one, since its children are not in m_nodes.
std::size_t TweenEngine::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_nodes.begin(), m_nodes.end(), [](auto& node) { return node && !node->Dead(); }));
}

std::uint64_t TweenEngine::Add(std::unique_ptr<TweenNode> node) {
    // Ids only count up, so an old handle can't reach a newer tween.
    const std::uint64_t id = m_nextId++;
    node->SetId(id);
    m_byId[id] = node.get();
    m_nodes.push_back(std::move(node));
    return id;
}

TweenNode* TweenEngine::Find(std::uint64_t id) const {
    auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

void TweenEngine::Kill(std::uint64_t id, bool complete) {
    TweenNode* node = Find(id);
    if (!node) return;
    // `complete` is ignored for a nested tween, whose position is set by its sequence.
    if (!complete || node->Nested()) {
        retire(*node);
        dropDead();
        return;
    }
    ++m_running;
    if (node->loops < 0) {
        // An endless node ends with the loop in progress.
        const double loop = node->LoopDuration();
        const double played = std::max(0.0, node->elapsed - node->delay);
        // With loops of 1 s and 2.5 s played this gives 2 + 1 = 3 loops, so the tween jumps to the
        // end of its third.
        node->loops = loop > 0.0 ? static_cast<int>(std::floor(played / loop)) + 1 : 1;
    }
    const double end = node->FullDuration();
    node->elapsed = end;
    node->Goto(end);
    if (!node->Dead()) {
        retire(*node);
        auto callback = std::move(node->onComplete);
        if (callback) callback();
    }
    --m_running;
    dropDead();
}

// Moves ownership out and leaves an empty slot for dropDead to close. The entry in m_byId stays,
// as the node's address doesn't change, so the tween's handle still works. A nested tween is no
// longer in m_nodes and can't be taken twice.
std::unique_ptr<TweenNode> TweenEngine::TakeForSequence(std::uint64_t id) {
    for (auto& slot : m_nodes) {
        if (!slot || slot->Id() != id) continue;
        if (slot->Dead() || slot->Started() || slot->elapsed > 0.0) break;
        slot->MarkNested();
        return std::move(slot);
    }
    Log::Error("A tween can join a sequence only while it is running on its own and has not started");
    return nullptr;
}

void TweenEngine::retire(TweenNode& node) {
    node.MarkDead();
    m_byId.erase(node.Id());
    node.ForEachChild([this](TweenNode& child) {
        child.MarkDead();
        m_byId.erase(child.Id());
    });
}

void TweenEngine::dropDead() {
    if (m_running > 0) return;
    // Dead nodes are destroyed after the list is consistent again: a captured object's destructor may
    // call back into the engine.
    std::vector<std::unique_ptr<TweenNode>> dead;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        auto& node = m_nodes[i];
        if (node && !node->Dead()) {
            if (i != kept) m_nodes[kept] = std::move(node);
            ++kept;
        } else if (node) {
            dead.push_back(std::move(node));
        }
    }
    // The slots from `kept` on are all empty by now, so the resize destroys no node.
    m_nodes.resize(kept);
}

}  // namespace Engine
