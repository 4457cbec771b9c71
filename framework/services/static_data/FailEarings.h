#pragma once

#include "engine/content/Fields.h"
#include "framework/services/static_data/IEarningsProvider.h"

namespace Quillon::Services::StaticData {

// Earnings for a failed level. Nothing asks for them.
class FailEarings final : public IEarningsProvider {
  public:
    int GetEarnings() const override { return m_DefaultEarnings; }

    void Fields(Engine::FieldVisitor& f) { f.Field("m_DefaultEarnings", m_DefaultEarnings); }

  private:
    int m_DefaultEarnings = 25;
};

}  // namespace Quillon::Services::StaticData
