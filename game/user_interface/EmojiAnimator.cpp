/*
 * Plays the reaction emoji as a chain of two tweens, each started or ended by the completion of
 * the one before. Nothing happens without an image.
 */
#include "game/user_interface/EmojiAnimator.h"

#include <glm/vec3.hpp>

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Gameplay::UserInterface {

namespace {
constexpr float kSinkDistance = -150.0f;
constexpr float kSinkTime = 1.0f;
const glm::vec3 kPunch{0.1f, 0.1f, 0.1f};
constexpr float kPunchTime = 0.5f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.0f;
}  // namespace

void EmojiAnimator::Show(Engine::Sprite* sprite) {
    if (!_image) return;
    // The callbacks capture this local pointer instead of the animator, so they depend only on the
    // image.
    Engine::Image* image = _image;
    image->sprite = sprite;
    image->gameObject().SetActive(true);
    Engine::RectTransform& rect = image->rectTransform();
    // The sink leaves the image at -150, so each showing has to start from the anchor again.
    rect.SetAnchoredPosition({0.0f, 0.0f});
    // The image hides 1.5 seconds after Show: 1.0 for the sink, then 0.5 for the punch.
    Engine::Tweens::AnchorPosY(rect, kSinkDistance, kSinkTime).OnComplete([image] {
        Engine::Tweens::PunchScale(image->transform(), kPunch, kPunchTime, kPunchVibrato, kPunchElasticity)
            .OnComplete([image] { image->gameObject().SetActive(false); });
    });
}

void EmojiAnimator::Reset() {
    if (_image) _image->gameObject().SetActive(false);
}

}  // namespace Gameplay::UserInterface
