// module_path.h - the running program file's own path.
#pragma once

#include <string>

namespace launcher::win {

// The running program's own path, however long it is.
std::u16string currentModuleFile();

} // namespace launcher::win
