/*
 * Checks that type names are printed with dots between namespaces, in full or as the last part
 * alone, for a type given statically or through typeid.
 */
#include "engine/core/TypeName.h"

#include <gtest/gtest.h>

namespace Quillon::Services::Samples {
class ISampleService {
  public:
    // Having a virtual member makes typeid on a reference report the object's real class, not the
    // interface.
    virtual ~ISampleService() = default;
};
class SampleService : public ISampleService {};
}  // namespace Quillon::Services::Samples

TEST(TypeName, PrintsTheDottedFullNameAndTheShortName) {
    using namespace Quillon::Services::Samples;
    EXPECT_EQ(Engine::TypeName<ISampleService>(), "Quillon.Services.Samples.ISampleService");
    SampleService service;
    ISampleService& base = service;
    EXPECT_EQ(Engine::TypeName(typeid(base)), "Quillon.Services.Samples.SampleService");
    EXPECT_EQ(Engine::ShortTypeName(typeid(base)), "SampleService");
}
