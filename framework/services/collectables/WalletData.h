#pragma once

#include <glm/vec3.hpp>

#include "engine/content/Fields.h"

namespace Quillon::Services::Collectables {

// How a wallet's HUD element punches: the amount text on gains and payments (AmountAnimation). The icon
// settings are authored beside it but nothing plays them. A new asset holds zeros.
class WalletData {
  public:
    // One punch: its scale vector, its duration in seconds and its oscillation count.
    class AnimationData {
      public:
        glm::vec3 Scale{0.0f, 0.0f, 0.0f};
        float Time = 0.0f;
        int Vibration = 0;

        void Fields(Engine::FieldVisitor& f) {
            f.Field("Scale", Scale);
            f.Field("Time", Time);
            f.Field("Vibration", Vibration);
        }
    };

    AnimationData AmountAnimation;
    AnimationData IconAnimation;

    void Fields(Engine::FieldVisitor& f) {
        Engine::Bind(f, "AmountAnimation", AmountAnimation);
        Engine::Bind(f, "IconAnimation", IconAnimation);
    }
};

}  // namespace Quillon::Services::Collectables
