/*
 * Checks PopupService on a small scene: opening, closing and peeking by popup class, the list of
 * opened popups, and the fades. The fixture builds two popups, starts the scene and hands both to
 * a service; the cases then call the service and read the outcome from the objects' active flags,
 * from the hides the probe views record, or from the captured log. Lookups go by exact class, so a
 * class that was not handed over, or a mere base class, yields null and a log line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/services/user_interface/PopupService.h"
#include "support/PopupFixture.h"
#include "support/ProbePopup.h"

namespace {

using PopupTesting::MissingPopup;
using PopupTesting::OtherPopup;
using PopupTesting::ProbePopup;
using PopupTesting::ProbeView;
using Quillon::Popups::PopupBase;
using Quillon::Services::UserInterface::PopupService;

// Two popups in the scene; MissingPopup is not among them.
class Popups : public Testing::PopupFixture {
  protected:
    Popups()
        : probeObject(popupObject<ProbePopup, ProbeView>("Probe")),
          otherObject(popupObject<OtherPopup, ProbeView>("Other")) {
        // Both popups exist by now, because the initialiser list built them, so the scene starts
        // with them in it and the service gets pointers to live components.
        scene->Start();
        service = std::make_unique<PopupService>(locator, std::vector<PopupBase*>{&probe(), &other()});
    }

    ProbePopup& probe() const { return *probeObject.GetComponent<ProbePopup>(); }
    OtherPopup& other() const { return *otherObject.GetComponent<OtherPopup>(); }

    Engine::GameObject& probeObject;
    Engine::GameObject& otherObject;
    std::unique_ptr<PopupService> service;
};

TEST_F(Popups, OpenWithActionPreparesThePopupOnceBeforeItOpens) {
    std::vector<std::string> steps;
    // The action samples the active flag while it runs, which tells whether it came before or
    // after the popup was shown. A second run would add another entry and fail the comparison
    // below.
    service->OpenWithAction<ProbePopup>([&](ProbePopup& popup) {
        steps.push_back(popup.gameObject().ActiveSelf() ? "action on a shown popup"
                                                        : "action before opening");
    });
    steps.push_back(probeObject.ActiveSelf() ? "opened" : "not opened");
    EXPECT_EQ(steps, (std::vector<std::string>{"action before opening", "opened"}));
    EXPECT_EQ(service->OpenedPopups(), std::vector<PopupBase*>{&probe()});
    EXPECT_TRUE(log.Empty());
}

TEST_F(Popups, AClassTheSceneLacksIsReportedAndNothingRuns) {
    const std::string missing = "Entity of type PopupTesting.MissingPopup doesn't exist!";
    bool ran = false;
    service->OpenWithAction<MissingPopup>([&](MissingPopup&) { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(service->Peek<MissingPopup>(), nullptr);
    service->Open<MissingPopup>();
    service->Close<MissingPopup>(true);
    // Four lines for four calls: OpenWithAction, Peek, Open and Close report the miss once apiece.
    EXPECT_EQ(log.Lines(), std::vector<std::string>(4, missing));
    EXPECT_TRUE(service->OpenedPopups().empty());

    // A popup's base class is not its class either.
    log.Clear();
    EXPECT_EQ(service->Peek<PopupBase>(), nullptr);
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"Entity of type Quillon.Popups.PopupBase doesn't exist!"});
    EXPECT_EQ(service->Peek<ProbePopup>(), &probe());
}

TEST_F(Popups, TheOpenedListKeepsEachPopupOnceInTheOrderOfFirstOpening) {
    service->Open<OtherPopup>();
    service->Open<ProbePopup>();
    service->Open<OtherPopup>();
    // The third Open repeats OtherPopup, which neither adds an entry nor moves it behind the
    // probe.
    EXPECT_EQ(service->OpenedPopups(), (std::vector<PopupBase*>{&other(), &probe()}));

    // Closing one leaves it listed; closing all closes each shown popup once.
    service->Close<ProbePopup>(true);
    EXPECT_EQ(service->OpenedPopups().size(), 2u);
    // The probe is hidden already, so its single recorded hide below comes from Close and not from
    // this call.
    service->CloseOpened(true);
    EXPECT_EQ(other().View().hides, std::vector<bool>{true});
    EXPECT_EQ(probe().View().hides, std::vector<bool>{true});

    // Every popup ever opened stays listed: a later CloseOpened closes it again once it is shown again.
    service->CloseOpened(true);
    service->Open<ProbePopup>();
    service->CloseOpened(true);
    // The other popup stayed hidden through both later CloseOpened calls and keeps one entry; the
    // probe was shown in between and gains a second.
    EXPECT_EQ(other().View().hides, std::vector<bool>{true});
    EXPECT_EQ(probe().View().hides, (std::vector<bool>{true, true}));
}

TEST_F(Popups, EveryPopupIsReadyFromTheServicesConstruction) {
    // Initialised by the service: the views fade with the configuration's times.
    service->Open<ProbePopup>();
    // One frame beyond the half second lets the fade in take its last step, after which the group
    // accepts input.
    RunSeconds(0.5 + 1.0 / 60);
    EXPECT_TRUE(groupOf(probeObject).interactable);
    service->Close<ProbePopup>(false);
    RunSeconds(0.3 + 1.0 / 60);
    // The recorded value is the false that was passed to Close.
    EXPECT_EQ(probe().View().hides, std::vector<bool>{false});
}

}  // namespace
