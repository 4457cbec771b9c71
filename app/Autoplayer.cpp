/*
 * Works as a two-state timer: one call draws a due time, a later call taps and disarms it, and a
 * call that finds no tappable button drops the wait.
 */
#include "app/Autoplayer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace App {

void Autoplayer::Update(double now, Engine::EventSystem& events) {
    auto buttons = events.TappableButtons();
    if (buttons.empty()) {
        m_tapAt = -1.0;
        return;
    }
    if (m_tapAt < 0.0) {
        m_tapAt = now + std::uniform_real_distribution<double>(0.4, 1.2)(m_random);
        return;
    }
    // The tiny slack absorbs rounding in the summed clock.
    if (now + 1e-9 < m_tapAt) return;
    m_tapAt = -1.0;
    std::uniform_int_distribution<std::size_t> pick(0, buttons.size() - 1);
    events.TapObject(buttons[pick(m_random)]->gameObject());
}

}  // namespace App
