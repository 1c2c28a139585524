// services.h - the shell and the registry as Windows gives them.
#pragma once

#include "launcher/runtime.h"

namespace launcher::win {

class WindowsShell : public Shell {
public:
    void shellExecuteA(WindowHandle owner, const char* operation, const char* file, const char* parameters,
                       const char* directory, int showCommand) override;
};

class WindowsRegistry : public Registry {
public:
    long createKeyA(Key root, const char* subKey, Key& opened) override;
    long queryValueExA(Key key, const char* valueName, std::uint32_t* type, void* data,
                       std::uint32_t* size) override;
    long closeKey(Key key) override;
};

} // namespace launcher::win
