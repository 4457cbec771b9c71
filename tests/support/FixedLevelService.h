#pragma once

#include "framework/services/levels/ILevelControl.h"
#include "framework/services/levels/ILevelService.h"

namespace Testing {

// A level service that answers the level number it is given and the level it is told is active; it
// shows and resets nothing.
struct FixedLevelService final : Quillon::Services::Levels::ILevelService,
                                 Quillon::Services::Levels::ILevelControl {
    int CurrentLevel() const override { return level; }
    ILevelControl& LevelControl() override { return *this; }
    Quillon::Services::Levels::LevelBase* ActiveLevelEntity() const override { return activeLevel; }
    void ResetLevel() override {}
    Quillon::Services::Levels::LevelBase* ShowLevel(Gameplay::Occasions::OccasionData&) override {
        return activeLevel;
    }
    void Add() override { ++level; }
    void Remove() override { --level; }

    int level = 1;
    Quillon::Services::Levels::LevelBase* activeLevel = nullptr;
};

}  // namespace Testing
