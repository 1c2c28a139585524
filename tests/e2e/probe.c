/* probe.exe - looks at windows from inside the same Wine, where X cannot see:
 * styles, client rectangle, icons, message-box contents, whether a process
 * still runs. Prints "key=value" lines in UTF-8 for the test bench to parse.
 *
 *   probe.exe window <caption> [<program whose icon group 1 to compare>]
 *   probe.exe show <caption> <show command>   ShowWindow from outside
 *   probe.exe close <caption>                 posts WM_CLOSE
 *   probe.exe msgbox <title>
 *   probe.exe alive <process id>
 *   probe.exe list                 every visible top-level window: pid, caption
 *   probe.exe volatile <subkey>    creates HKCU\<subkey> as a volatile key
 */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#define MAX_FOUND 64

static void print_kv(const char *key, const wchar_t *value)
{
    char utf8[4096];
    WideCharToMultiByte(CP_UTF8, 0, value, -1, utf8, sizeof utf8, NULL, NULL);
    /* Keep one value on one line: message texts may hold line breaks. */
    for (char *p = utf8; *p; ++p)
        if (*p == '\r' || *p == '\n')
            *p = '|';
    printf("%s=%s\n", key, utf8);
}

struct search {
    const wchar_t *caption;
    int dialogs; /* message boxes count too */
    HWND found[MAX_FOUND];
    int count;
};

static int is_dialog(HWND hwnd)
{
    wchar_t cls[64];
    GetClassNameW(hwnd, cls, 64);
    return wcscmp(cls, L"#32770") == 0;
}

static BOOL CALLBACK collect_top(HWND hwnd, LPARAM lp)
{
    struct search *s = (struct search *)lp;
    wchar_t text[512];
    GetWindowTextW(hwnd, text, 512);
    if (wcscmp(text, s->caption) == 0 && IsWindowVisible(hwnd) && (s->dialogs || !is_dialog(hwnd)) &&
        s->count < MAX_FOUND)
        s->found[s->count++] = hwnd;
    return TRUE;
}

static int find_top(const wchar_t *caption, int dialogs, HWND *found)
{
    struct search s = {caption, dialogs, {0}, 0};
    EnumWindows(collect_top, (LPARAM)&s);
    memcpy(found, s.found, sizeof s.found);
    return s.count;
}

/* Windows keeps a class's icon, and the icon handles of a message box, inside
 * the owning process: another process cannot read them. What every process
 * can read is the screen, so an icon is checked where it is drawn: each of its
 * opaque pixels must be on the screen, at one offset within the area. */
struct icon_pixels {
    int size;
    DWORD color[64 * 64];
    int opaque[64 * 64];
};

/* A 32-bit top-down DIB header: rows come out in screen order. */
static BITMAPINFO top_down_rgb32(int w, int h)
{
    BITMAPINFO bi = {0};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    return bi;
}

static int icon_pixels(HICON icon, int size, struct icon_pixels *out)
{
    ICONINFO ii;
    if (!icon || size > 64 || !GetIconInfo(icon, &ii))
        return 0;
    BITMAPINFO bi = top_down_rgb32(size, size);
    static DWORD mask[64 * 64];
    HDC dc = CreateCompatibleDC(NULL);
    int ok = ii.hbmColor && GetDIBits(dc, ii.hbmColor, 0, size, out->color, &bi, DIB_RGB_COLORS) &&
             GetDIBits(dc, ii.hbmMask, 0, size, mask, &bi, DIB_RGB_COLORS);
    DeleteDC(dc);
    if (ii.hbmColor)
        DeleteObject(ii.hbmColor);
    DeleteObject(ii.hbmMask);
    if (!ok)
        return 0;
    int has_alpha = 0;
    for (int i = 0; i < size * size; ++i)
        has_alpha |= (out->color[i] >> 24) != 0;
    for (int i = 0; i < size * size; ++i) {
        out->opaque[i] = has_alpha ? (out->color[i] >> 24) == 0xFF : (mask[i] & 0xFFFFFF) == 0;
        out->color[i] &= 0xFFFFFF;
    }
    out->size = size;
    return 1;
}

/* 1 and the offset when the icon's opaque pixels are found on the screen
 * inside area; 0 otherwise. */
static int screen_shows_icon(HICON icon, int size, RECT area, POINT *at)
{
    static struct icon_pixels ip;
    if (!icon_pixels(icon, size, &ip))
        return 0;
    int w = area.right - area.left, h = area.bottom - area.top;
    if (w < size || h < size)
        return 0;
    BITMAPINFO bi = top_down_rgb32(w, h);
    DWORD *bits;
    HDC screen = GetDC(NULL);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, (void **)&bits, NULL, 0);
    HGDIOBJ old = SelectObject(dc, bmp);
    BitBlt(dc, 0, 0, w, h, screen, area.left, area.top, SRCCOPY);
    GdiFlush();
    int found = 0;
    for (int oy = 0; oy + size <= h && !found; ++oy)
        for (int ox = 0; ox + size <= w && !found; ++ox) {
            int match = 1, count = 0;
            for (int y = 0; y < size && match; ++y)
                for (int x = 0; x < size && match; ++x)
                    if (ip.opaque[y * size + x]) {
                        ++count;
                        match = (bits[(oy + y) * w + ox + x] & 0xFFFFFF) == ip.color[y * size + x];
                    }
            if (match && count > 0) {
                found = 1;
                at->x = area.left + ox;
                at->y = area.top + oy;
            }
        }
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    ReleaseDC(NULL, screen);
    return found;
}

/* Reports how many top-level windows bear the caption; the first, if any.
 * The launcher's error box bears its caption too: a window is never a box. */
static HWND first_top(const wchar_t *caption, int dialogs)
{
    HWND found[MAX_FOUND];
    int n = find_top(caption, dialogs, found);
    printf("count=%d\n", n);
    return n > 0 ? found[0] : NULL;
}

static int cmd_window(const wchar_t *caption, const wchar_t *program)
{
    HWND w = first_top(caption, 0);
    if (!w)
        return 0;
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    RECT wr, cr, work;
    GetWindowRect(w, &wr);
    GetClientRect(w, &cr);
    POINT origin = {0, 0};
    ClientToScreen(w, &origin);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    printf("pid=%lu\n", pid);
    printf("style=0x%08lx\n", (unsigned long)GetWindowLongW(w, GWL_STYLE));
    printf("exstyle=0x%08lx\n", (unsigned long)GetWindowLongW(w, GWL_EXSTYLE));
    printf("client_w=%ld\nclient_h=%ld\n", cr.right - cr.left, cr.bottom - cr.top);
    printf("client_x=%ld\nclient_y=%ld\n", origin.x, origin.y);
    printf("window=%ld,%ld,%ld,%ld\n", wr.left, wr.top, wr.right, wr.bottom);
    printf("work=%ld,%ld,%ld,%ld\n", work.left, work.top, work.right, work.bottom);
    printf("unicode=%d\n", IsWindowUnicode(w) ? 1 : 0);
    printf("enabled=%d\nzoomed=%d\niconic=%d\n", IsWindowEnabled(w) ? 1 : 0, IsZoomed(w) ? 1 : 0,
           IsIconic(w) ? 1 : 0);
    wchar_t fg[512] = L"";
    GetWindowTextW(GetForegroundWindow(), fg, 512);
    print_kv("foreground", fg);

    /* The caption shows the small form of the window's icon at its left end. */
    if (program) {
        HMODULE mod = LoadLibraryExW(program, NULL, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        int sm = GetSystemMetrics(SM_CXSMICON);
        HICON want = mod ? (HICON)LoadImageW(mod, MAKEINTRESOURCEW(1), IMAGE_ICON, sm, sm, 0) : NULL;
        RECT caption = {wr.left, wr.top, wr.left + 48, origin.y};
        POINT at = {0, 0};
        int shown = screen_shows_icon(want, sm, caption, &at);
        printf("program_icon_loaded=%d\n", want != NULL);
        printf("caption_icon_match=%d\ncaption_icon_at=%ld,%ld\n", shown, at.x, at.y);
    }
    return 0;
}

struct children {
    int count;
    int has_icon;
    RECT icon_rect;
};

static BOOL CALLBACK report_child(HWND c, LPARAM lp)
{
    struct children *ch = (struct children *)lp;
    wchar_t cls[128], text[2048];
    char key[64];
    GetClassNameW(c, cls, 128);
    GetWindowTextW(c, text, 2048);
    int i = ch->count++;
    snprintf(key, sizeof key, "child%d_class", i);
    print_kv(key, cls);
    snprintf(key, sizeof key, "child%d_text", i);
    print_kv(key, text);
    printf("child%d_visible=%d\n", i, IsWindowVisible(c) ? 1 : 0);
    printf("child%d_id=%d\n", i, GetDlgCtrlID(c));
    RECT r;
    GetWindowRect(c, &r);
    printf("child%d_rect=%ld,%ld,%ld,%ld\n", i, r.left, r.top, r.right, r.bottom);
    LONG style = GetWindowLongW(c, GWL_STYLE);
    if (_wcsicmp(cls, L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON) {
        printf("child%d_is_icon=1\n", i);
        ch->has_icon = 1;
        GetWindowRect(c, &ch->icon_rect);
    }
    return TRUE;
}

static int cmd_msgbox(const wchar_t *title)
{
    HWND w = first_top(title, 1);
    if (!w)
        return 0;
    DWORD pid = 0;
    wchar_t cls[128];
    GetWindowThreadProcessId(w, &pid);
    GetClassNameW(w, cls, 128);
    printf("pid=%lu\n", pid);
    print_kv("class", cls);
    struct children ch = {0};
    EnumChildWindows(w, report_child, (LPARAM)&ch);
    printf("children=%d\n", ch.count);
    static const struct { const char *name; LPCWSTR id; } kinds[] = {
        {"error", (LPCWSTR)IDI_HAND}, {"warning", (LPCWSTR)IDI_EXCLAMATION},
        {"information", (LPCWSTR)IDI_ASTERISK}, {"question", (LPCWSTR)IDI_QUESTION}};
    int sz = GetSystemMetrics(SM_CXICON);
    for (int k = 0; k < 4; ++k) {
        POINT at;
        int shown = ch.has_icon && screen_shows_icon(LoadIconW(NULL, kinds[k].id), sz, ch.icon_rect, &at);
        printf("icon_%s=%d\n", kinds[k].name, shown);
    }
    return 0;
}

static BOOL CALLBACK list_one(HWND hwnd, LPARAM lp)
{
    int *n = (int *)lp;
    if (!IsWindowVisible(hwnd))
        return TRUE;
    wchar_t text[512], cls[128];
    char key[64];
    DWORD pid = 0;
    GetWindowTextW(hwnd, text, 512);
    GetClassNameW(hwnd, cls, 128);
    GetWindowThreadProcessId(hwnd, &pid);
    snprintf(key, sizeof key, "window%d_pid", *n);
    printf("%s=%lu\n", key, pid);
    snprintf(key, sizeof key, "window%d_caption", *n);
    print_kv(key, text);
    snprintf(key, sizeof key, "window%d_class", *n);
    print_kv(key, cls);
    ++*n;
    return TRUE;
}

static int cmd_list(void)
{
    int n = 0;
    EnumWindows(list_one, (LPARAM)&n);
    printf("windows=%d\n", n);
    return 0;
}

/* A volatile key takes no lasting keys below it: the way to make the registry
 * refuse to create a key on this path. */
static int cmd_volatile(const wchar_t *subkey)
{
    HKEY key;
    LONG rc = RegCreateKeyExW(HKEY_CURRENT_USER, subkey, 0, NULL, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, NULL, &key, NULL);
    printf("result=%ld\n", rc);
    if (rc == ERROR_SUCCESS)
        RegCloseKey(key);
    return 0;
}

static int cmd_alive(const wchar_t *pid_text)
{
    DWORD pid = (DWORD)wcstoul(pid_text, NULL, 0);
    HANDLE p = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    DWORD code = 0;
    int alive = p && GetExitCodeProcess(p, &code) && code == STILL_ACTIVE;
    printf("alive=%d\n", alive);
    if (p)
        CloseHandle(p);
    return 0;
}

/* What a window manager or a taskbar does to a window from outside. */
static int cmd_show(const wchar_t *caption, const wchar_t *command)
{
    HWND w = first_top(caption, 0);
    if (w)
        ShowWindow(w, _wtoi(command));
    return 0;
}

static int cmd_close(const wchar_t *caption)
{
    HWND w = first_top(caption, 0);
    printf("posted=%d\n", w && PostMessageW(w, WM_CLOSE, 0, 0) ? 1 : 0);
    return 0;
}

int main(void)
{
    int argc;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc >= 3 && wcscmp(argv[1], L"window") == 0)
        return cmd_window(argv[2], argc >= 4 ? argv[3] : NULL);
    if (argc >= 4 && wcscmp(argv[1], L"show") == 0)
        return cmd_show(argv[2], argv[3]);
    if (argc >= 3 && wcscmp(argv[1], L"close") == 0)
        return cmd_close(argv[2]);
    if (argc >= 3 && wcscmp(argv[1], L"msgbox") == 0)
        return cmd_msgbox(argv[2]);
    if (argc >= 3 && wcscmp(argv[1], L"alive") == 0)
        return cmd_alive(argv[2]);
    if (argc >= 3 && wcscmp(argv[1], L"volatile") == 0)
        return cmd_volatile(argv[2]);
    if (argc >= 2 && wcscmp(argv[1], L"list") == 0)
        return cmd_list();
    fprintf(stderr, "usage: probe.exe window <caption> [<program>] | show <caption> <n> | close <caption> | msgbox <title> | alive <pid> | list | volatile <subkey>\n");
    return 2;
}
