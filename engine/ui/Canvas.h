#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class LayoutGroup;
class Scene;

// A screen-space overlay: the root of a tree of UI objects drawn over the 3D scene. A root canvas (one
// with no canvas above it) covers the screen: its rectangle is the screen's size divided by the scale
// factor, centred on the screen, scaled by the factor, so one canvas unit is `ScaleFactor()` pixels and
// world positions below it are screen pixels. Canvases draw by ascending sorting order, ties in scene
// order; a nested canvas draws with its root. The layout (canvas rectangle, then layout groups, parents
// before children) is refreshed every frame and before every raycast; a refresh re-arranges only the
// groups whose inputs changed (see LayoutGroup), and the lists of canvases and groups it walks are kept
// until the tree changes (GameObject::HierarchyVersion).
class Canvas final : public Component {
  public:
    int sortingOrder = 0;

    // The root canvas's canvas scaler decides when it has one; otherwise the authored factor.
    float ScaleFactor() const;
    void SetScaleFactor(float factor) { m_scaleFactor = factor; }
    bool IsRootCanvas() const;
    Canvas& RootCanvas();

    // Brings the canvas rectangle in line with the screen and arranges the layout groups beneath.
    void Refresh();
    // Refreshes every active root canvas of the scene.
    static void RefreshAll(const Scene& scene);

    void Fields(FieldVisitor& f) override;
    void OnValidate() override;
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

  private:
    void fitScreen();

    float m_scaleFactor = 1.0f;
    std::vector<LayoutGroup*> m_groups;
    std::uint64_t m_groupsVersion = 0;
};

}  // namespace Engine
