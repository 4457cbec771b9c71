/*
 * Fills, shows and hides one resource row. OnValidate looks up the text and icon that the other
 * methods use, and each use tolerates a missing one, so an incomplete row still switches on and
 * off.
 */
#include "game/user_interface/info_popups/ResourceInfoBlock.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/extensions/FindingChildExtension.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::InfoPopups::ResourceInfoBlock);

namespace Gameplay::UserInterface::InfoPopups {

Engine::RectTransform* ResourceInfoBlock::IconTarget() const {
    return iconDisplay ? &iconDisplay->rectTransform() : nullptr;
}

void ResourceInfoBlock::Show(const std::string& text, const glm::vec4& color, Engine::Sprite* sprite) {
    if (textDisplay) {
        textDisplay->text = text;
        textDisplay->color = color;
    }
    // A null sprite leaves the current icon in place, so callers can pass null for resources
    // without a special icon.
    if (sprite && iconDisplay) iconDisplay->sprite = sprite;
    gameObject().SetActive(true);
}

void ResourceInfoBlock::Show(const std::string& text) {
    if (textDisplay) textDisplay->text = text;
    gameObject().SetActive(true);
}

void ResourceInfoBlock::Hide() {
    gameObject().SetActive(false);
}

void ResourceInfoBlock::Fields(Engine::FieldVisitor& f) {
    // The key "Type" ties the field to authored content; renaming it here alone would break that
    // link.
    Engine::Bind(f, "Type", m_Type);
}

void ResourceInfoBlock::OnValidate() {
    // Passing true includes inactive objects, which matters because a row can be hidden when this
    // runs.
    textDisplay = gameObject().GetComponentInChildren<Engine::Text>(true);
    iconDisplay =
        Quillon::Extensions::FindingChildExtension::FindDeepChild<Engine::Image>(transform(), "Icon");
}

}  // namespace Gameplay::UserInterface::InfoPopups
