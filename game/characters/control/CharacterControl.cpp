/*
 * Turns each reaction event into emojis over some of the present guests. The event gives either a
 * fixed count or a ratio, which ShareOf turns into a count; both paths end in
 * TriggerReactionForAmount, which draws that many guests from the allocator. The destructor
 * unsubscribes, so the static event keeps no link to a control that is gone.
 */
#include "game/characters/control/CharacterControl.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "game/characters/DummyCharacter.h"
#include "game/outcomes/Outcome.h"

namespace Gameplay::Characters::Control {

CharacterControl::~CharacterControl() {
    Unsubscribe();
}

void CharacterControl::Subscribe() {
    // The flag makes repeated calls harmless; a second Add could otherwise run the handler twice
    // for one reaction.
    if (m_subscribed) return;
    Outcomes::Outcome::OnReaction.Add(*this, &CharacterControl::OnCharacterReaction);
    m_subscribed = true;
}

void CharacterControl::Unsubscribe() {
    if (!m_subscribed) return;
    Outcomes::Outcome::OnReaction.Remove(*this, &CharacterControl::OnCharacterReaction);
    m_subscribed = false;
}

int CharacterControl::ShareOf(int guests, float ratio) {
    // In single precision, as the share is authored: 10 x 0.35 is 3.5 there, not 3.4999999.
    const float product = static_cast<float>(guests) * ratio;
    const double exact = product;
    // An endless positive product means all guests; negative infinity and NaN fail the comparison
    // and give 0.
    if (!std::isfinite(exact)) return exact > 0 ? guests : 0;
    const double below = std::floor(exact);
    const double fraction = exact - below;
    double rounded = below;
    // For 10 guests, a ratio of 0.25 gives 2.5: below is 2, which is even, so it stays 2. A ratio
    // of 0.35 gives 3.5: below is 3, which is odd, so it becomes 4.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;
    // The result is held within 0 and guests before the cast, so a ratio of 1.5 for 10 guests
    // gives 10.
    if (rounded >= guests) return guests;
    return rounded <= 0.0 ? 0 : static_cast<int>(rounded);
}

void CharacterControl::OnCharacterReaction(const Reactions::CharacterReactionData& data) {
    int count = 0;
    if (data.TryGetFixedAmount(count))
        TriggerReactionForAmount(data.ReactionType(), count);
    else
        TriggerReaction(data.ReactionType(), data.GetRatio());
}

void CharacterControl::TriggerReaction(Reactions::ReactionType reactionType, float ratio) {
    TriggerReactionForAmount(reactionType, ShareOf(_characterAllocator.GuestAmount(), ratio));
}

void CharacterControl::TriggerReactionForAmount(Reactions::ReactionType reactionType, int reactionCount) {
    if (reactionCount <= 0) return;
    // This is the allocator's own list, freshly shuffled, so its first entries are a random pick
    // without repeats.
    std::vector<DummyCharacter*>& guests = _characterAllocator.GetShuffledGuests();
    const std::size_t count = std::min(guests.size(), static_cast<std::size_t>(reactionCount));
    for (std::size_t i = 0; i < count; ++i) guests[i]->PlayReaction(reactionType);
}

void CharacterControl::OnGuestAmountChanged(int amount) {
    if (amount > 0)
        _characterAllocator.SpawnGuests(amount, _spawnPoint);
    else if (amount < 0)
        _characterAllocator.RemoveGuests(amount, _spawnPoint ? _spawnPoint->Position() : glm::vec3(0.0f));
}

}  // namespace Gameplay::Characters::Control
