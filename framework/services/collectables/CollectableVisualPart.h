#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Image;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Quillon::Services::Collectables {

class IWalletAddable;
class SendingData;

// One flying wallet icon. A flight scatters it around its start, settles, holds for a random while, flies
// to where the target was when the flight began, hands its share to the receiver, punches and shrinks
// away; a burst does the same without the flight and the share. The whole sequence runs on the settings'
// second-stage ease. When the sequence completes the icon raises OnEndSending, goes back under its
// authored parent (keeping its world position) and hides. Re-initialising an icon mid-flight drops its
// earlier sequence silently: no share, no OnEndSending. The rect transform, the authored parent and the
// image are found when the scene is validated.
class CollectableVisualPart final : public Engine::Component {
  public:
    ~CollectableVisualPart() override;

    Engine::Event<> OnEndSending;
    // Raised by any icon as it hands its share to the receiver (for a coin sound, say).
    inline static Engine::Event<> OnAnyShareDelivered;

    Engine::Image* Icon() const { return m_Icon; }

    // Puts the icon on the world position of `startTransform`, unrotated and at scale 1, and kills what it
    // was playing. The settings must outlive the icon's sequences.
    void Initialize(const Engine::RectTransform& startTransform, const SendingData& sendingData);
    void MoveTo(const Engine::RectTransform& target, IWalletAddable& wallet, int value);
    void Burst();
    // The range of burst angles in degrees, from x to y.
    void SetBurstOffset(glm::vec2 burstOffset) { m_BurstOffset = burstOffset; }

    void OnValidate() override;

  private:
    // Steps 1 to 7 of both sequences: show, scatter by `offset`, settle, start the flight's scale, hold.
    Engine::Sequence beginSequence(glm::vec2 offset);
    void endSequence(Engine::Sequence& sequence);
    void onSequenceCompleted();
    float scatterDistance() const;
    void killAnimations();

    Engine::RectTransform* m_RectTransform = nullptr;
    Engine::Transform* m_Parent = nullptr;
    Engine::Image* m_Icon = nullptr;
    glm::vec2 m_BurstOffset{0.0f, 0.0f};
    Engine::Sequence m_Animation;
    const SendingData* m_SendingData = nullptr;
};

}  // namespace Quillon::Services::Collectables
