/*
 * Both public templates end here: copy guards the field transfer with a class check, and addCopy
 * makes a new component by its registered name, fills it and hands it to the object.
 */
#include "framework/extensions/ComponentExtension.h"

#include <memory>
#include <typeinfo>

#include "engine/content/FieldCopy.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"

namespace Quillon::Extensions {

bool ComponentExtension::copy(Engine::Component& comp, Engine::Component& other) {
    // typeid on references compares the runtime classes, so a derived object never matches its
    // base.
    if (typeid(comp) != typeid(other)) return false;
    Engine::CopyFields(other, comp);
    return true;
}

Engine::Component* ComponentExtension::addCopy(Engine::GameObject& object, Engine::Component& toAdd) {
    const std::string name = Engine::ShortTypeName(typeid(toAdd));
    std::unique_ptr<Engine::Component> added = Engine::TypeRegistry<Engine::Component>::Create(name);
    if (!added || !copy(*added, toAdd)) {
        Engine::Log::Error("No component class is registered as " + Engine::TypeName(typeid(toAdd)) +
                           ", so it can't be added as a copy");
        return nullptr;
    }
    // Taken before the move, which leaves `added` null.
    Engine::Component& ref = *added;
    object.AddComponent(std::move(added));
    return &ref;
}

}  // namespace Quillon::Extensions
