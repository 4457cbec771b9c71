/*
 * Builds and plays the tween sequence of one flying icon. Initialize places the icon and stops its
 * old tweens, then MoveTo or Burst chooses a scatter offset and takes the shared opening from
 * beginSequence. MoveTo adds the flight and the hand-over of the share, and endSequence closes
 * both kinds with the punch and the shrink. Completion sends the icon home, hides it and raises
 * OnEndSending, which a killed sequence does not reach.
 */
#include "framework/services/collectables/CollectableVisualPart.h"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "engine/content/TypeRegistry.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/services/collectables/IWalletAddable.h"
#include "framework/services/collectables/SendingData.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Services::Collectables::CollectableVisualPart);

namespace {
// The event is static, so its listeners would outlive the icons; the global reset drops them.
void forgetShareListeners() {
    Quillon::Services::Collectables::CollectableVisualPart::OnAnyShareDelivered.Clear();
}
}  // namespace
ENGINE_REGISTER_GLOBAL_RESET(&forgetShareListeners);

namespace Quillon::Services::Collectables {

namespace {
// Stands in until Initialize has supplied settings.
const SendingData& defaultSettings() {
    static const SendingData settings;
    return settings;
}

glm::vec3 flatScale(float factor) {
    return {factor, factor, 0.0f};
}

// Degrees count from the positive x axis, so a distance of 100 at 90 degrees gives about (0, 100).
glm::vec2 polar(float distance, float degrees) {
    const float radians = glm::radians(degrees);
    return {distance * std::cos(radians), distance * std::sin(radians)};
}
}  // namespace

// The sequence's callbacks hold this icon, so they must be gone before it is.
CollectableVisualPart::~CollectableVisualPart() {
    killAnimations();
}

void CollectableVisualPart::OnValidate() {
    m_RectTransform = gameObject().GetComponent<Engine::RectTransform>();
    // The authored parent is remembered here because a launch moves the icon under its target or
    // start.
    Engine::GameObject* parent = gameObject().Parent();
    m_Parent = parent ? &parent->transform() : nullptr;
    m_Icon = gameObject().GetComponentInChildren<Engine::Image>(true);
}

void CollectableVisualPart::Initialize(const Engine::RectTransform& startTransform,
                                       const SendingData& sendingData) {
    m_SendingData = &sendingData;
    killAnimations();
    transform().SetPosition(startTransform.transform().Position());
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform().SetLocalScale(glm::vec3(1.0f));
}

void CollectableVisualPart::MoveTo(const Engine::RectTransform& target, IWalletAddable& wallet, int value) {
    const SendingData& settings = m_SendingData ? *m_SendingData : defaultSettings();
    // The flight aims at where the target is now, even if it moves later.
    const glm::vec3 targetPosition = target.transform().Position();
    // The angle is drawn before the distance, in statements of their own, so the order is not the compiler's.
    const float degrees = Engine::Random::Range(0.0f, 360.0f);
    const glm::vec2 offset = polar(scatterDistance(), degrees) + settings.FirstStage().Offset;

    Engine::Sequence sequence = beginSequence(offset);
    sequence.Append(Engine::Tweens::Move(transform(), targetPosition, settings.ThirdStage().Time)
                        .SetEase(settings.ThirdStage().Ease));
    // The receiver is held by reference and has to live until the icon lands. The share is paid on
    // arrival, before the punch and shrink, and listeners are told after the credit.
    sequence.AppendCallback([&wallet, value] {
        wallet.Add(value, false);
        OnAnyShareDelivered.Invoke();
    });
    endSequence(sequence);
}

void CollectableVisualPart::Burst() {
    // The offset's x and y are angles here, not a position. At the default (0, 0) every icon is
    // thrown along positive x.
    const float degrees = Engine::Random::Range(m_BurstOffset.x, m_BurstOffset.y);
    Engine::Sequence sequence = beginSequence(polar(scatterDistance(), degrees) - glm::vec2(0.0f, 1.0f));
    endSequence(sequence);
}

Engine::Sequence CollectableVisualPart::beginSequence(glm::vec2 offset) {
    const SendingData& settings = m_SendingData ? *m_SendingData : defaultSettings();
    // The stages are copied so that the callbacks below own the values they use later.
    const SendingData::FirstStageData first = settings.FirstStage();
    const SendingData::SecondStageData second = settings.SecondStage();
    const SendingData::ThirdStageData third = settings.ThirdStage();

    gameObject().SetActive(true);
    m_Animation.Kill();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetTarget(&transform());
    // The scale starts as a tween of its own and runs beside the move that follows; only the move
    // takes up time in the sequence.
    sequence.AppendCallback([this, first] {
        Engine::Tweens::Scale(transform(), flatScale(first.ScaleFactor), first.Time).SetEase(first.ScaleEase);
    });
    // Without a rect transform nothing moves, but an interval of the same length keeps the later
    // steps on time.
    if (m_RectTransform)
        sequence.Append(Engine::Tweens::AnchorPos(*m_RectTransform, offset, first.Time)
                            .SetRelative()
                            .SetEase(first.MoveEase));
    else
        sequence.AppendInterval(first.Time);
    sequence.Append(Engine::Tweens::Scale(transform(), flatScale(second.ScaleFactor), second.Time));
    sequence.SetEase(second.ScaleEase);
    // This scale begins together with the random hold, so the icon is already changing size before
    // it flies off.
    sequence.AppendCallback([this, third] {
        Engine::Tweens::Scale(transform(), flatScale(third.ScaleFactor), third.Time).SetEase(third.Ease);
    });
    sequence.AppendInterval(Engine::Random::Range(settings.RandomRange().Min, settings.RandomRange().Max));
    return sequence;
}

void CollectableVisualPart::endSequence(Engine::Sequence& sequence) {
    const SendingData& settings = m_SendingData ? *m_SendingData : defaultSettings();
    const SendingData::FinalStageData final = settings.FinalStage();
    sequence.Append(Engine::Tweens::PunchScale(transform(), glm::vec3(final.PunchScaleFactor),
                                               final.PunchTime, 10, 1.0f));
    sequence.Append(Engine::Tweens::Scale(transform(), glm::vec3(0.0f), final.ScaleTime));
    sequence.OnComplete([this] { onSequenceCompleted(); });
    // Kept so that a later launch or the destructor can stop the sequence.
    m_Animation = sequence;
}

void CollectableVisualPart::onSequenceCompleted() {
    // Home first, then report: whoever hears the end may launch this icon again at once.
    if (m_Parent) gameObject().SetParent(&m_Parent->gameObject(), true);
    // Hiding after the event would also hide a flight that a listener had just started.
    gameObject().SetActive(false);
    OnEndSending.Invoke();
}

float CollectableVisualPart::scatterDistance() const {
    const SendingData& settings = m_SendingData ? *m_SendingData : defaultSettings();
    const float radius = settings.Radius();
    // With a radius of 100 and a thickness of 0.25 the distance lies between 75 and 100; a
    // thickness of 1 fills the whole disc, and 0 leaves only its edge.
    return Engine::Random::Range(radius * (1.0f - settings.RadiusThickness), radius);
}

// Both kills are needed: the scale tweens started from callbacks are not part of m_Animation and
// are reached only through the transform.
void CollectableVisualPart::killAnimations() {
    m_Animation.Kill();
    Engine::Tweens::Kill(&transform());
}

}  // namespace Quillon::Services::Collectables
