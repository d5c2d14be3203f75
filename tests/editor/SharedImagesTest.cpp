// Each built-in image is decoded once for all the bitmaps, editors and plug-in
// instances that show it at a time, and freed with the last of them.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "editions/Edition.h"
#include "editor/CVEKBitmap.h"
#include "editor/DecodedImages.h"
#include "editor/EmbeddedImages.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CairoBitmap.h"
#include "platform/gui/SharedPointer.h"
#include "tools/pictures/OffscreenEditor.h"

using namespace VSTGUI;

namespace {

// Counts the images the DecodedImages singleton holds decoded right now. The first test asserts
// zero before it starts, so bitmaps left alive by an earlier test would make it fail.
int decodedImageCount()
{
    return DecodedImages::instance().count();
}

// Yields null when the platform bitmap is not a CairoBitmap; drawsItsPixels treats that as a
// failed draw.
cairo_surface_t* surfaceOf(const SharedPointer<CBitmap>& bitmap)
{
    auto* pixels = dynamic_cast<CairoBitmap*>(bitmap->getPlatformBitmap());
    return pixels ? pixels->getSurface() : nullptr;
}

// Compares height and stride, then memcmp over height × stride bytes. For example, a surface of
// height 71 and stride 284 compares 20164 bytes. Width is not checked on its own, only through the
// stride.
bool samePixels(cairo_surface_t* a, cairo_surface_t* b)
{
    const int height = cairo_image_surface_get_height(a);
    const int stride = cairo_image_surface_get_stride(a);
    return height == cairo_image_surface_get_height(b) && stride == cairo_image_surface_get_stride(b)
           && std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b),
                          static_cast<size_t>(height) * stride)
                  == 0;
}

// Whether the whole bitmap, drawn onto a transparent surface of its size,
// leaves its own pixels there.
bool drawsItsPixels(const SharedPointer<CBitmap>& bitmap)
{
    cairo_surface_t* pixels = surfaceOf(bitmap);
    // A bitmap without a cairo surface counts as not drawing its pixels.
    if (!pixels)
        return false;
    const int width = static_cast<int>(bitmap->getWidth());
    const int height = static_cast<int>(bitmap->getHeight());
    // A new cairo image surface starts fully transparent, so after a plain copy it should hold
    // exactly the bitmap's pixels.
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    {
        // The inner block destroys the draw context before the flush and the readback.
        CDrawContext context(target);
        bitmap->draw(&context, CRect(0, 0, width, height));
    }
    // Cairo requires a flush before reading the image data directly, otherwise pending drawing may
    // be missing from the memcmp.
    cairo_surface_flush(target);
    const bool same = samePixels(target, pixels);
    cairo_surface_destroy(target);
    return same;
}

SharedPointer<CBitmap> bitmapOf(unsigned id)
{
    // VSTGUI objects start with one reference, and the SharedPointer takes a second. forget drops
    // the creation reference so the SharedPointer is the only owner. Without it the bitmap would
    // never be freed and the decoded count would never fall back.
    auto* bitmap = new CVEKBitmap(static_cast<int>(id));
    SharedPointer<CBitmap> held(bitmap);
    bitmap->forget();
    return held;
}

} // namespace

TEST(SharedImages, BitmapsOfOneImageDrawOneDecodedCopyThatGoesWithTheLastOfThem)
{
    ASSERT_EQ(0, decodedImageCount());
    auto first = bitmapOf(10002);
    auto second = bitmapOf(10002);
    auto other = bitmapOf(10016);
    // Two ids are shown, so there are two decodes: both bitmaps of 10002 share one.
    EXPECT_EQ(2, decodedImageCount());
    // The two bitmaps share one pixel buffer, yet each has a distinct surface object.
    EXPECT_EQ(cairo_image_surface_get_data(surfaceOf(first)), cairo_image_surface_get_data(surfaceOf(second)));
    EXPECT_NE(surfaceOf(first), surfaceOf(second)) << "each bitmap draws through a surface of its own";

    first = {};
    // The second bitmap still holds image 10002, so nothing is freed yet.
    EXPECT_EQ(2, decodedImageCount());
    second = {};
    EXPECT_EQ(1, decodedImageCount());
    other = {};
    EXPECT_EQ(0, decodedImageCount());
    // The image is decoded again once its last holder has gone, and it keeps its width of 71.
    EXPECT_EQ(71, bitmapOf(10002)->getWidth()) << "decoded anew once freed";
}

TEST(SharedImages, TwoInstancesEditorsShareTheirImagesAndTheLastToCloseFreesThem)
{
    OffscreenEditor one;
    OffscreenEditor two;
    one.open();
    one.draw();
    const int shown = decodedImageCount();
    EXPECT_GT(shown, 10);
    two.open();
    two.draw();
    // The second editor reuses every image the first one decoded.
    EXPECT_EQ(shown, decodedImageCount());
    // Only runs when clickTx14 reports that it switched the strips; the first click adds the
    // strips' images and the second click removes them again.
    if (one.clickTx14()) {
        one.draw();
        EXPECT_GT(decodedImageCount(), shown) << "the preamplifier's images";
        one.clickTx14();
        EXPECT_EQ(shown, decodedImageCount()) << "they go with the strips";
    }
    one.close();
    // The second editor still shows every image, so closing the first frees none.
    EXPECT_EQ(shown, decodedImageCount());
    two.close();
    EXPECT_EQ(0, decodedImageCount());
}

// The full editor hides the preamplifier strips in two layouts; a moment after
// opening it holds their images, so that TX14 builds them without decoding.
TEST(SharedImages, AfterItsFirstTickTheFullEditorKeepsThePreampImagesUntilItCloses)
{
    if constexpr (Edition::kIsStereo)
        GTEST_SKIP() << "the stereo editor always shows its preamplifier strip";
    // The number of extra decodes the first tick is expected to add.
    constexpr int kPreampImages = 8;
    OffscreenEditor editor;
    editor.open();
    editor.draw();
    const int shown = decodedImageCount();
    editor.tick();
    EXPECT_EQ(shown + kPreampImages, decodedImageCount());
    // The extra images stay decoded after more ticks and both clicks; only closing the editor
    // frees them.
    editor.tick();
    ASSERT_TRUE(editor.clickTx14());
    EXPECT_EQ(shown + kPreampImages, decodedImageCount());
    ASSERT_TRUE(editor.clickTx14());
    EXPECT_EQ(shown + kPreampImages, decodedImageCount()) << "kept while the strips are hidden";
    editor.close();
    EXPECT_EQ(0, decodedImageCount());
}

// The decoded pixels are shared: a view that drew into its bitmap would
// change every other view's picture.
TEST(SharedImages, NoViewOfTheEditorDrawsIntoTheImages)
{
    // Holding a bitmap of every embedded image keeps its decoded pixels alive after the editor
    // closes, so they can be compared afterwards.
    std::vector<SharedPointer<CBitmap>> held;
    for (unsigned i = 0; i < kEmbeddedImageCount; ++i)
        held.push_back(bitmapOf(kEmbeddedImages[i].id));
    {
        OffscreenEditor editor;
        editor.open();
        editor.draw();
        editor.clickTx14();
        editor.draw();
        editor.clickTwoX();
        editor.draw();
        editor.clickTx14();
        editor.draw();
    }
    // Each held bitmap must still match a fresh decode of its embedded data, byte for byte.
    for (unsigned i = 0; i < kEmbeddedImageCount; ++i) {
        const EmbeddedImage& image = kEmbeddedImages[i];
        CairoBitmap* fresh = CairoBitmap::decodePng(image.data, image.size);
        ASSERT_NE(nullptr, fresh) << image.id;
        EXPECT_TRUE(samePixels(fresh->getSurface(), surfaceOf(held[i]))) << image.id;
        // Drops the fresh decode's creation reference.
        fresh->forget();
    }
}

// Two editors on two GUI threads make and drop the same images at once; each
// thread draws what it got.
TEST(SharedImages, BitmapsComeAndGoOnTwoThreadsAtOnce)
{
    // Each thread makes and drops a bitmap of every id for 200 rounds, so decoding and freeing
    // overlap between the threads. drawsItsPixels is called before the && so every bitmap is still
    // drawn after an earlier failure.
    auto drawEachImage = [](bool& allDrawn) {
        const unsigned ids[] = {989, 990, 991, 992, 993, 995, 10003, 10004, 10005, 10006, 10020, 10025};
        allDrawn = true;
        for (int round = 0; round < 200; ++round)
            for (unsigned id : ids)
                allDrawn = drawsItsPixels(bitmapOf(id)) && allDrawn;
    };
    bool firstDrew = false, secondDrew = false;
    // std::thread copies its arguments; std::ref lets each thread write into its own bool here.
    std::thread first(drawEachImage, std::ref(firstDrew));
    std::thread second(drawEachImage, std::ref(secondDrew));
    first.join();
    second.join();
    EXPECT_TRUE(firstDrew);
    EXPECT_TRUE(secondDrew);
    // Once both threads have joined, every image has been freed.
    EXPECT_EQ(0, decodedImageCount());
}
