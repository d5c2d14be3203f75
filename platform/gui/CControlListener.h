/*
 * Declares the interface controls report to. valueChanged must be implemented, and the edit and
 * tag notifications do nothing by default.
 */
#pragma once

#include <cstdint>

namespace VSTGUI {

class CControl;

// Hears the changes a control makes.
class CControlListener {
public:
    virtual ~CControlListener() = default;
    virtual void valueChanged(CControl* control) = 0;
    virtual void controlBeginEdit(CControl*) {}
    virtual void controlEndEdit(CControl*) {}
    virtual void controlTagWillChange(CControl*) {}
    virtual void controlTagDidChange(CControl*) {}
};

} // namespace VSTGUI
