/*
 * Loads one look of the outcome popup from content and draws its button captions at random.
 */
#include "game/user_interface/OutcomePopupConfig.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Sprite.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::UserInterface::OutcomePopupConfig);

namespace Gameplay::UserInterface {

// The reference points into the look's own list or at the function's static, so a caption drawn
// from the list is valid only while that list is unchanged.
const TextOutput& OutcomePopupConfig::GetRandonmText() const {
    // A look without captions is a content error; it gets an empty caption rather than a crash.
    static const TextOutput none;
    if (defaultButtonTitles.empty()) {
        Engine::Log::Error("Outcome popup look " + Id() + " has no default button titles!");
        return none;
    }
    // The size is passed as a bound that must never be drawn: with 3 titles the valid indices are
    // 0, 1 and 2.
    return defaultButtonTitles[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(defaultButtonTitles.size())))];
}

void OutcomePopupConfig::Fields(Engine::FieldVisitor& f) {
    f.Field("MinimumThreshold", _minimumThreshold);
    Engine::BindRef(f, "PopupBackground", _popupBackground);
    Engine::BindRef(f, "Ribbon", _ribbon);
    f.Field("TitleOutlineColor", _titleOutlineColor);
    f.Field("ButtonOutlineColor", _buttonOutlineColor);
    Engine::Bind(f, "defaultButtonTitles", defaultButtonTitles);
}

}  // namespace Gameplay::UserInterface
