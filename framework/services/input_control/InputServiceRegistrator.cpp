#include "framework/services/input_control/InputServiceRegistrator.h"

#include "engine/core/Log.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/input_control/IInputComponentProvider.h"
#include "framework/services/input_control/InputService.h"
#include "framework/services/input_control/ScreenData.h"
#include "framework/services/resettables/IResettableService.h"
#include "framework/services/static_data/IGameStaticDataService.h"
#include "framework/services/static_data/InputDataConfig.h"
#include "framework/services/tickable/ITickProcessorService.h"

namespace Quillon::Services::InputControl {

InputServiceRegistrator::~InputServiceRegistrator() = default;

std::unique_ptr<InputService> InputServiceRegistrator::RegisterService(
    IInputComponentProvider* inputComponentProvider, Engine::Camera* camera) {
    auto* staticData = m_ServiceLocator.GetSingle<StaticData::IGameStaticDataService>();
    m_InputData = staticData ? staticData->Input() : nullptr;
    if (!m_InputData) {
        if (staticData) Engine::Log::Error("The root configuration asset has no input configuration");
        return nullptr;
    }

    const std::unique_ptr<ScreenData> screenData = createScreenData();
    const float finalDPI = screenData->FinalDPI();
    auto inputService = std::make_unique<InputService>(
        m_InputData->DragSensitivity(), finalDPI,
        inputComponentProvider ? inputComponentProvider->InputListener() : nullptr);

    tryAddMultiTouch(*inputService, finalDPI);
    tryAddJoystick(*inputService, finalDPI);
    tryAddInteractionInput(*inputService, camera);

    if (auto* resettables = m_ServiceLocator.GetSingle<Resettables::IResettableService>())
        resettables->Add(inputService.get());
    if (auto* ticks = m_ServiceLocator.GetSingle<Tickable::ITickProcessorService>())
        ticks->Add(inputService.get());
    return inputService;
}

std::unique_ptr<ScreenData> InputServiceRegistrator::createScreenData() {
    auto screenData = std::make_unique<ScreenData>();
    screenData->CalculateData(false);
    return screenData;
}

void InputServiceRegistrator::tryAddMultiTouch(InputService& inputService, float finalDPI) {
    if (m_InputData->CalculateMultiTouch())
        inputService.AddModule(std::make_unique<MultiTouchModule>(finalDPI));
}

// The on-screen joystick joins the module once the user-interface service offers the canvas it sits on.
void InputServiceRegistrator::tryAddJoystick(InputService& inputService, float finalDPI) {
    if (!m_InputData->IsUseJoystick()) return;
    inputService.AddModule(std::make_unique<JoystickModule>(*m_InputData, finalDPI));
}

void InputServiceRegistrator::tryAddInteractionInput(InputService& inputService, Engine::Camera* camera) {
    if (m_InputData->NeedInteraction())
        inputService.AddModule(std::make_unique<InteractionInputModule>(camera, *m_InputData));
}

}  // namespace Quillon::Services::InputControl
