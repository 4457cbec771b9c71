#include "engine/tween/TweenEngine.h"

namespace Engine {

TweenEngine& TweenEngine::Instance() {
    static TweenEngine engine;
    return engine;
}

void TweenEngine::Advance(float, float) {}
void TweenEngine::KillAll() {}

}  // namespace Engine
