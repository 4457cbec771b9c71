#pragma once

#include "engine/content/Asset.h"
#include "framework/services/static_data/IGameStaticDataService.h"

namespace Quillon::Services::StaticData {

// The root configuration asset, loaded by the resource path "GameStaticDataService" and registered as
// IGameStaticDataService. It only gathers the sub-assets by reference; each sub-asset is its own asset.
class GameStaticDataService final : public Engine::Asset, public IGameStaticDataService {
  public:
    AudioDataConfig* AudioData() const override { return m_AudioData; }
    Collectables::CollectableAnimationData* CollectableData() const override { return m_CollectableData; }
    GameplayDataConfig* GamePlay() const override { return m_GamePlay; }
    InputDataConfig* Input() const override { return m_Input; }
    PopupDataConfig* PopupData() const override { return m_PopupData; }

    void Fields(Engine::FieldVisitor& f) override;

  private:
    InputDataConfig* m_Input = nullptr;
    AudioDataConfig* m_AudioData = nullptr;
    Collectables::CollectableAnimationData* m_CollectableData = nullptr;
    PopupDataConfig* m_PopupData = nullptr;
    GameplayDataConfig* m_GamePlay = nullptr;
};

}  // namespace Quillon::Services::StaticData
