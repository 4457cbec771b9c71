#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

// A handle to a sequence: a timeline of tweens, intervals and callbacks that plays as one tween. Steps are
// laid out as they are added and only before the sequence first moves (build it where it is created):
// Append puts a tween after everything so far, Join beside the tween added last, Insert at a time.
//
// The sequence's own ease shapes its whole timeline: its eased time drives the children, so callbacks
// too fire at eased moments. It starts with Linear. Children read their start values when the timeline
// first reaches them; a restarting loop puts every child back (the last one first) and replays it, a yoyo
// loop plays the timeline backwards. A child's own completion callback runs each time the sequence plays
// it to its end. A tween that joins a sequence belongs to it: its handle still works (IsActive, Kill), and
// Tweens::Kill(target) drops it from the sequence, which goes on without it.
class Sequence : public Tween {
  public:
    Sequence() = default;
    explicit Sequence(std::uint64_t id) : Tween(id) {}

    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);
    Sequence& Insert(float time, Tween tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything so far later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

    Sequence& SetEase(Ease ease) {
        Tween::SetEase(ease);
        return *this;
    }
    Sequence& SetDelay(float seconds) {
        Tween::SetDelay(seconds);
        return *this;
    }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
        Tween::SetLoops(loops, type);
        return *this;
    }
    Sequence& SetTarget(const void* target) {
        Tween::SetTarget(target);
        return *this;
    }
    Sequence& OnComplete(std::function<void()> callback) {
        Tween::OnComplete(std::move(callback));
        return *this;
    }
};

namespace Tweens {
Sequence NewSequence();
}  // namespace Tweens

}  // namespace Engine
