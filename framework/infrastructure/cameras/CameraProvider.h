#pragma once

#include "engine/scene/Component.h"
#include "framework/infrastructure/cameras/IMainCameraProvider.h"

namespace Engine {
class GameObject;
}

namespace Quillon::Infrastructure::Cameras {

// The scene's cameras: the main camera (the descendant "Main Camera") and the player's rig camera (the
// descendant "PlayerCamera"), which is only held. Both are wired when the scene is validated.
class CameraProvider final : public Engine::Component, public IMainCameraProvider {
  public:
    Engine::Camera* MainCamera() const override { return m_MainCamera; }
    Engine::GameObject* PlayerCamera() const { return m_PlayerCamera; }

    void OnValidate() override;

  private:
    void setRefs();

    Engine::Camera* m_MainCamera = nullptr;
    Engine::GameObject* m_PlayerCamera = nullptr;
};

}  // namespace Quillon::Infrastructure::Cameras
