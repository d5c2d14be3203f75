/*
 * Checks FObject reference counting: a new object starts with one reference, and the release that
 * reaches zero destroys it. queryInterface adds a reference only when it hands out an interface.
 */
#include <gtest/gtest.h>

#include "platform/vst3/FObject.h"
#include "platform/vst3/MemoryStream.h"

using namespace Steinberg;

namespace {

// Sets the flag it was given when it is destroyed, so a test can see which release ended it.
class Tracked : public FObject {
public:
    explicit Tracked(bool& destroyed) : destroyed(destroyed) {}
    ~Tracked() override { destroyed = true; }

private:
    bool& destroyed;
};

} // namespace

TEST(FObject, LastReleaseDestroysTheObject)
{
    bool destroyed = false;
    auto* object = new Tracked(destroyed);
    EXPECT_EQ(object->addRef(), 2u);
    EXPECT_EQ(object->release(), 1u);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(object->release(), 0u);
    EXPECT_TRUE(destroyed);
}

TEST(FObject, QueryInterfaceAddsAReferenceOnlyForKnownInterfaces)
{
    auto* stream = new MemoryStream();
    void* face = nullptr;
    ASSERT_EQ(stream->queryInterface(IBStream::iid, &face), kResultOk);
    EXPECT_EQ(face, static_cast<IBStream*>(stream));
    ASSERT_EQ(stream->queryInterface(FUnknown::iid, &face), kResultOk);
    EXPECT_EQ(stream->getRefCount(), 3u);

    face = stream;
    // An unknown interface identifier is refused: face becomes null and no reference is added.
    EXPECT_EQ(stream->queryInterface(FUID{{1, 2, 3, 4}}, &face), kNoInterface);
    EXPECT_EQ(face, nullptr);
    EXPECT_EQ(stream->getRefCount(), 3u);
    stream->release();
    stream->release();
    stream->release();
}
