#pragma once

#include "engine/scene/Component.h"
#include "framework/services/user_interface/ICanvasProvider.h"

namespace Quillon::Services::UserInterface {

// The canvas and canvas scaler on its own object, found when the scene is built.
class CanvasProvider final : public Engine::Component, public ICanvasProvider {
  public:
    Engine::Canvas* Canvas() const override { return m_Canvas; }
    Engine::CanvasScaler* Scaler() const override { return m_Scaler; }

    void OnValidate() override;

  private:
    Engine::Canvas* m_Canvas = nullptr;
    Engine::CanvasScaler* m_Scaler = nullptr;
};

}  // namespace Quillon::Services::UserInterface
