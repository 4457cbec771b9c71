#pragma once

#include <memory>
#include <string>

#include "engine/ui/EventSystem.h"
#include "support/OffscreenWindowTest.h"

namespace Quillon::Services {
class IServiceLocator;
}

namespace Testing {

// The shipped scene in an offscreen window with its first level started as a player starts it: the start
// popup's Play tapped, then every popup closed at once, so the venue shows with nothing over it and no event
// runs. Reference pictures of the shipped scene share this start and one tolerance.
class ShippedLevelWindowTest : public OffscreenWindowTest {
  protected:
    // The started game's service locator; null (with a test failure) when the scene or the window fails.
    const Quillon::Services::IServiceLocator* StartFirstLevel(int width, int height);
    // Compares a picture Shoot wrote with the reference picture of that name.
    static void ExpectReference(const std::string& picture, const std::string& name);

    std::unique_ptr<Engine::EventSystem> events;
};

}  // namespace Testing
