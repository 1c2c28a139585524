// process.h - starting a command line as a new process.
#pragma once

#include <cstdint>
#include <string>

namespace launcher::win {

// The program a command line names: its first word, quoted or not.
std::u16string programOfCommandLine(const std::u16string& commandLine);

// True when a program is named without any folder ("rundll32").
bool isBareProgramName(const std::u16string& program);

// Starts the command line with the given show state and returns the new
// process's id. A program named without a folder is looked for in the system
// folders only, never beside the launcher or in the current directory; the
// new process still sees the command line exactly as given.
std::uint32_t startProcess(const std::u16string& commandLine, int showState);

} // namespace launcher::win
