#pragma once

#include <glm/vec4.hpp>

#include "engine/content/Fields.h"
#include "game/IThreshold.h"
#include "game/ThresholdConfig.h"

namespace Gameplay::UserInterface {

// A row of the resource colour table; known to readers as ResourceColorDataProvider::ColorData.
class ResourceColorData : public IThreshold {
  public:
    float MinimumThreshold() const override { return _minimumThreshold; }
    glm::vec4 Color() const { return _color; }

    void Fields(Engine::FieldVisitor& f) {
        f.Field("MinimumThreshold", _minimumThreshold);
        f.Field("Color", _color);
    }

  private:
    float _minimumThreshold = 0.0f;
    glm::vec4 _color{0.0f, 0.0f, 0.0f, 0.0f};
};

// Text colours of the summary's resource rows by the change they show (negative for a loss).
class ResourceColorDataProvider final : public ThresholdConfig<ResourceColorData> {
  public:
    using ColorData = ResourceColorData;

    glm::vec4 GetColor(float threshold) const;
};

}  // namespace Gameplay::UserInterface
