#pragma once

#include <string>

#include "game/TextOutput.h"
#include "game/outcomes/OutcomeNode.h"

namespace Gameplay::Outcomes {
class Outcome;
}

namespace Gameplay::UserInterface::InfoPopups {

// What the outcome summary popup shows of one outcome, taken when the summary is made: its event's
// title, its summary text with the names filled in, its own button caption (or none), its resource table
// (shared with the outcome, not copied, so the outcome must outlive the summary) and ShowMoney, true when
// a budget loss was not charged on the press and the summary's tap is to take it.
class OutcomeSummaryData {
  public:
    using ResourceTable = Outcomes::OutcomeNode::ResourceTable;

    explicit OutcomeSummaryData(const Outcomes::Outcome& outcome);
    OutcomeSummaryData(std::string title, std::string text, const TextOutput* customButtonText,
                       const ResourceTable& resources, bool showMoney);

    const std::string& Title() const { return m_Title; }
    const std::string& Text() const { return m_Text; }
    // Null when the outcome has no caption of its own.
    const TextOutput* CustomButtonText() const { return m_CustomButtonText; }
    const ResourceTable& Resources() const { return *m_Resources; }
    bool ShowMoney() const { return m_ShowMoney; }

  private:
    std::string m_Title;
    std::string m_Text;
    const TextOutput* m_CustomButtonText;
    const ResourceTable* m_Resources;
    bool m_ShowMoney;
};

}  // namespace Gameplay::UserInterface::InfoPopups
