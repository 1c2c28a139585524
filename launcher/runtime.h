// runtime.h - the operations that Form1's handlers may call: the form run
// time's own, and the three Windows services behind the launch actions and the
// compatibility lookup. An operation that fails raises the run time's error,
// which no handler catches: on Windows that is the run time's error box and
// the end of the program at the point of failure; elsewhere RuntimeError.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "launcher/controls.h"

namespace launcher {

class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using WindowHandle = std::uintptr_t;

// A text in the system's ANSI code page, for the ANSI forms of Windows
// functions. (A byte vector rather than std::string: the Windows build then
// carries no more of the C++ library than it uses.)
class AnsiText {
public:
    AnsiText() : bytes_(1, '\0') {}
    AnsiText(const char* bytes, std::size_t length) : bytes_(bytes, bytes + length) { bytes_.push_back('\0'); }

    const char* c_str() const { return bytes_.data(); }
    std::size_t size() const { return bytes_.size() - 1; }

private:
    std::vector<char> bytes_; // always ends in a NUL
};

class Runtime {
public:
    virtual ~Runtime() = default;

    // Form1 and its controls.
    virtual void setVisible(Control c, bool visible) = 0;
    virtual WindowHandle windowHandle() = 0;
    virtual void hideForm() = 0;
    virtual void unloadForm() = 0;

    // The program.
    virtual bool previousInstance() = 0;
    virtual std::u16string appPath() = 0;    // folder of the executable file
    virtual std::u16string appExeName() = 0; // its file name without extension
    virtual void messageBox(const std::u16string& prompt, int style, const std::u16string& title) = 0;
    [[noreturn]] virtual void endProgram() = 0;
    virtual std::uint32_t startProcess(const std::u16string& commandLine, int showState) = 0;

    // Texts for the ANSI forms of Windows functions, in the system code page.
    virtual AnsiText toAnsi(const std::u16string& text) = 0;
};

// ShellExecuteA, with null for every pointer argument left out.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void shellExecuteA(WindowHandle owner, const char* operation, const char* file,
                               const char* parameters, const char* directory, int showCommand) = 0;
};

// RegCreateKeyA, RegQueryValueExA and RegCloseKey; results as Windows gives them.
class Registry {
public:
    using Key = std::uintptr_t;
    static constexpr Key kCurrentUser = 0x80000001u;

    virtual ~Registry() = default;
    virtual long createKeyA(Key root, const char* subKey, Key& opened) = 0;
    virtual long queryValueExA(Key key, const char* valueName, std::uint32_t* type, void* data,
                               std::uint32_t* size) = 0;
    virtual long closeKey(Key key) = 0;
};

} // namespace launcher
