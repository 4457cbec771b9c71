/*
 * Gathers the texts, caption, resources and charge flag of an outcome into one value for the
 * summary popup.
 */
#include "game/user_interface/info_popups/OutcomeSummaryData.h"

#include "game/outcomes/Outcome.h"

namespace Gameplay::UserInterface::InfoPopups {

// The charge flag is inverted: a loss shown and paid on the press gives ShowMoney false. The
// caption is kept as a pointer into the outcome, so it shares the resource table's lifetime rule.
OutcomeSummaryData::OutcomeSummaryData(const Outcomes::Outcome& outcome)
    : OutcomeSummaryData(outcome.Title().Get(), outcome.Summary().Get(),
                         outcome.NeedCustomButtonText() ? &outcome.CustomButtonText() : nullptr,
                         outcome.Resources(), !outcome.ShowMoneyOnStart()) {}

OutcomeSummaryData::OutcomeSummaryData(std::string title, std::string text,
                                       const TextOutput* customButtonText, const ResourceTable& resources,
                                       bool showMoney)
    : m_Title(std::move(title)),
      m_Text(std::move(text)),
      m_CustomButtonText(customButtonText),
      m_Resources(&resources),
      m_ShowMoney(showMoney) {}

}  // namespace Gameplay::UserInterface::InfoPopups
