#pragma once

#include <filesystem>
#include <string>

namespace Testing {

// The running test's own folder under the temporary directory: "<prefix>-<process id>-<test name>". The
// process id keeps runs of other checkouts on this machine out of it, and a parameterised case's slash
// is flattened, so removing the folder removes everything the case made.
std::filesystem::path ScratchFolder(const std::string& prefix);

}  // namespace Testing
