/*
 * Sorts targets into a square grid of screen cells so that a point lookup tests only those sharing
 * its cell. Build measures the rectangles, sorts indices topmost first and drops them into cells
 * in that order, so TopmostAt can stop at the first hit. The cells hold indices into the caller's
 * list, which must stay alive and unchanged until the next Build.
 */
#include "engine/ui/TargetGrid.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void TargetGrid::Build(const std::vector<RaycastTarget>& targets) {
    m_targets = &targets;
    // About two targets to a cell when they are spread out.
    m_side = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(targets.size()) / 2.0)), 4, 128);
    m_cells.assign(static_cast<std::size_t>(m_side) * static_cast<std::size_t>(m_side), {});
    std::vector<Rect> rects;
    rects.reserve(targets.size());
    bool any = false;
    m_lo = m_hi = glm::vec2(0.0f);
    for (const RaycastTarget& target : targets) {
        const Rect r = target.rect->ScreenRect();
        const bool finite =
            std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
        // The placeholder keeps rects in step with targets. Its negative size makes the fill loop
        // below skip it, and it does not stretch the bounds.
        rects.push_back(finite ? r : Rect{0.0f, 0.0f, -1.0f, -1.0f});
        if (!finite) continue;
        m_lo = any ? glm::min(m_lo, glm::vec2(r.x, r.y)) : glm::vec2(r.x, r.y);
        m_hi = any ? glm::max(m_hi, glm::vec2(r.x + r.width, r.y + r.height))
                   : glm::vec2(r.x + r.width, r.y + r.height);
        any = true;
    }
    std::vector<std::size_t> order(targets.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&targets](std::size_t a, std::size_t b) {
        if (targets[a].sortingOrder != targets[b].sortingOrder)
            return targets[a].sortingOrder > targets[b].sortingOrder;
        // Equal orders put the later index first, since it is drawn over the earlier one.
        return a > b;
    });
    for (std::size_t i : order) {
        const Rect& r = rects[i];
        if (r.width < 0.0f || r.height < 0.0f) continue;
        const int x0 = cell(r.x, 0), x1 = cell(r.x + r.width, 0);
        const int y0 = cell(r.y, 1), y1 = cell(r.y + r.height, 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) m_cells[index(x, y)].push_back(i);
    }
}

const RaycastTarget* TargetGrid::TopmostAt(glm::vec2 point) const {
    if (!m_targets || !std::isfinite(point.x) || !std::isfinite(point.y)) return nullptr;
    for (std::size_t i : m_cells[index(cell(point.x, 0), cell(point.y, 1))])
        if ((*m_targets)[i].rect->ContainsScreenPoint(point)) return &(*m_targets)[i];
    return nullptr;
}

std::size_t TargetGrid::index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_side) + static_cast<std::size_t>(x);
}

// Build and lookup share this mapping, so a point and a rectangle around it meet in a common cell.
// With bounds 0 to 800 and 10 cells, 250 falls in cell 3 and 800 is held to cell 9.
int TargetGrid::cell(float value, int axis) const {
    const float span = m_hi[axis] - m_lo[axis];
    if (!(span > 0.0f)) return 0;
    const float at = (value - m_lo[axis]) / span * static_cast<float>(m_side);
    if (!(at > 0.0f)) return 0;  // below, or not a number (an infinite span)
    // Compared as a float before the cast, because converting a float too big for int is
    // undefined.
    return at >= static_cast<float>(m_side - 1) ? m_side - 1 : static_cast<int>(at);
}

}  // namespace Engine
