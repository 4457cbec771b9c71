/*
 * Prepares the hint, then starts two independent animations: the growth, and a sequence of slide,
 * wait and punch that ends by hiding the hint.
 */
#include "framework/extensions/HintAnimationExtension.h"

#include <glm/vec3.hpp>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace Quillon::Extensions {

Engine::Sequence HintAnimationExtension::Play(Engine::Text& hint, glm::vec2 start, glm::vec2 end, float wait,
                                              std::function<void()> onHidden) {
    Engine::RectTransform* rect = hint.gameObject().GetComponent<Engine::RectTransform>();
    // Without a rectangle the hint stays as it was and onHidden is never called.
    if (!rect) return Engine::Sequence();
    rect->SetAnchoredPosition(start);
    rect->transform().SetLocalScale(glm::vec3(0.5f, 0.5f, 0.0f));
    hint.gameObject().SetActive(true);

    // Kept outside the sequence so it runs alongside the slide; it ends at 0.5 s, before the punch
    // touches the same scale.
    Engine::Tweens::Scale(rect->transform(), glm::vec3(1.0f), 0.5f);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // With wait 2 the punch starts at 3 s and the hint hides at 3.25 s.
    sequence.Append(Engine::Tweens::AnchorPos(*rect, end, 1.0f))
        .AppendInterval(wait)
        .Append(Engine::Tweens::PunchScale(rect->transform(), glm::vec3(0.1f, 0.1f, 0.0f), 0.25f, 10, 1.0f))
        .OnComplete([&hint, onHidden = std::move(onHidden)] {
            hint.gameObject().SetActive(false);
            if (onHidden) onHidden();
        });
    return sequence;
}

}  // namespace Quillon::Extensions
