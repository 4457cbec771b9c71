#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "framework/services/static_data/GameStaticDataService.h"

namespace Testing {

// Loads a content folder and its root configuration asset; the content is forgotten after each test.
class StaticDataFixture : public ::testing::Test {
  protected:
    ~StaticDataFixture() override { Engine::Resources::Clear(); }

    static std::string Fixture(const std::string& name) {
        return std::string(WEDDING_TEST_FIXTURES) + "/static_data/" + name;
    }

    Quillon::Services::StaticData::GameStaticDataService* LoadRoot(const std::string& contentRoot) {
        Engine::Resources::SetContentRoot(contentRoot);
        return Engine::Resources::Load<Quillon::Services::StaticData::GameStaticDataService>(
            "GameStaticDataService");
    }

    Engine::LogCapture log;
};

}  // namespace Testing
