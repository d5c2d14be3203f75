/*
 * A test view that appends one line per mouse or wheel event to a log the caller owns: its name,
 * the event and the point in whole pixels. It answers mouse-down with the result given at
 * construction, and the onDown hook runs inside that handler so a test can act mid-event. Its
 * destructor logs "name destroyed", which lets a test see when the frame frees the view.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/CView.h"

// A view that logs the events it gets, with their points, and answers
// mouse-downs as told.
class RecordingView : public VSTGUI::CView {
public:
    // The log is held by pointer and written by the destructor, so it must outlive the view.
    RecordingView(const VSTGUI::CRect& size, std::vector<std::string>* log, std::string name,
                  VSTGUI::CMouseEventResult downResult = VSTGUI::kMouseEventHandled)
        : CView(size), log(log), name(std::move(name)), downResult(downResult)
    {
    }
    ~RecordingView() override { log->push_back(name + " destroyed"); }

    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState&) override
    {
        record("down", where);
        if (onDown)
            onDown();
        // Passing anything other than the default kMouseEventHandled lets a test see how the frame
        // treats a refused press.
        return downResult;
    }
    VSTGUI::CMouseEventResult onMouseUp(VSTGUI::CPoint& where, const VSTGUI::CButtonState&) override
    {
        record("up", where);
        return VSTGUI::kMouseEventHandled;
    }
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where, const VSTGUI::CButtonState&) override
    {
        record("moved", where);
        return VSTGUI::kMouseEventHandled;
    }
    VSTGUI::CMouseEventResult onMouseEntered(VSTGUI::CPoint& where, const VSTGUI::CButtonState&) override
    {
        record("entered", where);
        return VSTGUI::kMouseEventHandled;
    }
    VSTGUI::CMouseEventResult onMouseExited(VSTGUI::CPoint& where, const VSTGUI::CButtonState&) override
    {
        record("exited", where);
        return VSTGUI::kMouseEventHandled;
    }
    VSTGUI::CMouseEventResult onMouseCancel() override
    {
        log->push_back(name + " cancel");
        return VSTGUI::kMouseEventHandled;
    }
    bool onWheel(const VSTGUI::CPoint& where, const float&, const VSTGUI::CButtonState&) override
    {
        record("wheel", where);
        return true;
    }

    // Runs inside the mouse-down handler, before it answers.
    std::function<void()> onDown;

private:
    void record(const char* event, const VSTGUI::CPoint& where)
    {
        // Coordinates are cut to int, so a point at 150.7,20.2 is logged as "150,20".
        log->push_back(name + " " + event + " " + std::to_string(static_cast<int>(where.x)) + ","
                       + std::to_string(static_cast<int>(where.y)));
    }

    std::vector<std::string>* log;
    std::string name;
    VSTGUI::CMouseEventResult downResult;
};
