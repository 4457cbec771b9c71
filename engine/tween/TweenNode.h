#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace Engine {

// How a tween repeats: from its start again, or back and forth (every second loop plays backwards).
enum class LoopType { Restart, Yoyo };

// One animation on the tween engine's timeline: a tween of a value, a sequence or a delayed call. Its
// timeline is a start delay, then `loops` loops of LoopDuration() each (loops < 0: endless). The engine
// owns top-level nodes, a sequence owns its children; users only hold handles (Tween) by id.
//
// Goto(time) brings the node to `time` seconds after it began, delay included. The first time it gets
// past its delay the node starts (a value tween reads its start value then, not when it is created).
// A node never deletes itself: once it ends or is killed it is marked dead and the engine drops it after
// the running update, so callbacks may kill or create anything, their own node included.
class TweenNode {
  public:
    virtual ~TweenNode() = default;

    // Settings. A sequence lays out its children when they are added, so set a tween's delay and loops
    // before handing it to a sequence.
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = DefaultEase;
    const void* target = nullptr;
    bool relative = false;
    bool unscaled = false;  // advanced by unscaled time (delayed calls)
    std::function<void()> onComplete;

    std::uint64_t Id() const { return m_id; }
    bool Dead() const { return m_dead; }
    bool Started() const { return m_started; }
    bool Nested() const { return m_nested; }

    // Length of one loop; a sequence's is the end of its last child.
    virtual double LoopDuration() const = 0;
    // Delay plus every loop; infinite when endless.
    double FullDuration() const;
    bool ReachedEnd(double time) const;

    void Goto(double time);
    // Back to the values the node started from, ready to play its first loop again (a restarting sequence
    // rewinds its children). A node that never started is left alone.
    void Rewind();

    // Every node below this one (sequences); `visit` may mark nodes dead but must not add or remove any.
    virtual void ForEachChild(const std::function<void(TweenNode&)>& visit) { (void)visit; }

    // Engine only.
    double elapsed = 0.0;
    void SetId(std::uint64_t id) { m_id = id; }
    void MarkDead() { m_dead = true; }
    void MarkNested() { m_nested = true; }
    // Set once a nested node's completion has been reported for the current pass of its sequence.
    bool endReported = false;

  protected:
    // Reads start values; runs once, the first time the node gets past its delay.
    virtual void OnStart() {}
    // Runs when a restarting loop begins again, after the values went back to the start.
    virtual void OnRestart() {}
    // Applies the position `to` within one loop ([0, LoopDuration()]), coming from `from` (NotPlaced when
    // nothing of this loop has been applied yet). Positions are before the node's own ease.
    virtual void Render(double from, double to) = 0;
    // Puts the node's values back at position 0 of its first loop.
    virtual void RewindContent() { Render(NotPlaced, 0.0); }

    static constexpr double NotPlaced = -1.0;
    static constexpr double Epsilon = 1e-6;

  private:
    bool backwards(long long loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

    std::uint64_t m_id = 0;
    bool m_dead = false;
    bool m_started = false;
    bool m_nested = false;
    long long m_loop = 0;
    double m_position = NotPlaced;
};

}  // namespace Engine
