#pragma once

#include "framework/services/ICameraService.h"

namespace Quillon::Infrastructure::Cameras {
class CameraProvider;
}

namespace Quillon::Services {

// Holds the scene's camera provider for the rest of the run. Nothing fetches it.
class CameraService final : public ICameraService {
  public:
    explicit CameraService(Infrastructure::Cameras::CameraProvider* cameraProvider)
        : m_CameraProvider(cameraProvider) {}

  private:
    Infrastructure::Cameras::CameraProvider* m_CameraProvider;
};

}  // namespace Quillon::Services
