// fakes.h - recording stand-ins for everything around Form1 and Form: each call
// is logged, in order, as one line of text, so a test compares a whole run with
// a list written out in full.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "launcher/form.h"
#include "launcher/runtime.h"

namespace fakes {

using launcher::Control;
using launcher::Target;
using Log = std::vector<std::string>;

// Thrown by endProgram so that the test regains control where the real program
// would have stopped; derives from nothing, so no handler could swallow it.
struct ProgramEnded {};

// UTF-8, for readable logs and expectations.
inline std::string utf8(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

inline std::string targetName(Target t) { return t ? launcher::controlName(*t) : "Form1"; }

// Runtime, Shell and Registry in one object, as the handlers see them. When
// `form` is set, visibility, hiding and unloading go on to that form model too.
class FakeRuntime : public launcher::Runtime, public launcher::Shell, public launcher::Registry {
public:
    Log log;

    bool previous = false;
    std::u16string folder = u"C:\\Sets\\Tamberlode";
    std::u16string exeName = u"setup";
    launcher::WindowHandle handle = 7;
    long createResult = 0;
    Key openedKey = 0x2a;
    long queryResult = 0;
    long closeResult = 0;
    launcher::Form* form = nullptr;

    void setVisible(Control c, bool visible) override {
        log.push_back(std::string(visible ? "show " : "hide ") + launcher::controlName(c));
        if (form) form->setVisible(c, visible);
    }
    launcher::WindowHandle windowHandle() override {
        log.push_back("windowHandle");
        return handle;
    }
    void hideForm() override {
        log.push_back("hideForm");
        if (form) form->hide();
    }
    void unloadForm() override {
        log.push_back("unloadForm");
        if (form) form->unload();
    }
    bool previousInstance() override {
        log.push_back("previousInstance");
        return previous;
    }
    std::u16string appPath() override {
        log.push_back("appPath");
        return folder;
    }
    std::u16string appExeName() override {
        log.push_back("appExeName");
        return exeName;
    }
    void messageBox(const std::u16string& prompt, int style, const std::u16string& title) override {
        log.push_back("messageBox '" + utf8(prompt) + "' " + std::to_string(style) + " '" + utf8(title) + "'");
    }
    [[noreturn]] void endProgram() override {
        log.push_back("endProgram");
        throw ProgramEnded{};
    }
    std::uint32_t startProcess(const std::u16string& commandLine, int showState) override {
        log.push_back("startProcess '" + utf8(commandLine) + "' " + std::to_string(showState));
        return 4242;
    }
    // A Western code page: Latin-1 maps byte for byte, anything else becomes '?'.
    // Not logged: it is a conversion, and what it made shows in the call it feeds.
    launcher::AnsiText toAnsi(const std::u16string& text) override {
        std::string out;
        for (char16_t c : text) out += c < 0x100 ? static_cast<char>(c) : '?';
        return launcher::AnsiText(out.data(), out.size());
    }

    void shellExecuteA(launcher::WindowHandle owner, const char* operation, const char* file,
                       const char* parameters, const char* directory, int showCommand) override {
        log.push_back("shellExecuteA owner=" + std::to_string(owner) + " op=" + text(operation) +
                      " file=" + text(file) + " params=" + text(parameters) + " dir=" + text(directory) +
                      " show=" + std::to_string(showCommand));
    }

    long createKeyA(Key root, const char* subKey, Key& opened) override {
        log.push_back("createKeyA root=" + hex(root) + " subkey=" + text(subKey));
        if (createResult == 0) opened = openedKey;
        return createResult;
    }
    long queryValueExA(Key key, const char* valueName, std::uint32_t* type, void* data,
                       std::uint32_t* size) override {
        std::string entry = "queryValueExA key=" + hex(key) + " name=" + text(valueName);
        entry += " type=" + (type ? std::to_string(*type) : "null");
        std::uint32_t value = 0;
        if (data && size && *size >= sizeof value) std::memcpy(&value, data, sizeof value);
        entry += " data=" + (data ? std::to_string(value) : "null");
        entry += " size=" + (size ? std::to_string(*size) : "null");
        log.push_back(entry);
        // Hand back something different from what was passed, as a real lookup would.
        if (type) *type = 1;
        if (size) *size = 0;
        return queryResult;
    }
    long closeKey(Key key) override {
        log.push_back("closeKey key=" + hex(key));
        return closeResult;
    }

private:
    static std::string text(const char* s) { return s ? s : "null"; }
    static std::string hex(std::uintptr_t v) {
        static const char digits[] = "0123456789abcdef";
        std::string out;
        do {
            out.insert(out.begin(), digits[v % 16]);
            v /= 16;
        } while (v);
        return "0x" + out;
    }
};

// The platform window as the form model sees it. Pointer shapes go to a log
// of their own: they come with moves, which most tests are not about.
class FakeSurface : public launcher::Surface {
public:
    Log log;
    Log pointers;

    void invalidate(const launcher::Rect& r) override {
        log.push_back("invalidate " + std::to_string(r.left) + "," + std::to_string(r.top) + " " +
                      std::to_string(r.width) + "x" + std::to_string(r.height));
    }
    void hide() override { log.push_back("hide"); }
    void destroy() override { log.push_back("destroy"); }
    void captureMouse(bool on) override { log.push_back(on ? "capture on" : "capture off"); }
    void showPointer(launcher::Pointer shape) override {
        pointers.push_back(shape == launcher::Pointer::Hand ? "hand" : "arrow");
    }
};

// Records which entry of a form's handlers each event reached; a test may hang
// its own reaction on an event, the way a real handler would act on the form.
class RecordingSink : public launcher::EventSink {
public:
    Log log;
    std::function<void()> onMouseUp;
    std::function<void()> onKeyPress;
    std::function<void(bool&)> onUnload;

    void mouseMove(Target t, const launcher::MouseArgs&) override { log.push_back("move " + targetName(t)); }
    void mouseDown(Target t, const launcher::MouseArgs& a) override {
        log.push_back("down " + targetName(t) + " b" + std::to_string(a.button));
    }
    void mouseUp(Target t, const launcher::MouseArgs& a) override {
        log.push_back("up " + targetName(t) + " b" + std::to_string(a.button));
        if (onMouseUp) onMouseUp();
    }
    void keyPress(std::uint16_t& code) override {
        log.push_back("key " + std::to_string(code));
        if (onKeyPress) onKeyPress();
    }
    void unload(bool& cancel) override {
        log.push_back(std::string("unload cancel=") + (cancel ? "true" : "false"));
        if (onUnload) onUnload(cancel);
    }
};

} // namespace fakes
