// host.cpp - the window procedure and what it hands to the form.
#include "launcher/windows/host.h"

#include "launcher/assets/resource_ids.h"
#include "launcher/windows/failure.h"

namespace launcher::win {

namespace {

constexpr wchar_t kClassName[] = L"TamberlodeSetupForm1";
// Fixed single border with a title bar and the window menu; no minimize or
// maximize box, and no sizing frame.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = 0;

HICON loadIcon(HINSTANCE instance, int id, int size) {
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

unsigned shiftState(WPARAM wParam) {
    unsigned shift = 0;
    if (wParam & MK_SHIFT) shift |= ShiftKey;
    if (wParam & MK_CONTROL) shift |= CtrlKey;
    if (GetKeyState(VK_MENU) < 0) shift |= AltKey;
    return shift;
}

MouseArgs mouseArgs(unsigned button, WPARAM wParam, LPARAM lParam) {
    // Signed: while the mouse is captured the pointer can be left of or
    // above the client area.
    const int x = static_cast<short>(LOWORD(lParam));
    const int y = static_cast<short>(HIWORD(lParam));
    return {button, shiftState(wParam), x, y};
}

void registerClass(HINSTANCE instance, WNDPROC windowProc) {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = windowProc;
    wc.hInstance = instance;
    wc.hIcon = loadIcon(instance, IDI_WINDOW, GetSystemMetrics(SM_CXICON));
    wc.hIconSm = loadIcon(instance, IDI_WINDOW, GetSystemMetrics(SM_CXSMICON));
    wc.hCursor = nullptr;       // the pointer is set in WM_SETCURSOR
    wc.hbrBackground = nullptr; // painting covers everything; no erase
    wc.lpszClassName = kClassName;
    if (RegisterClassExW(&wc) == 0) {
        failWithLastError(u"The window class could not be registered");
    }
}

// The outer rectangle that gives the client area its size, centred on the
// primary monitor's work area.
RECT centredWindowRect() {
    RECT frame = {0, 0, clientWidthPixels(), clientHeightPixels()};
    AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    RECT work;
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0)) {
        work = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    const int left = work.left + (work.right - work.left - width) / 2;
    const int top = work.top + (work.bottom - work.top - height) / 2;
    return {left, top, left + width, top + height};
}

} // namespace

Host::Host(HINSTANCE instance, EventSink& sink)
    : form_(*this, sink), pictures_(instance) {
    hand_ = loadIcon(instance, IDI_HAND_POINTER, 32);
    arrow_ = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
    if (hand_ == nullptr) {
        failWithLastError(u"The hand pointer could not be loaded");
    }
    registerClass(instance, windowProc);
    placed_ = centredWindowRect();
    const RECT& r = placed_;
    // The handle is kept at WM_NCCREATE, before CreateWindowExW returns.
    HWND created = CreateWindowExW(kExStyle, kClassName, reinterpret_cast<const wchar_t*>(kForm1Window.caption),
                                   kStyle, r.left, r.top, r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                                   instance, this);
    if (created == nullptr) {
        failWithLastError(u"The window could not be created");
    }
    setErrorBoxOwner(this);
}

Host::~Host() {
    setErrorBoxOwner(nullptr);
    if (canvas_ != nullptr) {
        SelectObject(canvas_, canvasOld_);
        DeleteDC(canvas_);
        DeleteObject(canvasBitmap_);
    }
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
}

// The window has one size and one place. A start that asks for it maximized
// (a shortcut set to Maximized, start /max) shows it as it opens normally; a
// minimized start stays minimized and restores to that place.
void Host::show(int showCommand) {
    ShowWindow(window_, showCommand == SW_SHOWMAXIMIZED ? SW_SHOWNORMAL : showCommand);
    // Windows may show a process's first window in the starter's show state
    // whatever it is passed. Maximized, the window still keeps its size and
    // place (WM_GETMINMAXINFO); the restore gives it back the normal state, in
    // which it can be moved, without moving it.
    if (IsZoomed(window_)) {
        ShowWindow(window_, SW_RESTORE);
    }
    UpdateWindow(window_);
}

void Host::invalidate(const Rect& pixels) {
    if (window_ == nullptr) {
        return;
    }
    const RECT r = {pixels.left, pixels.top, pixels.right(), pixels.bottom()};
    InvalidateRect(window_, &r, FALSE);
}

void Host::hide() {
    if (window_ != nullptr) {
        ShowWindow(window_, SW_HIDE);
    }
}

void Host::destroy() {
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
}

void Host::captureMouse(bool on) {
    if (on) {
        SetCapture(window_);
    } else if (GetCapture() == window_) {
        ReleaseCapture();
    }
}

void Host::showPointer(Pointer shape) { SetCursor(shape == Pointer::Hand ? hand_ : arrow_); }

HWND Host::haltForErrorBox() {
    form_.halt();
    return window_;
}

LRESULT CALLBACK Host::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Host*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->window_ = window;
    }
    Host* self = reinterpret_cast<Host*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->onMessage(window, message, wParam, lParam);
}

LRESULT Host::onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // the paint covers every pixel
    case WM_PAINT:
        onPaint();
        return 0;
    case WM_GETMINMAXINFO:
        onGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case WM_SETCURSOR:
        if (onSetCursor(lParam)) {
            return TRUE;
        }
        break;
    case WM_MOUSEMOVE:
        form_.pointerMove(mouseArgs(0, wParam, lParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        onButton(message, wParam, lParam);
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != window_) {
            form_.captureLost();
        }
        return 0;
    case WM_CHAR:
        form_.keyPress(static_cast<std::uint16_t>(wParam));
        return 0;
    case WM_CLOSE:
        // The close box, the window menu's Close and Alt+F4 all come here;
        // the form unloads and destroys the window itself.
        form_.closeRequested();
        return 0;
    case WM_ENDSESSION:
        if (wParam) {
            form_.closeRequested();
        }
        return 0;
    case WM_DESTROY:
        window_ = nullptr;
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void Host::onButton(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN: form_.buttonDown(mouseArgs(LeftButton, wParam, lParam)); break;
    case WM_RBUTTONDOWN: form_.buttonDown(mouseArgs(RightButton, wParam, lParam)); break;
    case WM_MBUTTONDOWN: form_.buttonDown(mouseArgs(MiddleButton, wParam, lParam)); break;
    case WM_LBUTTONUP: form_.buttonUp(mouseArgs(LeftButton, wParam, lParam)); break;
    case WM_RBUTTONUP: form_.buttonUp(mouseArgs(RightButton, wParam, lParam)); break;
    case WM_MBUTTONUP: form_.buttonUp(mouseArgs(MiddleButton, wParam, lParam)); break;
    default: break;
    }
}

bool Host::onSetCursor(LPARAM lParam) {
    if (LOWORD(lParam) != HTCLIENT) {
        return false; // the frame's own pointers
    }
    POINT p;
    // Fails where the desktop takes no input (a locked screen, a secure
    // desktop); the system's own handling then stands.
    if (!GetCursorPos(&p) || !ScreenToClient(window_, &p)) {
        return false;
    }
    showPointer(form_.pointerAt(p.x, p.y));
    return true;
}

// However the window comes to be maximized, maximized is the size and place
// it was built with.
void Host::onGetMinMaxInfo(MINMAXINFO& info) const {
    info.ptMaxSize = {placed_.right - placed_.left, placed_.bottom - placed_.top};
    info.ptMaxPosition = {placed_.left, placed_.top};
}

// Every paint is composed off screen and put on the screen in one blit.
void Host::onPaint() {
    PAINTSTRUCT ps;
    HDC screen = BeginPaint(window_, &ps);
    if (canvas_ == nullptr) {
        canvas_ = CreateCompatibleDC(screen);
        canvasBitmap_ = CreateCompatibleBitmap(screen, clientWidthPixels(), clientHeightPixels());
        if (canvas_ == nullptr || canvasBitmap_ == nullptr) {
            EndPaint(window_, &ps);
            failWithLastError(u"The window could not be drawn");
        }
        canvasOld_ = SelectObject(canvas_, canvasBitmap_);
    }
    pictures_.compose(canvas_, ps.rcPaint, form_);
    BitBlt(screen, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
           ps.rcPaint.bottom - ps.rcPaint.top, canvas_, ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
    EndPaint(window_, &ps);
}

} // namespace launcher::win
