// process.h - starting a command line as a new process.
#pragma once

#include <cstdint>
#include <string>

namespace launcher::win {

// Starts the command line with the given show state and returns the new
// process's id. A program named without a folder is looked for in the system
// folders only, never beside the launcher or in the current directory; the
// new process still sees the command line exactly as given.
std::uint32_t startProcess(const std::u16string& commandLine, int showState);

} // namespace launcher::win
