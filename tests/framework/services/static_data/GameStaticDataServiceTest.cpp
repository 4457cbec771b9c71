/*
 * Checks that the root static data asset and the configs it refers to are read correctly from
 * several content folders. Each test loads one root with LoadRoot, follows its accessors down to
 * single fields and then compares the captured log, since a loading problem shows there as well as
 * in the values. The shipped content must be complete; the fixture folders cover absent fields,
 * fully authored fields, a malformed field and a root that does not exist.
 */
#include "framework/services/static_data/GameStaticDataService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Sprite.h"
#include "framework/services/collectables/CollectableAnimationData.h"
#include "framework/services/static_data/AudioDataConfig.h"
#include "framework/services/static_data/GameplayDataConfig.h"
#include "framework/services/static_data/InputDataConfig.h"
#include "framework/services/static_data/PopupDataConfig.h"
#include "framework/services/static_data/RewardButtonDataConfig.h"
#include "game/characters/NameProvider.h"
#include "game/characters/reactions/ReactionConfig.h"
#include "game/events/EventPool.h"
#include "game/events/EventTypeProbability.h"
#include "game/levels/LevelData.h"
#include "game/levels/LevelDataConfig.h"
#include "game/levels/SavedBudgetEvaluationConfig.h"
#include "game/occasions/CommonOccasionDataConfig.h"
#include "game/user_interface/HappinessRatioVisualConfig.h"
#include "game/user_interface/HappinessVisualConfig.h"
#include "game/user_interface/OutcomePopupDataProvider.h"
#include "game/user_interface/ResourceColorDataProvider.h"
#include "game/user_interface/text_provider/LocalizedTextProvider.h"
#include "support/StaticDataFixture.h"

namespace {

using namespace Quillon::Services::StaticData;
using Gameplay::UserInterface::TextProvider::PopupTextType;
using Quillon::Services::Collectables::SendingData;

using GameStaticData = Testing::StaticDataFixture;

// Pointers that later lines dereference are checked with ASSERT, which ends the test on null;
// those only tested for presence use EXPECT, so one run can report several missing assets.
TEST_F(GameStaticData, TheShippedRootAssetReachesEverySubAssetWithNothingLogged) {
    auto* root = LoadRoot(WEDDING_SOURCE_CONTENT_DIR);
    ASSERT_NE(root, nullptr);
    // Read through the interface, the type under which other services look the data up in the
    // locator.
    const IGameStaticDataService& service = *root;
    ASSERT_NE(service.Input(), nullptr);
    ASSERT_NE(service.AudioData(), nullptr);
    ASSERT_NE(service.CollectableData(), nullptr);
    ASSERT_NE(service.PopupData(), nullptr);
    ASSERT_NE(service.GamePlay(), nullptr);

    const GameplayDataConfig& gameplay = *service.GamePlay();
    ASSERT_NE(gameplay.EventPool(), nullptr);
    EXPECT_NE(gameplay.EventPool()->EventTypeChance(), nullptr);
    ASSERT_NE(gameplay.LevelDataConfig(), nullptr);
    EXPECT_NE(gameplay.CommonOccasionConfig(), nullptr);
    EXPECT_NE(gameplay.HappinessVisualConfig(), nullptr);
    EXPECT_NE(gameplay.ReactionConfig(), nullptr);
    EXPECT_NE(gameplay.SavedBudgetEvaluationConfig(), nullptr);
    EXPECT_NE(gameplay.NameProvider(), nullptr);

    const PopupDataConfig& popups = *service.PopupData();
    EXPECT_NE(popups.OutcomePopupDataProvider(), nullptr);
    EXPECT_NE(popups.ResourceColorDataProvider(), nullptr);
    EXPECT_NE(popups.HappinessRatioVisualConfig(), nullptr);
    EXPECT_NE(popups.RewardButtonDataProvider().GetConfig(RewardButtonType::FailWithContinue), nullptr);
    ASSERT_NE(popups.LocalizedTextProvider(), nullptr);
    // Walks the enumerators instead of a fixed list, so a text type added later without a text
    // fails here under its own name.
    for (const auto& [type, name] : Engine::EnumEntries<PopupTextType>())
        EXPECT_NE(popups.LocalizedTextProvider()->GetText(type), "") << name;

    // The level service needs a wedding to play from the first level on.
    const auto* first = gameplay.LevelDataConfig()->GetData(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->OccasionType(), Gameplay::Levels::OccasionType::Wedding);

    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

// The five configs themselves must exist here; what is absent is their content. Plain values then
// fall back to the defaults expected below, and references to other assets stay null.
TEST_F(GameStaticData, ANewAssetKeepsItsDefaultsWhereContentGivesNothing) {
    auto* root = LoadRoot(Fixture("defaults"));
    ASSERT_NE(root, nullptr);
    // One combined check guards every dereference below.
    ASSERT_TRUE(root->Input() && root->AudioData() && root->CollectableData() && root->PopupData() &&
                root->GamePlay());

    const PopupDataConfig& popups = *root->PopupData();
    EXPECT_FLOAT_EQ(popups.FadeInTime(), 0.5f);
    EXPECT_FLOAT_EQ(popups.FadeOutTime(), 0.3f);
    EXPECT_EQ(popups.OutcomePopupDataProvider(), nullptr);
    EXPECT_EQ(popups.LocalizedTextProvider(), nullptr);

    const InputDataConfig& input = *root->Input();
    EXPECT_EQ(input.DragSensitivity(), glm::vec2(1.0f, 1.0f));
    EXPECT_FALSE(input.CalculateMultiTouch());
    EXPECT_FALSE(input.IsUseJoystick());
    EXPECT_FALSE(input.CheckInteraction());
    EXPECT_FALSE(input.CheckDragging());
    EXPECT_FALSE(input.NeedInteraction());
    // Joined with || under EXPECT_FALSE, so a single flag that is on fails the line. The authored
    // test joins the same flags with && under EXPECT_TRUE for the opposite reason.
    EXPECT_FALSE(input.Joystick().IsShowVisuals || input.Joystick().IsStatic ||
                 input.Joystick().IsResetDirection);
    EXPECT_FLOAT_EQ(input.Joystick().Radius, 120.0f);
    EXPECT_FLOAT_EQ(input.Joystick().HandleRadiusMultiplier, 0.25f);
    EXPECT_FLOAT_EQ(input.InteractionInputData().CheckingDistance(), 40.0f);
    // No layer is selected by default: the mask has no bit set.
    EXPECT_EQ(input.InteractionInputData().Interactable().LayerMask(), 0u);

    const GameplayDataConfig& gameplay = *root->GamePlay();
    EXPECT_FALSE(gameplay.ContinuePlayAfterFail());
    EXPECT_EQ(gameplay.WinEarnings().GetEarnings(), 500);
    EXPECT_EQ(gameplay.FailEarings().GetEarnings(), 25);
    EXPECT_EQ(gameplay.EventPool(), nullptr);
    EXPECT_EQ(gameplay.LevelDataConfig(), nullptr);

    EXPECT_EQ(root->AudioData()->Soundtrack(), nullptr);

    const SendingData& sending = root->CollectableData()->SendingAnimationData();
    // Zero can be compared exactly. Defaults such as 0.15f use EXPECT_FLOAT_EQ, which allows a few
    // units in the last place.
    EXPECT_EQ(sending.DelayBetween, 0.0f);
    // An absent curve is one without keys, not a flat curve with made-up points.
    EXPECT_TRUE(sending.DelayCurve.Keys().empty());
    EXPECT_EQ(sending.Radius(), 0.0f);
    EXPECT_EQ(sending.RadiusThickness, 0.0f);
    EXPECT_FLOAT_EQ(sending.FirstStage().Time, 0.15f);
    EXPECT_FLOAT_EQ(sending.FirstStage().ScaleFactor, 0.8f);
    EXPECT_EQ(sending.FirstStage().Offset, glm::vec2(0.0f, 100.0f));
    EXPECT_EQ(sending.FirstStage().ScaleEase, Engine::Ease::OutBack);
    EXPECT_EQ(sending.FirstStage().MoveEase, Engine::Ease::OutQuad);
    EXPECT_FLOAT_EQ(sending.SecondStage().Time, 0.2f);
    EXPECT_FLOAT_EQ(sending.SecondStage().ScaleFactor, 1.0f);
    EXPECT_EQ(sending.SecondStage().ScaleEase, Engine::Ease::InSine);
    EXPECT_EQ(sending.RandomRange().Min, 0.0f);
    EXPECT_FLOAT_EQ(sending.RandomRange().Max, 0.5f);
    EXPECT_FLOAT_EQ(sending.ThirdStage().Time, 0.5f);
    EXPECT_FLOAT_EQ(sending.ThirdStage().ScaleFactor, 0.6f);
    EXPECT_EQ(sending.ThirdStage().Ease, Engine::Ease::InSine);
    EXPECT_FLOAT_EQ(sending.FinalStage().PunchTime, 0.5f);
    EXPECT_FLOAT_EQ(sending.FinalStage().PunchScaleFactor, 0.25f);
    EXPECT_FLOAT_EQ(sending.FinalStage().ScaleTime, 0.25f);
    const auto& wallet = root->CollectableData()->WalletAnimationData();
    EXPECT_EQ(wallet.AmountAnimation.Scale, glm::vec3(0.0f));
    EXPECT_EQ(wallet.AmountAnimation.Time, 0.0f);
    EXPECT_EQ(wallet.AmountAnimation.Vibration, 0);

    // A field left out is no error: falling back to a default must not log a line, unlike the
    // malformed field tested further down.
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

// Every value differs from its default, so a field read under the wrong name shows.
TEST_F(GameStaticData, EveryAuthoredFieldIsReadByItsAuthoredName) {
    auto* root = LoadRoot(Fixture("authored"));
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->Input() && root->AudioData() && root->CollectableData() && root->PopupData() &&
                root->GamePlay());

    const InputDataConfig& input = *root->Input();
    // The components differ, so a swap of x and y would show; the offset and the wallet scale
    // below are chosen the same way.
    EXPECT_EQ(input.DragSensitivity(), glm::vec2(2.0f, 0.5f));
    EXPECT_TRUE(input.CalculateMultiTouch());
    EXPECT_TRUE(input.IsUseJoystick());
    EXPECT_FALSE(input.CheckInteraction());
    EXPECT_TRUE(input.CheckDragging());
    EXPECT_TRUE(input.NeedInteraction());
    EXPECT_TRUE(input.Joystick().IsShowVisuals && input.Joystick().IsStatic &&
                input.Joystick().IsResetDirection);
    EXPECT_FLOAT_EQ(input.Joystick().Radius, 80.0f);
    EXPECT_FLOAT_EQ(input.Joystick().HandleRadiusMultiplier, 0.4f);
    const InteractionInputData& interaction = input.InteractionInputData();
    EXPECT_FLOAT_EQ(interaction.CheckingDistance(), 25.0f);
    // The mask has bits 3 and 31 set. Reading it through a signed 32-bit number that rejects or
    // clamps large values would lose bit 31.
    EXPECT_EQ(interaction.Interactable().LayerMask(), 0x80000008u);  // the top layer bit survives
    // With bits 3 and 31 both set, the lower index is returned.
    EXPECT_EQ(interaction.Interactable().LayerInt(), 3);
    EXPECT_EQ(interaction.Overlay().LayerMask(), 32u);
    // 32 is 1 << 5, so the single set bit gives index 5.
    EXPECT_EQ(interaction.Overlay().LayerInt(), 5);

    ASSERT_NE(root->AudioData()->Soundtrack(), nullptr);
    EXPECT_EQ(root->AudioData()->Soundtrack()->file, "Music/Theme.ogg");

    const SendingData& sending = root->CollectableData()->SendingAnimationData();
    EXPECT_FLOAT_EQ(sending.DelayBetween, 0.1f);
    // Samples both ends of the curve: it falls from 2 at time 0 to 0.5 at time 1. The shape in
    // between is not checked.
    EXPECT_FLOAT_EQ(sending.DelayCurve.Evaluate(0.0f), 2.0f);
    EXPECT_FLOAT_EQ(sending.DelayCurve.Evaluate(1.0f), 0.5f);
    EXPECT_FLOAT_EQ(sending.Radius(), 150.0f);
    EXPECT_FLOAT_EQ(sending.RadiusThickness, 0.25f);
    EXPECT_FLOAT_EQ(sending.FirstStage().Time, 0.3f);
    EXPECT_FLOAT_EQ(sending.FirstStage().ScaleFactor, 0.7f);
    EXPECT_EQ(sending.FirstStage().Offset, glm::vec2(10.0f, 20.0f));
    // The two eases of this stage differ from each other as well as from their defaults, OutBack
    // and OutQuad, so exchanging them would fail too.
    EXPECT_EQ(sending.FirstStage().ScaleEase, Engine::Ease::Linear);
    EXPECT_EQ(sending.FirstStage().MoveEase, Engine::Ease::InCubic);
    EXPECT_FLOAT_EQ(sending.SecondStage().Time, 0.4f);
    EXPECT_FLOAT_EQ(sending.SecondStage().ScaleFactor, 1.2f);
    EXPECT_EQ(sending.SecondStage().ScaleEase, Engine::Ease::OutBounce);
    EXPECT_FLOAT_EQ(sending.RandomRange().Min, 0.1f);
    EXPECT_FLOAT_EQ(sending.RandomRange().Max, 0.2f);
    EXPECT_FLOAT_EQ(sending.ThirdStage().Time, 0.6f);
    EXPECT_FLOAT_EQ(sending.ThirdStage().ScaleFactor, 0.5f);
    EXPECT_EQ(sending.ThirdStage().Ease, Engine::Ease::OutSine);
    EXPECT_FLOAT_EQ(sending.FinalStage().PunchTime, 0.7f);
    EXPECT_FLOAT_EQ(sending.FinalStage().PunchScaleFactor, 0.3f);
    EXPECT_FLOAT_EQ(sending.FinalStage().ScaleTime, 0.35f);
    const auto& wallet = root->CollectableData()->WalletAnimationData();
    EXPECT_EQ(wallet.AmountAnimation.Scale, glm::vec3(0.2f, 0.3f, 0.4f));
    EXPECT_FLOAT_EQ(wallet.AmountAnimation.Time, 0.25f);
    EXPECT_EQ(wallet.AmountAnimation.Vibration, 8);
    // Differs from the 8 of AmountAnimation, so the two wallet animations cannot be mistaken for
    // each other.
    EXPECT_EQ(wallet.IconAnimation.Vibration, 2);

    const PopupDataConfig& popups = *root->PopupData();
    EXPECT_FLOAT_EQ(popups.FadeInTime(), 0.25f);
    EXPECT_FLOAT_EQ(popups.FadeOutTime(), 0.75f);
    EXPECT_EQ(popups.SettingsIconColor().Active(), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    // The one-argument vec4 sets all four components, so alpha is 0.5 as well.
    EXPECT_EQ(popups.SettingsIconColor().Passive(), glm::vec4(0.5f));
    // Only the presence of these four assets is checked here, not their content.
    EXPECT_NE(popups.OutcomePopupDataProvider(), nullptr);
    EXPECT_NE(popups.ResourceColorDataProvider(), nullptr);
    EXPECT_NE(popups.LocalizedTextProvider(), nullptr);
    EXPECT_NE(popups.HappinessRatioVisualConfig(), nullptr);
    const auto* fail = popups.RewardButtonDataProvider().GetConfig(RewardButtonType::FailWithContinue);
    ASSERT_NE(fail, nullptr);
    // Active and Passive hold different values in each pair below, which shows up a getter that
    // returns the wrong half.
    EXPECT_EQ(fail->NoThanksText().Active(), "No, thanks");
    EXPECT_EQ(fail->NoThanksText().Passive(), "Skip");
    EXPECT_FLOAT_EQ(fail->NoThanksTextSize().Active(), 36.0f);
    EXPECT_FLOAT_EQ(fail->NoThanksTextSize().Passive(), 28.0f);
    ASSERT_NE(fail->ButtonX2Sprite().Active(), nullptr);
    EXPECT_EQ(fail->ButtonX2Sprite().Active()->file, "Buttons/X2.png");
    // A pair may have one half null: the log check at the end of the test expects no line for it.
    EXPECT_EQ(fail->ButtonX2Sprite().Passive(), nullptr);

    const GameplayDataConfig& gameplay = *root->GamePlay();
    EXPECT_TRUE(gameplay.ContinuePlayAfterFail());
    EXPECT_EQ(gameplay.WinEarnings().GetEarnings(), 700);
    EXPECT_EQ(gameplay.FailEarings().GetEarnings(), 40);
    EXPECT_NE(gameplay.EventPool(), nullptr);
    EXPECT_NE(gameplay.LevelDataConfig(), nullptr);

    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(GameStaticData, AMalformedFieldLogsOneLineAndKeepsItsDefault) {
    auto* root = LoadRoot(Fixture("malformed"));
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->PopupData(), nullptr);
    // The malformed field keeps its default of 0.5, while its neighbour reads 0.4 instead of the
    // default 0.3. One bad field therefore does not stop the rest of the asset from being read.
    EXPECT_FLOAT_EQ(root->PopupData()->FadeInTime(), 0.5f);
    EXPECT_FLOAT_EQ(root->PopupData()->FadeOutTime(), 0.4f);
    // ASSERT, because the next lines index the first entry. The line must name both the file and
    // the field, so that an author can find the mistake.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Popups.json"), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find("FadeInTime"), std::string::npos) << log.Lines()[0];
}

// Comparing the whole list also proves that the failed load adds no second line.
TEST_F(GameStaticData, AMissingRootAssetIsNullWithTheLoadersLine) {
    EXPECT_EQ(LoadRoot(Fixture("missing_root")), nullptr);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Resources: nothing at 'GameStaticDataService'"});
}

// The first config of a type wins; a type without one, including every type of a provider whose configs
// were never authored, is logged by its value's name.
TEST_F(GameStaticData, RewardButtonConfigsAreFoundByTypeInTheirAuthoredOrder) {
    auto* authored = LoadRoot(Fixture("authored"));
    ASSERT_TRUE(authored && authored->PopupData());
    const RewardButtonDataProvider& provider = authored->PopupData()->RewardButtonDataProvider();
    ASSERT_NE(provider.GetConfig(RewardButtonType::FailWithContinue), nullptr);
    // The Id tells which of the configs of this type was returned: the one authored first.
    EXPECT_EQ(provider.GetConfig(RewardButtonType::FailWithContinue)->Id(), "Reward.Fail.First");
    ASSERT_NE(provider.GetConfig(RewardButtonType::LevelOutcome), nullptr);
    EXPECT_EQ(provider.GetConfig(RewardButtonType::LevelOutcome)->Id(), "Reward.Level");
    // Successful lookups log nothing, so the line compared next comes from the miss alone.
    EXPECT_TRUE(log.Empty());

    EXPECT_EQ(provider.GetConfig(RewardButtonType::StageCompletion), nullptr);
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"Config for button of type StageCompletion wasn't added!"});

    // Removes the StageCompletion line, so the last comparison sees only the second miss. The
    // provider reference belongs to the first root and is not read after this.
    log.Clear();
    auto* empty = LoadRoot(Fixture("defaults"));
    ASSERT_TRUE(empty && empty->PopupData());
    // The provider is returned by reference and so needs no null check, even where no configs were
    // authored; only the config it looks up can be null.
    EXPECT_EQ(empty->PopupData()->RewardButtonDataProvider().GetConfig(RewardButtonType::FailWithContinue),
              nullptr);
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"Config for button of type FailWithContinue wasn't added!"});
}

}  // namespace
