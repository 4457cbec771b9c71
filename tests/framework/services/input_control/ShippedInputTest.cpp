#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/services/ServiceLocator.h"
#include "framework/services/input_control/IBaseInput.h"
#include "framework/services/input_control/IInputService.h"
#include "framework/services/input_control/InputComponentProvider.h"
#include "framework/services/input_control/InputListener.h"
#include "support/MainSceneTest.h"

namespace {

using namespace Quillon::Services::InputControl;

const char* const kPlay = "Game/Canvas/Popups/PopupStart/Group/Popup/ButtonPlay";

// The shipped game's input service, fed by its scene listener directly (the open popups would catch a
// real pointer), so what it hears shows whether it is on.
class ShippedInputTest : public Testing::MainSceneTest {
  protected:
    ShippedInputTest() {
        listener = scene->FindObjectOfType<InputComponentProvider>()->InputListener();
        auto& input = Locator().GetSingle<IInputService>()->BaseInput();
        input.OnInputDown.Add([this](glm::vec2) { heard.push_back("down"); });
        input.OnInputUp.Add([this](glm::vec2) { heard.push_back("up"); });
    }

    std::vector<std::string> PressAndRelease() {
        heard.clear();
        listener->OnInputDown.Invoke({100, 100});
        listener->OnInputUp.Invoke({100, 100});
        return heard;
    }

    InputListener* listener = nullptr;
    std::vector<std::string> heard;
};

TEST_F(ShippedInputTest, TheInputIsOffUntilALevelPlays) {
    EXPECT_TRUE(PressAndRelease().empty()) << "while the curtain is black";
    RunSeconds(1.5);  // the start popup is open: idle
    EXPECT_TRUE(PressAndRelease().empty()) << "in front of the start popup";

    ASSERT_TRUE(events->TapPath(kPlay));
    RunSeconds(1.0);
    EXPECT_EQ(PressAndRelease(), (std::vector<std::string>{"down", "up"})) << "while the level plays";
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

}  // namespace
