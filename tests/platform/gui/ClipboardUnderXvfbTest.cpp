#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/keysym.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ClipboardRequest.h"
#include "OtherClient.h"
#include "XvfbHost.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/ClipboardKeeper.h"
#include "platform/gui/ITextFieldListener.h"
#include "platform/gui/X11ClipboardOwner.h"

using namespace VSTGUI;

namespace {

const CRect kFieldRect(10, 10, 190, 30);

struct Ended : ITextFieldListener {
    void textFieldEnded(const std::string& text, bool) override { this->text = text; }
    std::string text;
};

// Editor frames in host windows of a server of the test's own, each with a
// name field opened in it as a click opens it.
class ClipboardUnderXvfb : public XvfbHost {
protected:
    void TearDown() override
    {
        for (CFrame* frame : frames)
            frame->close();
        XvfbHost::TearDown();
    }

    // Opens a frame with a field holding text; answers the field's window.
    Window openField(const std::string& text, Ended& ended)
    {
        auto* frame = new CFrame(CRect(0, 0, 200, 40), nullptr);
        frames.push_back(frame);
        const Window parent = frames.size() == 1 ? host
                                                 : XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0,
                                                                       200, 40, 0, 0, 0);
        XMapWindow(display, parent);
        XSync(display, False);
        if (!frame->open(reinterpret_cast<void*>(parent)))
            return 0;
        TextFieldStyle style;
        style.fontSize = 11;
        if (!frame->openTextField(kFieldRect, text, style, nullptr, &ended))
            return 0;
        const Window frameWindow = onlyChild(parent);
        return frameWindow ? onlyChild(frameWindow) : 0;
    }

    TextField* field(size_t index) const { return frames[index]->getTextField(); }
    bool fieldShows(size_t index, const std::string& text) const
    {
        return field(index) && field(index)->getText() == text;
    }
    bool clipboardIsOwned() const
    {
        return XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False)) != None;
    }
    bool hasProperty(Window window, const char* name) const
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 0, False, AnyPropertyType, &type,
                           &format, &count, &after, &data);
        if (data)
            XFree(data);
        return type != None;
    }

    std::optional<std::pair<Atom, std::string>> request(Atom target) { return requestClipboard(display, host, target); }

    std::vector<CFrame*> frames;
};

} // namespace

// Keys sent to a window are handled in the order sent: waiting for what the
// last one does waits for all of them.
TEST_F(ClipboardUnderXvfb, CopyAndCutOwnTheClipboardAndAnswerEveryTargetOffered)
{
    Ended ended;
    const Window fieldWindow = openField("Mix \xE2\x82\xAC" "5", ended);
    ASSERT_NE(0u, fieldWindow);
    sendKey(fieldWindow, XK_Home);
    sendKey(fieldWindow, XK_a, ControlMask);
    sendKey(fieldWindow, XK_c, ControlMask);
    ASSERT_TRUE(pumpUntil([&] { return clipboardIsOwned(); })) << "Ctrl+C took the clipboard";
    ASSERT_NE(nullptr, field(0)) << "Ctrl+A and Ctrl+C keep the field open";
    EXPECT_EQ(0u, field(0)->getSelectionStart());

    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const auto asUtf8 = request(utf8);
    ASSERT_TRUE(asUtf8.has_value());
    EXPECT_EQ(utf8, asUtf8->first);
    EXPECT_EQ("Mix \xE2\x82\xAC" "5", asUtf8->second);
    const auto asLatin1 = request(XA_STRING);
    ASSERT_TRUE(asLatin1.has_value());
    EXPECT_EQ("Mix ?5", asLatin1->second);
    const auto offered = request(XInternAtom(display, "TARGETS", False));
    ASSERT_TRUE(offered.has_value());
    EXPECT_EQ(XA_ATOM, offered->first);
    std::vector<Atom> atoms(offered->second.size() / sizeof(long));
    for (size_t i = 0; i < atoms.size(); ++i)
        atoms[i] = static_cast<Atom>(reinterpret_cast<const long*>(offered->second.data())[i]);
    EXPECT_NE(atoms.end(), std::find(atoms.begin(), atoms.end(), utf8));
    EXPECT_NE(atoms.end(), std::find(atoms.begin(), atoms.end(), static_cast<Atom>(XA_STRING)));
    EXPECT_FALSE(request(XInternAtom(display, "image/png", False)).has_value()) << "no other target";

    // Cut: the first word goes to the clipboard and out of the field.
    sendKey(fieldWindow, XK_Home);
    for (int i = 0; i < 3; ++i)
        sendKey(fieldWindow, XK_Right, ShiftMask);
    sendKey(fieldWindow, XK_x, ControlMask);
    EXPECT_TRUE(pumpUntil([&] { return fieldShows(0, " \xE2\x82\xAC" "5"); }));
    EXPECT_EQ("Mix", clipboardText(display, host));
}

TEST_F(ClipboardUnderXvfb, PasteTakesAnotherClientsTextAsOneLineAndGivesUpOnOneThatNeverAnswers)
{
    Ended ended;
    const Window fieldWindow = openField("Old", ended);
    ASSERT_NE(0u, fieldWindow);
    {
        OtherClient other(server.getDisplay(), std::string("Warm\nbus"));
        sendKey(fieldWindow, XK_v, ControlMask);
        EXPECT_TRUE(pumpUntil([&] { return fieldShows(0, "Warm bus"); }));
    }
    {
        // A paste that waited for the answer would hold its pump for a second.
        OtherClient silent(server.getDisplay(), std::nullopt);
        sendKey(fieldWindow, XK_v, ControlMask);
        EXPECT_TRUE(pumpUntil([&] { return silent.requestsSeen() > 0; })) << "the paste asked the clipboard's owner";
        EXPECT_LT(slowestPump, std::chrono::milliseconds(500)) << "the editor's thread never waits for an answer";
        ASSERT_NE(nullptr, field(0));
        EXPECT_EQ("Warm bus", field(0)->getText());
    }
    sendKey(fieldWindow, XK_Return);
    EXPECT_TRUE(pumpUntil([&] { return field(0) == nullptr; }));
    EXPECT_EQ("Warm bus", ended.text);
}

// A host's toolkit owns what the user copied in the host on the very thread
// that runs the editor, and answers only once the editor returns to it.
TEST_F(ClipboardUnderXvfb, PasteTakesTheTextOfAnOwnerThatAnswersOnlyBetweenTheEditorsEvents)
{
    Ended ended;
    const Window fieldWindow = openField("Old", ended);
    ASSERT_NE(0u, fieldWindow);
    OtherClient hostToolkit(server.getDisplay(), std::string("Lead vox"), OtherClient::kWhenServed);
    sendKey(fieldWindow, XK_v, ControlMask);
    EXPECT_TRUE(pumpUntil([&] {
        hostToolkit.serve();
        return fieldShows(0, "Lead vox");
    })) << (field(0) ? field(0)->getText() : "the field closed");

    // An answer that comes after the field closed pastes nowhere. The editor
    // takes the answer in, and with it the property it came in.
    sendKey(fieldWindow, XK_v, ControlMask);
    sendKey(fieldWindow, XK_Escape);
    ASSERT_TRUE(pumpUntil([&] { return field(0) == nullptr; }));
    ASSERT_TRUE(pumpUntil([&] { return hostToolkit.serve() > 0; })) << "the paste asked the host's toolkit";
    const Window requestor = onlyChild(host);
    ASSERT_TRUE(hasProperty(requestor, "VEK_CLIPBOARD")) << "the answer waits for the editor";
    EXPECT_TRUE(pumpUntil([&] { return !hasProperty(requestor, "VEK_CLIPBOARD"); })) << "the answer was taken in";
    EXPECT_EQ(nullptr, field(0));
}

// The text stays on the clipboard after its field closed, while the editor
// is open, and a field of another editor of the process pastes it.
TEST_F(ClipboardUnderXvfb, WhatOneFieldCopiedAnotherEditorsFieldPastes)
{
    Ended first, second;
    const Window firstWindow = openField("Drums", first);
    ASSERT_NE(0u, firstWindow);
    sendKey(firstWindow, XK_c, ControlMask);
    sendKey(firstWindow, XK_Return);
    ASSERT_TRUE(pumpUntil([&] { return field(0) == nullptr && clipboardIsOwned(); }));

    const Window secondWindow = openField("Bass", second);
    ASSERT_NE(0u, secondWindow);
    sendKey(secondWindow, XK_End);
    sendKey(secondWindow, XK_space);
    sendKey(secondWindow, XK_v, ControlMask);
    EXPECT_TRUE(pumpUntil([&] { return fieldShows(1, "Bass Drums"); }))
        << (field(1) ? field(1)->getText() : "the field closed");
}

TEST_F(ClipboardUnderXvfb, UnkeptTheClipboardsThreadRunsFromTheFirstCopyUntilTheEditorThatCopiedCloses)
{
    Ended ended;
    const Window fieldWindow = openField("Keys", ended);
    ASSERT_NE(0u, fieldWindow);
    // Home, once handled, shows that the paste before it was.
    sendKey(fieldWindow, XK_v, ControlMask);
    sendKey(fieldWindow, XK_Home);
    ASSERT_TRUE(pumpUntil([&] { return field(0) && field(0)->getCaret() == 0; }));
    EXPECT_FALSE(X11ClipboardOwner::running()) << "an editor that only pastes starts no thread";
    sendKey(fieldWindow, XK_a, ControlMask);
    sendKey(fieldWindow, XK_c, ControlMask);
    EXPECT_TRUE(pumpUntil([] { return X11ClipboardOwner::running() != nullptr; }));

    frames[0]->close();
    frames.clear();
    EXPECT_FALSE(X11ClipboardOwner::running());
    XSync(display, False);
    EXPECT_EQ(static_cast<Window>(None), XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False)));
}

// Keepers live as long as the plug-in's instances: what was copied outlives
// the editor it was copied in until the last keeper goes, which a host may
// make go on a thread of its own; a keeper that comes after the copy keeps it
// as well.
TEST_F(ClipboardUnderXvfb, AKeptClipboardOutlivesItsEditorUntilTheLastKeeperGoesOnAnyThread)
{
    Ended ended;
    const Window fieldWindow = openField("Keys", ended);
    ASSERT_NE(0u, fieldWindow);
    sendKey(fieldWindow, XK_c, ControlMask);
    ASSERT_TRUE(pumpUntil([&] { return clipboardIsOwned(); }));
    auto first = std::make_unique<ClipboardKeeper>();
    auto last = std::make_unique<ClipboardKeeper>();
    frames[0]->close();
    frames.clear();
    EXPECT_EQ("Keys", clipboardText(display, host));
    first.reset();
    EXPECT_EQ("Keys", clipboardText(display, host));

    std::thread([&] { last.reset(); }).join();
    EXPECT_FALSE(X11ClipboardOwner::running()) << "the clipboard's thread ended with the last keeper";
    XSync(display, False);
    EXPECT_EQ(static_cast<Window>(None), XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False)));
}

TEST_F(ClipboardUnderXvfb, AnotherClientsCopyTakesAKeptClipboardOverForGood)
{
    auto keeper = std::make_unique<ClipboardKeeper>();
    Ended ended;
    const Window fieldWindow = openField("Keys", ended);
    ASSERT_NE(0u, fieldWindow);
    sendKey(fieldWindow, XK_c, ControlMask);
    ASSERT_TRUE(pumpUntil([&] { return clipboardIsOwned(); }));
    frames[0]->close();
    frames.clear();
    OtherClient other(server.getDisplay(), std::string("Their words"));
    EXPECT_EQ("Their words", clipboardText(display, host));
    keeper.reset();
    EXPECT_EQ("Their words", clipboardText(display, host));
}
