#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenNode.h"

namespace Engine {

// A handle to a tween, a sequence or a delayed call: a small value that names it by id. It stays safe
// forever: once its animation has ended or was killed, IsActive() is false and every call does nothing.
// A default handle names nothing. Settings chain and belong right after creation:
//
//     Tween fade = Tweens::To([&] { return group.alpha; }, [&](float a) { group.alpha = a; }, 1.0f, 0.35f)
//                      .SetEase(Ease::Linear)
//                      .SetTarget(&group)
//                      .OnComplete([this] { OnEndOpeningAnimation(); });
class Tween {
  public:
    Tween() = default;
    explicit Tween(std::uint64_t id) : m_id(id) {}

    std::uint64_t Id() const { return m_id; }
    bool IsActive() const;
    // Stops it for good. With `complete` it first jumps to its end and runs its completion callback.
    void Kill(bool complete = false);

    Tween& SetEase(Ease ease);
    // Seconds before the first loop; the start value is read when the delay is over.
    Tween& SetDelay(float seconds);
    // loops < 0: endless; 0 plays once like 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // What Tweens::Kill(target) finds it by.
    Tween& SetTarget(const void* target);
    // The end value counts from the start value (a move by, not to).
    Tween& SetRelative(bool relative = true);
    // Runs once, after the final value was written; never when killed.
    Tween& OnComplete(std::function<void()> callback);

    friend bool operator==(const Tween&, const Tween&) = default;

  protected:
    TweenNode* node() const;

  private:
    std::uint64_t m_id = 0;
};

}  // namespace Engine
