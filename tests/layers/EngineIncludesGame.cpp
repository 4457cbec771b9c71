// Compiled with the engine's include path, this file must fail on its second include: the engine sees its
// own headers and nothing of the framework, the game or the app. From the source root it compiles.
#include "engine/core/Event.h"
#include "game/levels/OccasionType.h"

int main() {
    return 0;
}
