#pragma once

#include <glm/vec2.hpp>

#include "engine/content/AnimationCurve.h"
#include "engine/content/Fields.h"
#include "engine/tween/Ease.h"

namespace Quillon::Services::Collectables {

// The look and timing of one flight of wallet icons: the launch delays, the ring the icons scatter in,
// and the stages of each icon's sequence (scatter, settle, random hold, flight, arrival). The sender's
// own fields start at zero; the stage records carry the defaults of a new asset.
class SendingData {
  public:
    // The scatter: the icons move out by the scatter offset (plus Offset) and scale to ScaleFactor.
    class FirstStageData {
      public:
        float Time = 0.15f;
        float ScaleFactor = 0.8f;
        glm::vec2 Offset{0.0f, 100.0f};
        Engine::Ease ScaleEase = Engine::Ease::OutBack;
        Engine::Ease MoveEase = Engine::Ease::OutQuad;

        void Fields(Engine::FieldVisitor& f) {
            f.Field("Time", Time);
            f.Field("ScaleFactor", ScaleFactor);
            f.Field("Offset", Offset);
            Engine::Bind(f, "ScaleEase", ScaleEase);
            Engine::Bind(f, "MoveEase", MoveEase);
        }
    };

    // The settle to ScaleFactor. ScaleEase is the ease of the icon's whole sequence, not of this step.
    class SecondStageData {
      public:
        float Time = 0.2f;
        float ScaleFactor = 1.0f;
        Engine::Ease ScaleEase = Engine::Ease::InSine;

        void Fields(Engine::FieldVisitor& f) {
            f.Field("Time", Time);
            f.Field("ScaleFactor", ScaleFactor);
            Engine::Bind(f, "ScaleEase", ScaleEase);
        }
    };

    // The hold before the flight, drawn from [Min, Max] seconds.
    class RandomRangeDelay {
      public:
        float Min = 0.0f;
        float Max = 0.5f;

        void Fields(Engine::FieldVisitor& f) {
            f.Field("Min", Min);
            f.Field("Max", Max);
        }
    };

    // The flight to the target; Ease shapes both the flight and its scale.
    class ThirdStageData {
      public:
        float Time = 0.5f;
        float ScaleFactor = 0.6f;
        Engine::Ease Ease = Engine::Ease::InSine;

        void Fields(Engine::FieldVisitor& f) {
            f.Field("Time", Time);
            f.Field("ScaleFactor", ScaleFactor);
            Engine::Bind(f, "Ease", Ease);
        }
    };

    // The arrival: a punch of (1, 1, 1) x PunchScaleFactor, then a shrink to nothing.
    class FinalStageData {
      public:
        float PunchTime = 0.5f;
        float PunchScaleFactor = 0.25f;
        float ScaleTime = 0.25f;

        void Fields(Engine::FieldVisitor& f) {
            f.Field("PunchTime", PunchTime);
            f.Field("PunchScaleFactor", PunchScaleFactor);
            f.Field("ScaleTime", ScaleTime);
        }
    };

    // Seconds between two launches, times DelayCurve at launch index / number of icons.
    float DelayBetween = 0.0f;
    Engine::AnimationCurve DelayCurve;
    // Fraction of the radius that the ring is thick: icons scatter [Radius x (1 - thickness), Radius] out.
    float RadiusThickness = 0.0f;

    float Radius() const { return m_Radius; }
    const FirstStageData& FirstStage() const { return m_FirstStage; }
    const SecondStageData& SecondStage() const { return m_SecondStage; }
    const RandomRangeDelay& RandomRange() const { return m_RandomRangeDalay; }
    const ThirdStageData& ThirdStage() const { return m_ThirdStage; }
    const FinalStageData& FinalStage() const { return m_FinalStage; }

    void Fields(Engine::FieldVisitor& f) {
        f.Field("DelayBetween", DelayBetween);
        Engine::Bind(f, "DelayCurve", DelayCurve);
        f.Field("m_Radius", m_Radius);
        f.Field("RadiusThickness", RadiusThickness);
        Engine::Bind(f, "m_FirstStage", m_FirstStage);
        Engine::Bind(f, "m_SecondStage", m_SecondStage);
        Engine::Bind(f, "m_RandomRangeDalay", m_RandomRangeDalay);
        Engine::Bind(f, "m_ThirdStage", m_ThirdStage);
        Engine::Bind(f, "m_FinalStage", m_FinalStage);
    }

  private:
    float m_Radius = 0.0f;
    FirstStageData m_FirstStage;
    SecondStageData m_SecondStage;
    RandomRangeDelay m_RandomRangeDalay;
    ThirdStageData m_ThirdStage;
    FinalStageData m_FinalStage;
};

}  // namespace Quillon::Services::Collectables
