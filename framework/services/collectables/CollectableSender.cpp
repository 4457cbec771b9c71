#include "framework/services/collectables/CollectableSender.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Services::Collectables::CollectableSender);
