#pragma once

#include <cairo.h>

#include <memory>

#include "platform/gui/CColor.h"
#include "platform/gui/CFontDesc.h"
#include "platform/gui/CRect.h"

namespace VSTGUI {

class CBitmap;

enum CDrawStyle {
    kDrawStroked = 0,
    kDrawFilled,
    kDrawFilledAndStroked,
};

enum CHoriTxtAlign {
    kLeftText = 0,
    kCenterText,
    kRightText,
};

// Draws into a cairo surface. Coordinates are those of the view being drawn;
// the containers move the origin and clip while they draw their children.
// The drawing calls are virtual so that tests can record them.
class CDrawContext {
public:
    explicit CDrawContext(cairo_surface_t* surface);
    // A context on a surface of one pixel, for measuring text outside drawing.
    static std::unique_ptr<CDrawContext> forMeasuring();
    virtual ~CDrawContext();
    CDrawContext(const CDrawContext&) = delete;
    CDrawContext& operator=(const CDrawContext&) = delete;

    virtual void setFillColor(const CColor& color) { fillColor = color; }
    const CColor& getFillColor() const { return fillColor; }
    virtual void setFrameColor(const CColor& color) { frameColor = color; }
    const CColor& getFrameColor() const { return frameColor; }
    virtual void setFontColor(const CColor& color) { fontColor = color; }
    const CColor& getFontColor() const { return fontColor; }
    virtual void setLineWidth(CCoord width) { lineWidth = width; }
    CCoord getLineWidth() const { return lineWidth; }
    // A size of 0 or a style of -1 keeps the font's own.
    virtual void setFont(const CFontDesc* font, const CCoord& size = 0, const int32_t& style = -1);
    const CFontDesc& getFont() const { return font; }

    virtual void drawRect(const CRect& rect, const CDrawStyle drawStyle = kDrawStroked);
    // In the frame colour and the line width.
    virtual void drawLine(const CPoint& start, const CPoint& end);
    // Draws one line of text centred vertically in rect.
    virtual void drawString(const char* string, const CRect& rect, const CHoriTxtAlign hAlign = kCenterText,
                            bool antialias = true);
    virtual CCoord getStringWidth(const char* string);
    // Copies the bitmap region at offset, of the size of dest, into dest; the
    // part of the region outside the bitmap draws nothing.
    virtual void drawBitmap(CBitmap* bitmap, const CRect& dest, const CPoint& offset, float alpha);

    // The clip rectangle in the current coordinates; it only ever shrinks
    // until the state is restored.
    virtual void setClipRect(const CRect& clip);
    CRect getClipRect() const;
    void saveGlobalState();
    void restoreGlobalState();
    // Moves the origin of the coordinates by (dx, dy).
    void translate(CCoord dx, CCoord dy);

protected:
    void selectFont(bool antialias);
    static void setSourceColor(cairo_t* cr, const CColor& color);

    cairo_t* cr;
    CColor fillColor = kWhiteCColor;
    CColor frameColor = kBlackCColor;
    CColor fontColor = kWhiteCColor;
    CCoord lineWidth = 1;
    CFontDesc font;
};

} // namespace VSTGUI
