#include "engine/core/TypeName.h"

#include <gtest/gtest.h>

namespace Quillon::Services::Levels {
class ILevelService {
public:
    virtual ~ILevelService() = default;
};
class LevelService : public ILevelService {};
}  // namespace Quillon::Services::Levels

TEST(TypeName, PrintsTheDottedFullNameAndTheShortName) {
    using namespace Quillon::Services::Levels;
    EXPECT_EQ(Engine::TypeName<ILevelService>(), "Quillon.Services.Levels.ILevelService");
    LevelService service;
    ILevelService& base = service;
    EXPECT_EQ(Engine::TypeName(typeid(base)), "Quillon.Services.Levels.LevelService");
    EXPECT_EQ(Engine::ShortTypeName(typeid(base)), "LevelService");
}
