#pragma once

namespace Engine {
class Sprite;
}
namespace Gameplay {
class TextOutput;
}

namespace Gameplay::Occasions {

// What the completion popup's summary card shows of the occasion: its icon and its summary text.
class ICompletionPreviewData {
  public:
    virtual ~ICompletionPreviewData() = default;

    virtual Engine::Sprite* CompletionPreviewIcon() const = 0;
    virtual const TextOutput& SummaryText() const = 0;
};

}  // namespace Gameplay::Occasions
