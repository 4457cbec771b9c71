/*
 * Turns the input configuration into a ready InputService in one pass through RegisterService. The
 * configuration is looked up first and kept in m_InputData, which the tryAdd helpers read without
 * checking, so they run only after RegisterService has found it non-null. One screen measurement
 * supplies the DPI to the service, the multi-touch module and the joystick module. Modules are
 * attached before the service is handed to the resettable and tick services, so both receive it
 * fully assembled.
 */
#include "framework/services/input_control/InputServiceRegistrator.h"

#include "engine/core/Log.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/input_control/IInputComponentProvider.h"
#include "framework/services/input_control/InputService.h"
#include "framework/services/input_control/JoystickComponentProvider.h"
#include "framework/services/input_control/ScreenData.h"
#include "framework/services/resettables/IResettableService.h"
#include "framework/services/static_data/IGameStaticDataService.h"
#include "framework/services/static_data/InputDataConfig.h"
#include "framework/services/tickable/ITickProcessorService.h"
#include "framework/services/user_interface/IUserInterfaceService.h"

namespace Quillon::Services::InputControl {

// Both arguments may be null. Without a provider the service gets a null listener and the joystick
// gets no visuals; without a camera the interaction module is still added, but its rays are never
// cast.
std::unique_ptr<InputService> InputServiceRegistrator::RegisterService(
    IInputComponentProvider* inputComponentProvider, Engine::Camera* camera) {
    auto* staticData = m_ServiceLocator.GetSingle<StaticData::IGameStaticDataService>();
    m_InputData = staticData ? staticData->Input() : nullptr;
    if (!m_InputData) {
        // This message covers only a static data service that has no input section. When the
        // service itself is absent, the method returns null without logging here.
        if (staticData) Engine::Log::Error("The root configuration asset has no input configuration");
        return nullptr;
    }

    // The measurement lives only until this method returns. That is enough because the modules
    // take the DPI by value and JoystickUI stores its own copy of the ScreenData.
    const std::unique_ptr<ScreenData> screenData = createScreenData();
    const float finalDPI = screenData->FinalDPI();
    auto inputService = std::make_unique<InputService>(
        m_InputData->DragSensitivity(), finalDPI,
        inputComponentProvider ? inputComponentProvider->InputListener() : nullptr);

    tryAddMultiTouch(*inputService, finalDPI);
    tryAddJoystick(*inputService, inputComponentProvider, *screenData);
    tryAddInteractionInput(*inputService, camera);

    // Each of these services is optional: a missing one is skipped and the input service is still
    // returned. Both get a raw pointer while ownership goes to the caller, so the caller's
    // unique_ptr decides how long that pointer stays valid.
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

void InputServiceRegistrator::tryAddJoystick(InputService& inputService,
                                             IInputComponentProvider* inputComponentProvider,
                                             const ScreenData& screenData) {
    if (!m_InputData->IsUseJoystick()) return;
    auto joystickModule = std::make_unique<JoystickModule>(*m_InputData, screenData.FinalDPI());
    // The visuals are attached while the local pointer still owns the module; after the move below
    // it is null.
    tryAddUiJoystic(*joystickModule, inputComponentProvider, screenData);
    inputService.AddModule(std::move(joystickModule));
}

// The on-screen joystick needs the scene's joystick objects and the overlay's canvas; without either it
// is left out and the module works without it.
void InputServiceRegistrator::tryAddUiJoystic(JoystickModule& joystickModule,
                                              IInputComponentProvider* inputComponentProvider,
                                              const ScreenData& screenData) {
    // Tested before any lookup, so a joystick without visuals does not need the user interface
    // service.
    if (!m_InputData->Joystick().IsShowVisuals) return;
    auto* userInterface = m_ServiceLocator.GetSingle<UserInterface::IUserInterfaceService>();
    auto* canvasProvider = userInterface ? userInterface->CanvasProvider() : nullptr;
    auto* componentProvider =
        inputComponentProvider ? inputComponentProvider->JoystickComponentProvider() : nullptr;
    if (!canvasProvider || !componentProvider) return;
    // JoystickUI keeps references to the two providers, so both must outlive the joystick module.
    // The screen data and the joystick settings are copied.
    joystickModule.AddJoystickUi(std::make_unique<JoystickUI>(*componentProvider, *canvasProvider, screenData,
                                                              m_InputData->Joystick()));
}

void InputServiceRegistrator::tryAddInteractionInput(InputService& inputService, Engine::Camera* camera) {
    if (m_InputData->NeedInteraction())
        inputService.AddModule(std::make_unique<InteractionInputModule>(camera, *m_InputData));
}

}  // namespace Quillon::Services::InputControl
