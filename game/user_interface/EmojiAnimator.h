#pragma once

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Gameplay::UserInterface {

// The reaction emoji of the happiness meter: it pops up at the image's anchor, sinks 150 units over a
// second, punches its scale and hides. A second Show does not stop the first: it starts over with its
// own tweens beside the running ones.
class EmojiAnimator {
  public:
    explicit EmojiAnimator(Engine::Image* image) : _image(image) {}

    void Show(Engine::Sprite* sprite);
    // Hides the image.
    void Reset();

  private:
    Engine::Image* _image;
};

}  // namespace Gameplay::UserInterface
