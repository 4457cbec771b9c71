#pragma once

namespace Engine {
class Camera;
}

namespace Quillon::Infrastructure::Cameras {

// Where the scene's main camera is found.
class IMainCameraProvider {
  public:
    virtual ~IMainCameraProvider() = default;
    virtual Engine::Camera* MainCamera() const = 0;
};

}  // namespace Quillon::Infrastructure::Cameras
