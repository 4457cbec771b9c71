#include "engine/core/GlobalState.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Vibration.h"
#include "engine/prefs/Preferences.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/tween/TweenEngine.h"

namespace Engine {

void ResetGlobalState() {
    TweenEngine::Instance().KillAll();
    Time::Reset();
    Input::Reset();
    NavMesh::Clear();
    Random::Seed(1);
    Preferences::Close();
    PublisherSdk::Reset();
    Vibration::Reset();
    Screen::Reset();
    Application::Reset();
}

}  // namespace Engine
