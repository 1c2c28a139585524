// host.h - Form1's window: class, styles, centring, painting, pointer shape,
// and the mouse, key and close messages turned into form events.
#pragma once

#include "launcher/form.h"
#include "launcher/windows/failure.h"
#include "launcher/windows/pictures.h"
#include "launcher/windows/win32.h"

namespace launcher::win {

class Host : public Surface, public ErrorBoxOwner {
public:
    Host(HINSTANCE instance, EventSink& sink);
    ~Host() override;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    void show(int showCommand);
    HWND handle() const { return window_; }
    Form& form() { return form_; }

    // Surface
    void invalidate(const Rect& pixels) override;
    void hide() override;
    void destroy() override;
    void captureMouse(bool on) override;
    void showPointer(Pointer shape) override;

    // ErrorBoxOwner
    HWND haltForErrorBox() override;

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void onPaint();
    bool onSetCursor(LPARAM lParam);
    void onGetMinMaxInfo(MINMAXINFO& info) const;
    void onButton(UINT message, WPARAM wParam, LPARAM lParam);

    Form form_;
    Pictures pictures_;
    HCURSOR hand_ = nullptr;
    HCURSOR arrow_ = nullptr;
    HWND window_ = nullptr;
    RECT placed_ = {};           // the window's one size and place: centred
    HDC canvas_ = nullptr;       // the off-screen copy of the client area
    HBITMAP canvasBitmap_ = nullptr;
    HGDIOBJ canvasOld_ = nullptr;
};

} // namespace launcher::win
