/*
 * Checks the images built into the editor against kImages. The first test reads each image's raw
 * data through getVEKBinaryData, checks its size and PNG signature, then loads it as a CVEKBitmap
 * and scans every stacked frame of its cairo surface for ink. The second test checks that ids
 * without an image give null data and a bitmap that draws no visible pixel.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>

#include "editor/CVEKBitmap.h"
#include "editor/VEKBinaryData.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CairoBitmap.h"

using namespace VSTGUI;

namespace {

// One row of kImages; frames counts the equal-height frames stacked top to bottom, so height must
// divide by frames.
struct ImageLayout {
    unsigned id;
    int width;
    int height;
    int frames;
};

// Every built-in image with its size and its number of stacked frames.
constexpr ImageLayout kImages[] = {
    {988, 394, 16, 1},     {989, 12, 45, 3},      {990, 12, 42, 3},       {991, 12, 42, 3},
    {992, 36, 45, 3},      {993, 42, 45, 3},      {995, 31, 70, 5},       {10000, 125, 448, 1},
    {10001, 71, 1704, 24}, {10002, 71, 9159, 129}, {10003, 36, 162, 3},   {10004, 37, 162, 3},
    {10005, 35, 162, 3},   {10006, 21, 44, 2},    {10007, 940, 505, 1},   {10008, 125, 448, 1},
    {10009, 125, 448, 1},  {10010, 42, 102, 3},   {10011, 42, 102, 3},    {10012, 42, 102, 3},
    {10013, 121, 101, 1},  {10014, 121, 101, 1},  {10015, 121, 101, 1},   {10016, 82, 8282, 101},
    {10017, 82, 984, 12},  {10018, 49, 152, 2},   {10019, 47, 460, 5},    {10020, 44, 72, 2},
    {10021, 112, 112, 1},  {10022, 89, 487, 1},   {10023, 771, 192, 6},   {10024, 13, 448, 1},
    {10025, 46, 57, 3},    {10026, 42, 102, 3},   {10107, 394, 480, 1},   {10122, 89, 462, 1},
    {10125, 19, 297, 3},
};

// True when any pixel of the band of rows is not fully transparent.
bool hasInk(cairo_surface_t* surface, int top, int height)
{
    // Flush so that drawing cairo still holds is written out before the pixel data is read
    // directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows are stepped by stride, not by width times four, because cairo may pad each row; in
    // ARGB32 the top byte of each pixel is its alpha.
    for (int y = top; y < top + height; ++y)
        for (int x = 0; x < width; ++x)
            if (reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24)
                return true;
    return false;
}

} // namespace

TEST(EmbeddedImages, EveryImageIsAPngOfItsSizeWithSomethingInEveryFrame)
{
    for (const ImageLayout& image : kImages) {
        unsigned size = 0;
        const void* data = getVEKBinaryData(image.id, size);
        ASSERT_NE(nullptr, data) << image.id;
        ASSERT_GT(size, 8u) << image.id;
        EXPECT_EQ(0, std::memcmp(data, "\x89PNG\r\n\x1a\n", 8)) << image.id;

        CVEKBitmap bitmap(static_cast<int>(image.id));
        EXPECT_EQ(image.width, bitmap.getWidth()) << image.id;
        EXPECT_EQ(image.height, bitmap.getHeight()) << image.id;
        // An exact division keeps the frame bands from leaving the last rows unscanned.
        ASSERT_EQ(0, image.height % image.frames) << image.id;
        auto* pixels = dynamic_cast<CairoBitmap*>(bitmap.getPlatformBitmap());
        ASSERT_NE(nullptr, pixels) << image.id;
        // For example, id 10001 is 1704 rows in 24 frames, so 71 rows each; frame 2 spans rows 142
        // to 212.
        const int frameHeight = image.height / image.frames;
        for (int frame = 0; frame < image.frames; ++frame)
            EXPECT_TRUE(hasInk(pixels->getSurface(), frame * frameHeight, frameHeight))
                << image.id << " frame " << frame;
    }
}

TEST(EmbeddedImages, AnIdWithoutAnImageGivesAnEmptyBitmapThatDrawsNothing)
{
    // Each id sits beside or between ids of kImages, or is zero.
    for (unsigned id : {0u, 994u, 987u, 996u, 10027u, 10108u}) {
        // Preset to a non-zero value so the test shows the call writes zero.
        unsigned size = 123;
        EXPECT_EQ(nullptr, getVEKBinaryData(id, size)) << id;
        EXPECT_EQ(0u, size) << id;

        CVEKBitmap bitmap(static_cast<int>(id));
        EXPECT_EQ(400, bitmap.getWidth()) << id;
        EXPECT_EQ(350, bitmap.getHeight()) << id;
        // The surface is larger than the bitmap's reported size, so any ink the draw leaves falls
        // inside the scanned area.
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 500, 400);
        {
            CDrawContext context(surface);
            bitmap.draw(&context, CRect(0, 0, 500, 400));
        }
        EXPECT_FALSE(hasInk(surface, 0, 400)) << id;
        cairo_surface_destroy(surface);
    }
}
