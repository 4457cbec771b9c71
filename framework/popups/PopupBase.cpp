/*
 * Gives all popups their shared trace line and error messages, each naming the concrete popup
 * class.
 */
#include "framework/popups/PopupBase.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/TypeName.h"

namespace Quillon::Popups {

// typeid on the dereferenced this yields the runtime class, so a call made through a PopupBase
// pointer still records the derived popup's name.
void PopupBase::RecordTrace(const char* action) const {
    Engine::Trace::Record("popup", {{"name", Engine::ShortTypeName(typeid(*this))}, {"action", action}});
}

void PopupBase::logMissingView() const {
    Engine::Log::Error("Popup of type " + Engine::TypeName(typeid(*this)) + " has no view on its object!");
}

void PopupBase::logNotInitialized() const {
    Engine::Log::Error("Popup of type " + Engine::TypeName(typeid(*this)) + " wasn't initialized!");
}

}  // namespace Quillon::Popups
