#include "engine/tween/DelayedCall.h"

#include <memory>
#include <utility>

#include "engine/tween/TweenEngine.h"

namespace Engine::Tweens {

namespace {

// A wait that writes nothing; the engine runs its completion callback when the wait is over.
class DelayedCallNode final : public TweenNode {
  public:
    explicit DelayedCallNode(float seconds) : m_seconds(seconds) {
        unscaled = true;
        ease = Ease::Linear;
    }
    double LoopDuration() const override { return m_seconds; }

  protected:
    void Render(double, double) override {}

  private:
    double m_seconds;
};

}  // namespace

Tween DelayedCall(float seconds, std::function<void()> callback) {
    auto node = std::make_unique<DelayedCallNode>(seconds > 0.0f ? seconds : 0.0f);
    node->onComplete = std::move(callback);
    return Tween(TweenEngine::Instance().Add(std::move(node)));
}

}  // namespace Engine::Tweens
