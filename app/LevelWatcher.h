#pragma once

#include <cstdio>
#include <set>
#include <vector>

namespace Engine {
class Scene;
}
namespace Quillon::Services::Collectables {
class ICollectableService;
}
namespace Quillon::Services::Levels {
class ILevelService;
class LevelBase;
}  // namespace Quillon::Services::Levels
namespace Gameplay::UserInterface::StartPopup {
class PopupStart;
}

namespace App {

// Hears the game's own level events (the scene must be started) (a level's completed and failed events) and
// tells how many levels have ended. A level counts as settled once the game is back at its start popup (the
// completion card or the fail popup has been answered and the next level is loaded), so the earnings it
// brought are in; for each settled level one line goes to `out`: "Level 3 completed, earnings 1250".
class LevelWatcher {
  public:
    LevelWatcher(Engine::Scene& scene, std::FILE* out);
    ~LevelWatcher();
    LevelWatcher(const LevelWatcher&) = delete;
    LevelWatcher& operator=(const LevelWatcher&) = delete;

    // Once per frame: follows the active level and settles ended levels.
    void Update();
    // Prints the levels that ended but have not settled (the run is stopping).
    void Flush();

    int Ended() const { return m_ended; }
    int Settled() const { return m_settled; }

  private:
    struct Pending {
        int level = 0;
        bool completed = false;
    };
    struct Subscription {
        Quillon::Services::Levels::LevelBase* level = nullptr;
        unsigned long long completed = 0;
        unsigned long long failed = 0;
    };

    void onEnded(bool completed);
    bool atStartPopup() const;
    int earnings() const;
    void print(const Pending& pending);

    std::FILE* m_out;
    Quillon::Services::Levels::ILevelService* m_levels = nullptr;
    Quillon::Services::Collectables::ICollectableService* m_collectables = nullptr;
    const Gameplay::UserInterface::StartPopup::PopupStart* m_popupStart;
    std::vector<Subscription> m_subscriptions;
    std::vector<Pending> m_pending;
    int m_ended = 0;
    int m_settled = 0;
};

}  // namespace App
