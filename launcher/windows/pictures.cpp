// pictures.cpp - drawing the stored pictures.
#include "launcher/windows/pictures.h"

#include "launcher/assets/resource_ids.h"
#include "launcher/windows/failure.h"

namespace launcher::win {

Pictures::Pictures(HINSTANCE instance) : banner_(find(instance, kForm1Window.bannerId)) {
    for (std::size_t i = 0; i < kControlCount; ++i) {
        controls_[i] = find(instance, kForm1Controls[i].pictureId);
    }
}

// A bitmap resource is a BITMAPINFO followed by its pixels; the pictures are
// 24 bits per pixel and so have no colour table between the two.
Pictures::Dib Pictures::find(HINSTANCE instance, int id) {
    HRSRC resource = FindResourceW(instance, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(2) /* RT_BITMAP */);
    HGLOBAL loaded = resource != nullptr ? LoadResource(instance, resource) : nullptr;
    const auto* info = loaded != nullptr ? static_cast<const BITMAPINFO*>(LockResource(loaded)) : nullptr;
    if (info == nullptr) {
        failWithLastError(u"A picture is missing from the program file");
    }
    const auto* bits = reinterpret_cast<const BYTE*>(info) + info->bmiHeader.biSize;
    return {info, bits};
}

void Pictures::draw(HDC target, const RECT& area, const Dib& dib, int x, int y) {
    const LONG width = dib.info->bmiHeader.biWidth;
    const LONG height = dib.info->bmiHeader.biHeight;
    const RECT placed = {x, y, x + width, y + height};
    RECT overlap;
    if (!IntersectRect(&overlap, &placed, &area)) {
        return;
    }
    SetDIBitsToDevice(target, x, y, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                      static_cast<UINT>(height), dib.bits, dib.info, DIB_RGB_COLORS);
}

void Pictures::compose(HDC target, const RECT& area, const Form& form) const {
    const unsigned rgb = kForm1Window.backgroundRgb;
    HBRUSH background = CreateSolidBrush(RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    FillRect(target, &area, background);
    DeleteObject(background);

    draw(target, area, banner_, 0, 0);
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const Control control = kForm1Controls[i].control;
        if (form.visible(control)) {
            const Rect r = pixelRect(control);
            draw(target, area, controls_[i], r.left, r.top);
        }
    }
}

} // namespace launcher::win
