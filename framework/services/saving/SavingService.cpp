/*
 * Builds the JSON saver and the switches over one owned data saver, and keeps resource amounts as
 * ints in it.
 */
#include "framework/services/saving/SavingService.h"

#include "framework/services/saving/AudioOptionsKeeper.h"
#include "framework/services/saving/JsonSaver.h"

namespace Quillon::Services::Savings {

// The data saver must not be null: it is declared first, so it is set before the other two bind to
// it and destroyed after them.
SavingService::SavingService(std::unique_ptr<IBaseDataSaver> baseDataSaver)
    : m_BaseDataSaver(std::move(baseDataSaver)),
      m_JsonSaver(std::make_unique<Savings::JsonSaver>(*m_BaseDataSaver)),
      m_AudioOptionsKeeper(std::make_unique<Savings::AudioOptionsKeeper>(*m_BaseDataSaver)) {}

// Defined here because the header only forward-declares the types its unique_ptrs delete.
SavingService::~SavingService() = default;

int SavingService::GetCollectable(Collectables::eResource eCollectable) {
    return m_BaseDataSaver->GetInt(Collectables::ToString(eCollectable), 0);
}

void SavingService::SetCollectable(Collectables::eResource eCollectable, int amount) {
    m_BaseDataSaver->SetInt(Collectables::ToString(eCollectable), amount);
}

}  // namespace Quillon::Services::Savings
