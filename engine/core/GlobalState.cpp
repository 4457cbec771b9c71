/*
 * Puts process-wide state back by calling each engine module's own reset, then the functions in a
 * list that static initialisers elsewhere add to.
 */
#include "engine/core/GlobalState.h"

#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Vibration.h"
#include "engine/prefs/Preferences.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Button.h"

namespace Engine {

namespace {
// Filled while statics initialise, so it must itself be built on first use.
std::vector<void (*)()>& registeredResets() {
    static std::vector<void (*)()> resets;
    return resets;
}
}  // namespace

bool AddGlobalStateReset(void (*reset)()) {
    if (reset) registeredResets().push_back(reset);
    // True even for a null reset, which is skipped: the value only gives the macro's static bool
    // an initialiser, and that is what makes the registration run.
    return true;
}

void ResetGlobalState() {
    TweenEngine::Instance().KillAll();
    Time::Reset();
    Input::Reset();
    NavMesh::Clear();
    Random::Seed(1);
    Preferences::Close();
    PublisherSdk::Reset();
    Vibration::Reset();
    // Listeners go first, because Screen::Reset raises OnChanged whenever the screen differs from
    // the default phone.
    Screen::OnChanged.Clear();
    Screen::Reset();
    Button::OnAnyClick.Clear();
    Application::Reset();
    AudioBackend::Install(nullptr);
    Resources::Clear();
    Trace::Reset();
    // Registered functions run after the engine's own resets, so they find the clocks already at
    // zero.
    for (void (*reset)() : registeredResets()) reset();
}

}  // namespace Engine
