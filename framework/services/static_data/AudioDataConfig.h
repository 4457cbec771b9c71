#pragma once

#include <string>

#include "engine/content/Asset.h"

namespace Quillon::Services::StaticData {

// The audio configuration. The audio service hands it to its sound-effect player, which keeps it; the
// authored soundtrack (a clip named by its file under content/) is read by nothing.
class AudioDataConfig final : public Engine::Asset {
  public:
    const std::string& Soundtrack() const { return m_Soundtrack; }

    void Fields(Engine::FieldVisitor& f) override;

  private:
    std::string m_Soundtrack;
};

}  // namespace Quillon::Services::StaticData
