#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/content/EnumNames.h"
#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveType.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextAnchor.h"
#include "framework/services/collectables/eResource.h"
#include "framework/services/static_data/RewardButtonType.h"
#include "game/actors/VisibleType.h"
#include "game/actors/vehicles/VehicleType.h"
#include "game/characters/CharacterName.h"
#include "game/characters/CharacterType.h"
#include "game/characters/EntertainmentActionType.h"
#include "game/characters/control/TargetPointType.h"
#include "game/characters/reactions/ReactionType.h"
#include "game/characters/visual_effects/VisualEffectType.h"
#include "game/effects/EffectEntity.h"
#include "game/events/EventStats.h"
#include "game/levels/OccasionType.h"
#include "game/outcomes/spawning/SpawningType.h"
#include "game/user_interface/text_provider/PopupTextType.h"
#include "support/AuthoredFields.h"

namespace {

// Every enumeration that content names by its values' names.
using AuthoredEnumerations = ::testing::Types<
    Engine::Ease, Engine::Image::FillMethod, Engine::PrimitiveType, Engine::ShaderKind,
    Engine::Slider::Direction, Engine::TextAnchor, Quillon::Services::Collectables::eResource,
    Quillon::Services::StaticData::RewardButtonType, Gameplay::Actors::VisibleType,
    Gameplay::Actors::Vehicles::VehicleType, Gameplay::Characters::CharacterName,
    Gameplay::Characters::CharacterType, Gameplay::Characters::EntertainmentActionType,
    Gameplay::Characters::Control::TargetPointType, Gameplay::Characters::Reactions::ReactionType,
    Gameplay::Characters::VisualEffects::VisualEffectType, Gameplay::Effects::EffectEntity::EntityType,
    Gameplay::Events::EventStats::EventStage, Gameplay::Events::EventStats::EventType,
    Gameplay::Levels::OccasionType, Gameplay::Outcomes::Spawning::SpawningType,
    Gameplay::UserInterface::TextProvider::PopupTextType>;

template <class E>
class AuthoredEnumeration : public ::testing::Test {};
TYPED_TEST_SUITE(AuthoredEnumeration, AuthoredEnumerations);

// Each name stands for one value and each value has one name, and a name written in content reads back as
// its value, which prints as that name again.
TYPED_TEST(AuthoredEnumeration, NamesAreUniqueAndReadBackAsTheirValues) {
    using E = TypeParam;
    const auto& names = Engine::EnumNames<E>::Get();
    ASSERT_FALSE(names.empty());
    std::set<std::string> seenNames;
    std::set<int> seenValues;
    for (const auto& [name, value] : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(seenNames.insert(name).second) << "the name is given twice";
        EXPECT_TRUE(seenValues.insert(static_cast<int>(value)).second) << "the value has two names";
        E read{};
        Testing::ReadAuthored([&read](Engine::FieldVisitor& f) { Engine::Bind(f, "value", read); },
                              R"({"value": ")" + name + R"("})");
        EXPECT_EQ(read, value);
        EXPECT_EQ(Engine::EnumName(value), name);
    }
}

}  // namespace
