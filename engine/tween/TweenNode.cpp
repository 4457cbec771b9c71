/*
 * Maps an absolute time on a node's timeline to a loop number and a position inside that loop,
 * then passes the step to the virtual Render. Goto is the driver: it starts the node once the
 * delay is over, closes the loop in progress when time has moved into a later one, and stores the
 * placement that the next call continues from. OnStart, Render and RewindContent can end with the
 * node marked dead, so Goto checks for that before it goes on.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

double TweenNode::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay) + LoopDuration() * std::max(loops, 1);
}

bool TweenNode::ReachedEnd(double time) const {
    return time + Epsilon >= FullDuration();
}

void TweenNode::Goto(double time) {
    if (!m_started) {
        if (time + Epsilon < delay) return;
        m_started = true;
        m_loop = 0;
        m_position = NotPlaced;
        OnStart();
        if (m_dead) return;
    }
    const double duration = LoopDuration();
    const double t = std::max(0.0, time - delay);
    const long long loopCount = loops < 0 ? -1 : std::max(loops, 1);
    long long loop = 0;
    double position = 0.0;
    if (duration <= 0.0) {
        loop = loopCount < 0 ? 0 : loopCount - 1;
    } else if (loopCount >= 0 && t + Epsilon >= duration * static_cast<double>(loopCount)) {
        // Without this branch, two loops of 1 s at t = 2 would floor to loop 2, a third loop at
        // position 0, instead of the end of loop 1.
        loop = loopCount - 1;
        position = duration;
    } else {
        loop = static_cast<long long>(std::floor(t / duration));
        position = std::clamp(t - duration * static_cast<double>(loop), 0.0, duration);
    }
    // With Yoyo and 1 s loops, t = 1.25 is loop 1 at position 0.25, played backwards, so 0.75 is
    // rendered.
    const double placed = backwards(loop) ? duration - position : position;

    if (loop > m_loop) {
        // Finish the loop in progress, then begin the new one (loops skipped in one step are not played).
        const double loopEnd = backwards(m_loop) ? 0.0 : duration;
        Render(m_position, loopEnd);
        if (m_dead) return;
        if (loopType == LoopType::Restart) {
            RewindContent();
            if (m_dead) return;
            m_position = NotPlaced;
            OnRestart();
        } else {
            m_position = loopEnd;
        }
    }
    m_loop = loop;
    Render(m_position, placed);
    m_position = placed;
}

void TweenNode::Rewind() {
    if (!m_started) return;
    RewindContent();
    m_loop = 0;
    m_position = NotPlaced;
    endReported = false;
}

}  // namespace Engine
