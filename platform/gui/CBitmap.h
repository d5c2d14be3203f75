#pragma once

#include <cstdint>

#include "platform/gui/CBaseObject.h"
#include "platform/gui/CRect.h"
#include "platform/gui/CResourceDescription.h"

namespace VSTGUI {

class CDrawContext;
class IPlatformBitmap;

// An image that views draw by region. Film strips stack equal frames from
// top to bottom, frame 0 on top.
class CBitmap : public CBaseObject {
public:
    // Plug-ins on this platform carry no bundle resources: a bitmap made from
    // a description starts without pixels and gets them through
    // setPlatformBitmap.
    explicit CBitmap(const CResourceDescription& description);
    CBitmap(CCoord width, CCoord height);
    explicit CBitmap(IPlatformBitmap* platformBitmap);
    ~CBitmap() override;

    CCoord getWidth() const;
    CCoord getHeight() const;
    bool isLoaded() const { return platformBitmap != nullptr; }
    const CResourceDescription& getResourceDescription() const { return resourceDescription; }

    IPlatformBitmap* getPlatformBitmap() const { return platformBitmap; }
    // Takes a reference on the new bitmap and drops the old one.
    void setPlatformBitmap(IPlatformBitmap* bitmap);

    // Copies the region at offset, of the size of rect, into rect.
    virtual void draw(CDrawContext* context, const CRect& rect, const CPoint& offset = CPoint(0, 0),
                      float alpha = 1.f);
    // Draws frame `frame` of a film of frames frameHeight pixels high into
    // rect; a frame index outside the film is held to its first or last frame.
    void drawFrame(CDrawContext* context, const CRect& rect, int32_t frame, CCoord frameHeight, float alpha = 1.f);

private:
    CResourceDescription resourceDescription;
    IPlatformBitmap* platformBitmap = nullptr;
};

} // namespace VSTGUI
