#pragma once

#include "app/Options.h"

namespace App {

// Runs the game as the options ask and returns the process's exit status.
int Run(const Options& options);

}  // namespace App
