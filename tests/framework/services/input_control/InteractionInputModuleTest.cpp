/*
 * Checks picking, dragging and dropping with colliders and a camera, from a mouse or touch frame
 * to the calls that reach the scene's objects. The fixture lays out the scene, Build adds a
 * service with the interaction module, and At turns a world point into the pixel to press. Piece
 * and Receiver write their calls into one shared list, which Heard takes and empties, so the order
 * of calls is checked along with their content. Two tests also build a module of their own and
 * call OnInputDown on it directly, with no service or frame in between.
 */
#include "framework/services/input_control/InteractionInputModule.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <glm/common.hpp>

#include <memory>
#include <string>
#include <vector>

#include "InputTest.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "framework/services/input_control/IDraggable.h"
#include "framework/services/input_control/IDraggableReceiver.h"
#include "framework/services/input_control/IInteractable.h"
#include "framework/services/input_control/InputService.h"
#include "framework/services/static_data/InputDataConfig.h"
#include "support/FakeFields.h"

namespace {

using namespace Quillon::Services;
using Strings = std::vector<std::string>;

// Layer numbers are bit positions in the masks below: 1 << 8 is 256 and 1 << 9 is 512.
constexpr int InteractableLayer = 8;
constexpr int OverlayLayer = 9;

// What the scene's interactive objects heard, in order.
Strings& calls() {
    // The list outlives a single test, so the fixture's constructor clears it; otherwise calls
    // left unread by one test would show up in the next.
    static Strings heard;
    return heard;
}

// One component carries both interfaces, so a single press can lead to an interaction and then a
// grab on the same object.
struct Piece : Engine::Component, InputControl::IInteractable, InputControl::IDraggable {
    void Interact() override { calls().push_back(gameObject().Name() + " interact"); }
    void Grab() override { calls().push_back(gameObject().Name() + " grab"); }
    void Drag(glm::vec3 p) override {
        // Rounding to tenths absorbs the float error of the ray hit: 0.98 and 1.03 both print as
        // 1.0.
        const glm::vec3 r = glm::round(p * 10.0f) / 10.0f + glm::vec3(0.0f);  // no "-0.0"
        calls().push_back(fmt::format("{} drag {:.1f},{:.1f},{:.1f}", gameObject().Name(), r.x, r.y, r.z));
    }
    void Release(bool isTarget) override {
        calls().push_back(gameObject().Name() + (isTarget ? " release true" : " release false"));
    }
};

struct Receiver : Engine::Component, InputControl::IDraggableReceiver {
    void Receive(InputControl::IDraggable* draggable) override {
        // Casts across from the interface to the concrete Piece to reach its name; null or another
        // kind of draggable is written as "?".
        auto* piece = dynamic_cast<Piece*>(draggable);
        calls().push_back(gameObject().Name() + " receives " + (piece ? piece->gameObject().Name() : "?"));
    }
};

// A venue seen from above at 45 degrees: a ground slab, a cake on the interactable layer, a table that
// receives, a cup that can be dragged but lies on the ground's layer, and a glass pane on the overlay
// layer hanging over the ground.
class Picking : public Testing::InputTest {
  protected:
    Picking() {
        calls().clear();
        Engine::Screen::Set(720, 1280, 100.0f);
        auto& cameraObject = scene->CreateRoot("Main Camera");
        // Pitched down 45 degrees from (0, 10, -10), the middle of the view passes through the
        // origin, where the cake stands.
        cameraObject.transform().SetLocalPosition({0, 10, -10});
        cameraObject.transform().SetLocalEulerAngles({45, 0, 0});
        camera = &cameraObject.AddComponent<Engine::Camera>();

        // The slab is 0.2 thick and centred at -0.1, which puts its top at y = 0; points dragged
        // over the ground therefore print a height of 0.0. The boxes are centred at 0.5 with
        // height 1, so their tops lie at y = 1.
        box("Ground", {0, -0.1f, 0}, {40, 0.2f, 40}, 0);
        cake = &box("Cake", {0, 0.5f, 0}, {1, 1, 1}, InteractableLayer);
        cake->AddComponent<Piece>();
        table = &box("Table", {4, 0.5f, 0}, {2, 1, 2}, 0);
        table->AddComponent<Receiver>();
        cup = &box("Cup", {-4, 0.5f, 0}, {1, 1, 1}, 0);
        cup->AddComponent<Piece>();
        auto& pane = scene->CreateRoot("Pane");
        pane.transform().SetLocalPosition({0, 2, 6});
        pane.SetLayer(OverlayLayer);
        pane.AddComponent<Engine::SphereCollider>().radius = 1.5f;
    }
    ~Picking() override {
        // The tick processor holds a plain pointer, so the service is taken off before it is
        // destroyed. A test that never calls Build has no service, hence the check.
        if (service) ticks->Remove(service.get());
    }

    Engine::GameObject& box(const std::string& name, glm::vec3 position, glm::vec3 size, int layer) {
        auto& object = scene->CreateRoot(name);
        object.transform().SetLocalPosition(position);
        object.SetLayer(layer);
        object.AddComponent<Engine::BoxCollider>().size = size;
        return object;
    }

    void Build(bool checkInteraction, bool checkDragging) {
        Testing::FakeFields fields;
        fields.values["CheckInteraction"] = checkInteraction;
        fields.values["CheckDragging"] = checkDragging;
        fields.values["InteractionInputData.CheckingDistance"] = 100.0f;
        fields.values["InteractionInputData.Interactable.LayerMask"] = 1LL << InteractableLayer;
        fields.values["InteractionInputData.Overlay.LayerMask"] = 1LL << OverlayLayer;
        config.Fields(fields);
        service = std::make_unique<InputControl::InputService>(glm::vec2(1), 100.0f, listener);
        // The module joins the service before the scene starts and before the service is
        // activated, so it is in place for the first press.
        service->AddModule(std::make_unique<InputControl::InteractionInputModule>(camera, config));
        ticks->Add(service.get());
        scene->Start();
        service->SetActive(true);
    }

    // Where a world point is drawn, in screen pixels.
    glm::vec2 At(glm::vec3 world) const {
        // The third component is left out; a pointer position needs just x and y.
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    void Touch(glm::vec2 position, Engine::TouchPhase phase) {
        // The id is the same in each call, so successive calls describe one finger going through
        // its phases.
        Engine::Input::SetTouches({{7, position, {}, phase}});
        Step();
    }
    // Hides the base fixture's Heard, which returns recorded input events; this one takes the
    // calls made on the scene's objects.
    Strings Heard() { return std::exchange(calls(), {}); }

    Engine::Camera* camera = nullptr;
    Engine::GameObject* cake = nullptr;
    Engine::GameObject* table = nullptr;
    Engine::GameObject* cup = nullptr;
    StaticData::InputDataConfig config;
    std::unique_ptr<InputControl::InputService> service;
};

TEST_F(Picking, TheMousePicksAnObjectDragsItOverTheGroundAndDropsItOnAReceiver) {
    Build(true, true);
    Press(At({0, 1, 0}));  // the cake's top
    // The press's own frame already gives the first drag, at the point that was hit on the cake's
    // top, not on the ground behind it.
    EXPECT_EQ(Heard(), (Strings{"Cake interact", "Cake grab", "Cake drag 0.0,1.0,0.0"}));

    // Each frame the held object goes where the pointer's ray meets the ground.
    MoveTo(At({1, 0, -2}));
    Step();
    EXPECT_EQ(Heard(), (Strings{"Cake drag 1.0,0.0,-2.0"}));
    // Off everything (the sky): the last point again.
    MoveTo({360, 1270});
    Step();
    EXPECT_EQ(Heard(), (Strings{"Cake drag 1.0,0.0,-2.0"}));
    // The overlay pane does not stop the drag ray: the ground below it counts.
    MoveTo(At({0, 2, 6}));
    Step();
    const Strings overPane = Heard();
    // The ray from (0, 10, -10) through the pane's centre (0, 2, 6) falls 8 for every 16 forward,
    // so it meets y = 0 at z = 10, still on the slab, which reaches z = 20. The checks ask just
    // for a new point at ground height.
    ASSERT_EQ(overPane.size(), 1u);
    EXPECT_NE(overPane[0], "Cake drag 1.0,0.0,-2.0");
    EXPECT_NE(overPane[0].find(",0.0,"), std::string::npos) << overPane[0];

    MoveTo(At({4, 1, 0}));
    Release();
    // The pointer moved and the button went up in the same frame, yet no drag to the new point is
    // heard. The receiver gets the cake, and the cake itself hears no Release call.
    EXPECT_EQ(Heard(), (Strings{"Table receives Cake"}));
    Step();
    EXPECT_TRUE(Heard().empty());  // nothing is held any more
}

TEST_F(Picking, AReleaseOverNoReceiverLetsGoOnce) {
    Build(true, true);
    Press(At({0, 1, 0}));
    // Drops the calls made by the press, which the first test already covers.
    Heard();
    MoveTo(At({-1, 0, -3}));
    Step();
    Release();
    // Nothing under the pointer can receive, so the held piece is told itself, with false; the
    // frames after it must not repeat that.
    EXPECT_EQ(Heard(), (Strings{"Cake drag -1.0,0.0,-3.0", "Cake release false"}));
    Step(3);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(Picking, ATouchPicksDragsAndDropsTheSameWay) {
    Build(true, true);
    Touch(At({0, 1, 0}), Engine::TouchPhase::Began);
    EXPECT_EQ(Heard(), (Strings{"Cake interact", "Cake grab", "Cake drag 0.0,1.0,0.0"}));
    Touch(At({2, 0, -1}), Engine::TouchPhase::Moved);
    EXPECT_EQ(Heard(), (Strings{"Cake drag 2.0,0.0,-1.0"}));
    // The drop is decided at the position of the ended touch, though no Moved frame came there
    // first.
    Touch(At({4, 1, 0}), Engine::TouchPhase::Ended);
    EXPECT_EQ(Heard(), (Strings{"Table receives Cake"}));
}

TEST_F(Picking, TheConfigurationSaysWhatAPressDoes) {
    struct Case {
        bool checkInteraction, checkDragging;
        Strings heard;
    };
    // Interaction is tried whenever the module exists; grabbing only with dragging.
    for (const Case& c :
         {Case{true, false, {"Cake interact"}}, Case{false, true, {"Cake interact", "Cake grab"}}}) {
        SCOPED_TRACE(std::to_string(c.checkInteraction) + std::to_string(c.checkDragging));
        // The lambda fills a configuration for this case before the module is constructed. No
        // checking distance is given, and the default reaches the cake.
        InputControl::InteractionInputModule module(camera, [&] {
            Testing::FakeFields fields;
            fields.values["CheckInteraction"] = c.checkInteraction;
            fields.values["CheckDragging"] = c.checkDragging;
            fields.values["InteractionInputData.Interactable.LayerMask"] = 1LL << InteractableLayer;
            StaticData::InputDataConfig made;
            made.Fields(fields);
            return made;
        }());
        scene->Start();
        module.OnInputDown(At({0, 1, 0}));
        EXPECT_EQ(Heard(), c.heard);
    }
}

TEST_F(Picking, APressOffTheInteractableLayersDoesNothing) {
    Build(true, true);
    Press(At({-4, 1, 0}));  // the cup can be dragged, but lies on the ground's layer
    Press(At({4, 1, 0}));
    Press(At({0, 0, -5}));
    Step();
    EXPECT_TRUE(Heard().empty());

    // Beyond the checking distance the cake is out of reach too.
    Testing::FakeFields fields;
    // The camera is about 13.5 units from the cake's top (9 down and 10 forward), so a ray of
    // length 5 ends well short of it.
    fields.values["CheckingDistance"] = 5.0f;
    fields.values["Interactable.LayerMask"] = 1LL << InteractableLayer;
    fields.values["CheckDragging"] = true;
    StaticData::InputDataConfig nearSighted;
    Testing::FakeFields outer;
    // CheckDragging is a top-level key, while the other two belong under InteractionInputData and
    // get that prefix here.
    for (const auto& [key, value] : fields.values)
        outer.values[key == "CheckDragging" ? key : "InteractionInputData." + key] = value;
    nearSighted.Fields(outer);
    InputControl::InteractionInputModule module(camera, nearSighted);
    module.OnInputDown(At({0, 1, 0}));
    EXPECT_TRUE(Heard().empty());
}

TEST_F(Picking, SwitchingTheServiceOffLetsGoOfAHeldObject) {
    Build(true, true);
    Press(At({0, 1, 0}));
    MoveTo(At({-2, 0, -2}));
    Heard();
    // The module is let go through the service's own release, with no frame run. The mouse button
    // stays down, so the two steps after it also show that a held button does not pick the cake up
    // again.
    service->SetActive(false);
    EXPECT_EQ(Heard(), (Strings{"Cake release false"}));
    Step(2);
    EXPECT_TRUE(Heard().empty());
}

}  // namespace
