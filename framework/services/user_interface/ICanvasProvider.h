#pragma once

namespace Engine {
class Canvas;
class CanvasScaler;
}  // namespace Engine

namespace Quillon::Services::UserInterface {

// The overlay's root canvas and its scaler.
class ICanvasProvider {
  public:
    virtual ~ICanvasProvider() = default;

    virtual Engine::Canvas* Canvas() const = 0;
    virtual Engine::CanvasScaler* Scaler() const = 0;
};

}  // namespace Quillon::Services::UserInterface
