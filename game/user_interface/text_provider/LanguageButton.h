#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Sprite;
}  // namespace Engine

namespace Gameplay::UserInterface::TextProvider {

// A toggle between two icons (the descendant "Icon" shows iconSpriteOn, taken from its sprite when the
// button is authored, or iconSpriteOff). Each press flips the class-wide IsEnglish flag, which a waking
// button sets to true. No text reads the flag: every text is shown in English.
class LanguageButton final : public Engine::Component {
  public:
    static bool IsEnglish() { return s_IsEnglish; }
    // Back to the flag's state before any button woke.
    static void ForgetFlag() { s_IsEnglish = false; }

    // The on icon for true, the off icon for false; the flag is left alone.
    void UpdateVisual(bool value);

    void Fields(Engine::FieldVisitor& f) override;
    void OnValidate() override;
    void Awake() override;

  private:
    void OnClick();
    void UpdateState(bool value);

    static inline bool s_IsEnglish = false;

    Engine::Sprite* iconSpriteOn = nullptr;
    Engine::Sprite* iconSpriteOff = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Button* button = nullptr;
};

}  // namespace Gameplay::UserInterface::TextProvider
