#pragma once

#include "platform/gui/CBitmap.h"

// A bitmap of a built-in image. An id without an image gives an empty,
// transparent bitmap of 400 x 350 pixels, which draws nothing. The bitmaps of
// one image draw the same decoded pixels (DecodedImages).
class CVEKBitmap : public VSTGUI::CBitmap {
public:
    explicit CVEKBitmap(int resourceId);
};
