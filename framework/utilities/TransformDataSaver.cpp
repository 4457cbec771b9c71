/*
 * Records a transform's placement and puts it back. Restore relies on an earlier Save: without one
 * it detaches the object and sets zero position and identity rotation in world space.
 */
#include "framework/utilities/TransformDataSaver.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Quillon::Utilities {

void TransformDataSaver::Save(bool saveLocal) {
    Engine::GameObject* parent = m_TargetTransform.gameObject().Parent();
    m_Parent = parent ? &parent->transform() : nullptr;
    m_SaveLocal = saveLocal;
    m_Position = saveLocal ? m_TargetTransform.LocalPosition() : m_TargetTransform.Position();
    m_Rotation = saveLocal ? m_TargetTransform.LocalRotation() : m_TargetTransform.Rotation();
}

void TransformDataSaver::Restore() {
    // The parent is held by plain pointer, so it must still exist here.
    m_TargetTransform.gameObject().SetParent(m_Parent ? &m_Parent->gameObject() : nullptr);
    if (m_SaveLocal) {
        m_TargetTransform.SetLocalPosition(m_Position);
        m_TargetTransform.SetLocalRotation(m_Rotation);
    } else {
        m_TargetTransform.SetPosition(m_Position);
        m_TargetTransform.SetRotation(m_Rotation);
    }
}

}  // namespace Quillon::Utilities
