#pragma once

#include <cstdint>

#include "platform/gui/CView.h"

namespace VSTGUI {

class CControlListener;

// A view with a value, a range and a tag that reports user changes to its
// listener. It is dirty while its value differs from the value it had when
// it was last marked clean, or while a redraw is pending.
class CControl : public CView {
public:
    CControl(const CRect& size, CControlListener* listener = nullptr, int32_t tag = 0,
             CBitmap* background = nullptr);

    // Held to the range.
    virtual void setValue(float value);
    virtual float getValue() const { return value; }
    virtual void setMin(float minimum) { vmin = minimum; }
    virtual float getMin() const { return vmin; }
    virtual void setMax(float maximum) { vmax = maximum; }
    virtual float getMax() const { return vmax; }
    virtual void setOldValue(float old) { oldValue = old; }
    virtual float getOldValue() const { return oldValue; }
    virtual void setDefaultValue(float defaultValue) { this->defaultValue = defaultValue; }
    virtual float getDefaultValue() const { return defaultValue; }
    // Holds the value to the range.
    virtual void bounceValue();

    virtual void setTag(int32_t tag);
    int32_t getTag() const { return tag; }
    virtual void setListener(CControlListener* newListener) { listener = newListener; }
    CControlListener* getListener() const { return listener; }

    // Tell the listener, then the frame's editor, that a gesture begins or ends.
    virtual void beginEdit();
    virtual void endEdit();
    // Tells the listener of a new value.
    virtual void valueChanged();
    // A drag's press will get no release: the drag ends here.
    CMouseEventResult onMouseCancel() override;

    bool isDirty() const override;
    void setDirty(bool state = true) override;

    virtual void setBackOffset(const CPoint& offset) { backOffset = offset; }
    const CPoint& getBackOffset() const { return backOffset; }

    bool isTypeOf(IdStringPtr type) const override;

protected:
    // Gives copy this control's value, range, default and background offset.
    void copyValuesTo(CControl& copy) const;
    // A drag runs from a press the control got to that press's release or
    // cancel, as one gesture; moves count only while it runs.
    void beginDrag();
    CMouseEventResult endDrag();
    bool isDragging() const { return dragging; }

    CControlListener* listener;
    int32_t tag;
    float value = 0.f;
    float oldValue = 1.f;
    float defaultValue = 0.5f;
    float vmin = 0.f;
    float vmax = 1.f;
    CPoint backOffset;

private:
    bool dragging = false;
};

} // namespace VSTGUI
