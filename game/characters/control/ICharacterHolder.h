#pragma once

#include <functional>
#include <string>

#include "engine/core/TypeName.h"
#include "game/characters/CharacterType.h"

namespace Gameplay::Characters {
class DummyCharacter;
class SpecificCharacter;
}  // namespace Gameplay::Characters

namespace Gameplay::Characters::Control {

// The scene's store of characters: pooled guests and the named characters by role or by class.
class ICharacterHolder {
  public:
    virtual ~ICharacterHolder() = default;

    // The next pooled guest; false with null when the pool is empty.
    virtual bool TryGetDummy(DummyCharacter*& guest) = 0;
    virtual SpecificCharacter* GetMain(CharacterType characterType) = 0;
    template <class T>
    T* GetMain() {
        return dynamic_cast<T*>(GetMain([](SpecificCharacter* c) { return dynamic_cast<T*>(c) != nullptr; },
                                        Engine::TypeName<T>()));
    }
    virtual void ResetAll() = 0;

  protected:
    // The first named character that `isOfClass`; on a miss the lookup is logged with `className`.
    virtual SpecificCharacter* GetMain(const std::function<bool(SpecificCharacter*)>& isOfClass,
                                       const std::string& className) = 0;
};

}  // namespace Gameplay::Characters::Control
