#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace Engine {

// The process's tween engine: every running tween, sequence and delayed call, advanced once a frame by the
// frame loop, after Update and the routines.
//
// Frame semantics:
// - Advance moves tweens and sequences by game time and delayed calls by unscaled time. A tween made
//   before the engine's phase of a frame moves in that frame's Advance by the whole frame; one made during
//   Advance (in a callback) first moves in the next frame's Advance.
// - Values are written only inside Advance: a tween reads its start value in the first Advance that gets
//   past its delay and writes its value in every Advance after that, so a tween of duration 0 writes its
//   end value and completes in the next Advance.
// - A completion callback runs once, in the Advance that wrote the final value, right after it. Callbacks
//   of different tweens run in the order the tweens were made. Killing never completes: a killed tween
//   writes nothing more and its callback never runs.
// - Callbacks may create tweens and kill anything, KillAll included: what they kill stops at once, what
//   they create afterwards lives on. Handles stay safe after their tween is gone (they find nothing).
class TweenEngine {
  public:
    static TweenEngine& Instance();

    // Advances tweens by game time and delayed calls by unscaled time.
    void Advance(float deltaTime, float unscaledDeltaTime);

    // Kills every tween, sequence and delayed call, without completing any.
    void KillAll();
    // Kills every tween whose target is `target`, including tweens inside sequences (the sequence goes on
    // without them). Sequences and delayed calls are killed when they were given that target themselves.
    void Kill(const void* target);

    // Running top-level tweens, sequences and delayed calls.
    std::size_t ActiveCount() const;

    // For handles and the tween factories: nodes by id, alive or nothing.
    std::uint64_t Add(std::unique_ptr<TweenNode> node);
    TweenNode* Find(std::uint64_t id) const;
    // Kills one node; with `complete` a top-level node first jumps to its end (for endless loops, the end
    // of the loop in progress) and its completion callback runs.
    void Kill(std::uint64_t id, bool complete);
    // Hands a top-level node that has not started yet to a sequence (its handle keeps working); null and
    // a log line otherwise.
    std::unique_ptr<TweenNode> TakeForSequence(std::uint64_t id);

  private:
    TweenEngine() = default;

    // Marks the node and everything below it dead and forgets their ids.
    void retire(TweenNode& node);
    void dropDead();

    std::vector<std::unique_ptr<TweenNode>> m_nodes;  // creation order; null where a sequence took one
    std::unordered_map<std::uint64_t, TweenNode*> m_byId;
    std::uint64_t m_nextId = 1;
    int m_running = 0;  // depth of calls that run callbacks; dead nodes are dropped at 0
};

}  // namespace Engine
