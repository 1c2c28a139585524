// pictures.cpp - drawing the stored pictures.
#include "launcher/windows/pictures.h"

#include "launcher/assets/resource_ids.h"
#include "launcher/windows/failure.h"

namespace launcher::win {

Pictures::Pictures(HINSTANCE instance) : banner_(find(instance, kForm1Window.bannerId, 0, 0)) {
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const Rect r = pixelRect(kForm1Controls[i].control);
        controls_[i] = find(instance, kForm1Controls[i].pictureId, r.left, r.top);
    }
}

// A bitmap resource is a BITMAPINFO followed by its pixels; the pictures are
// 24 bits per pixel and so have no colour table between the two.
Pictures::Dib Pictures::find(HINSTANCE instance, int id, int left, int top) {
    HRSRC resource = FindResourceW(instance, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(2) /* RT_BITMAP */);
    HGLOBAL loaded = resource != nullptr ? LoadResource(instance, resource) : nullptr;
    const auto* info = loaded != nullptr ? static_cast<const BITMAPINFO*>(LockResource(loaded)) : nullptr;
    if (info == nullptr) {
        failWithLastError(u"A picture is missing from the program file");
    }
    const auto* bits = reinterpret_cast<const BYTE*>(info) + info->bmiHeader.biSize;
    const RECT placed = {left, top, left + info->bmiHeader.biWidth, top + info->bmiHeader.biHeight};
    return {info, bits, placed};
}

void Pictures::draw(HDC target, const RECT& area, const Dib& dib) {
    RECT overlap;
    if (!IntersectRect(&overlap, &dib.placed, &area)) {
        return;
    }
    const LONG width = dib.placed.right - dib.placed.left;
    const LONG height = dib.placed.bottom - dib.placed.top;
    SetDIBitsToDevice(target, dib.placed.left, dib.placed.top, static_cast<DWORD>(width), static_cast<DWORD>(height),
                      0, 0, 0, static_cast<UINT>(height), dib.bits, dib.info, DIB_RGB_COLORS);
}

void Pictures::compose(HDC target, const RECT& area, const Form& form) const {
    // The DC's own brush: nothing to create and delete on every paint.
    const unsigned rgb = kForm1Window.backgroundRgb;
    SetDCBrushColor(target, RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    FillRect(target, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));

    draw(target, area, banner_);
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (form.visible(kForm1Controls[i].control)) {
            draw(target, area, controls_[i]);
        }
    }
}

} // namespace launcher::win
