/*
 * Looks up the parts of a HUD element in OnValidate and hands out the stored pointers afterwards.
 * Only the resource type goes through Fields; the pointers are found afresh at each validation.
 */
#include "framework/services/collectables/CollectableWalletComponentProvider.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/extensions/FindingChildExtension.h"
#include "framework/services/collectables/CollectableSender.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Services::Collectables::CollectableWalletComponentProvider);

namespace Quillon::Services::Collectables {

void CollectableWalletComponentProvider::Fields(Engine::FieldVisitor& f) {
    Engine::Bind(f, "CollectableType", m_CollectableType);
}

void CollectableWalletComponentProvider::OnValidate() {
    m_AmountDisplay = gameObject().GetComponentInChildren<Engine::Text>(true);
    // Taken from the text's own object, so the rect that is punched and shaken is the one showing
    // the number; no text means no rect.
    m_AmountRect =
        m_AmountDisplay ? m_AmountDisplay->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
    m_CollectableSender = gameObject().GetComponentInChildren<Collectables::CollectableSender>(true);
    m_TargetTransform =
        Extensions::FindingChildExtension::FindDeepChild<Engine::RectTransform>(transform(), "Icon");
}

}  // namespace Quillon::Services::Collectables
