/*
 * Passes settings and kills on to the node behind a handle. A Tween holds only an id, and each
 * call looks the node up again in the TweenEngine. Once the node is retired the lookup gives null
 * and the call changes nothing, which is why no node pointer is kept between calls.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenEngine.h"

namespace Engine {

namespace {
// A sequence lays its children out when they join it; changing their timing afterwards would break it.
bool timingFixed(const TweenNode& node) {
    if (!node.Nested()) return false;
    Log::Error("A tween inside a sequence keeps the delay and loops it had when it joined");
    return true;
}
}  // namespace

TweenNode* Tween::node() const {
    return m_id == 0 ? nullptr : TweenEngine::Instance().Find(m_id);
}

bool Tween::IsActive() const {
    return node() != nullptr;
}

void Tween::Kill(bool complete) {
    if (m_id != 0) TweenEngine::Instance().Kill(m_id, complete);
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenNode* n = node()) n->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenNode* n = node(); n && !timingFixed(*n)) n->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenNode* n = node(); n && !timingFixed(*n)) {
        // Any negative count is stored as -1 and 0 as 1, so -5 becomes -1.
        n->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        n->loopType = type;
    }
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (TweenNode* n = node()) n->target = target;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenNode* n = node()) n->relative = relative;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // Replaces a callback set earlier; one is kept.
    if (TweenNode* n = node()) n->onComplete = std::move(callback);
    return *this;
}

}  // namespace Engine
