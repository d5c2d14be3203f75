/*
 * Checks MemoryStream's write, seek, tell and read, including overwriting in the middle, short
 * reads at the end and refused seeks.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/vst3/MemoryStream.h"

using namespace Steinberg;

TEST(MemoryStream, WritesSeeksAndReadsBack)
{
    MemoryStream stream;
    int32 written = 0;
    ASSERT_EQ(stream.write("abcdef", 6, &written), kResultOk);
    EXPECT_EQ(written, 6);

    int64 position = -1;
    ASSERT_EQ(stream.seek(2, IBStream::kIBSeekSet, &position), kResultOk);
    EXPECT_EQ(position, 2);
    // Writing at position 2 overwrites two bytes rather than inserting them, so the length stays
    // 6.
    ASSERT_EQ(stream.write("XY", 2), kResultOk);
    ASSERT_EQ(stream.seek(-1, IBStream::kIBSeekEnd, &position), kResultOk);
    // Minus one from the end of six bytes is position 5.
    EXPECT_EQ(position, 5);

    char text[8] = {};
    ASSERT_EQ(stream.seek(0, IBStream::kIBSeekSet), kResultOk);
    int32 read = 0;
    ASSERT_EQ(stream.read(text, 6, &read), kResultOk);
    EXPECT_EQ(read, 6);
    EXPECT_STREQ(text, "abXYef");
    ASSERT_EQ(stream.tell(&position), kResultOk);
    EXPECT_EQ(position, 6);
}

TEST(MemoryStream, ShortReadReportsWhatWasThere)
{
    MemoryStream stream("abc", 3);
    char text[8] = {};
    int32 read = -1;
    ASSERT_EQ(stream.seek(1, IBStream::kIBSeekSet), kResultOk);
    EXPECT_EQ(stream.read(text, 8, &read), kResultOk);
    // From position 1 of three bytes only two remain, and the short read still answers kResultOk.
    EXPECT_EQ(read, 2);
    EXPECT_STREQ(text, "bc");
    EXPECT_EQ(stream.read(text, 8, &read), kResultOk);
    EXPECT_EQ(read, 0);
}

TEST(MemoryStream, RefusesToSeekBeforeTheStart)
{
    MemoryStream stream("abc", 3);
    // Minus four from the end of three bytes would land before the start, and 7 is not a seek
    // mode; both calls leave the position at 0.
    EXPECT_NE(stream.seek(-4, IBStream::kIBSeekEnd), kResultOk);
    EXPECT_NE(stream.seek(0, 7), kResultOk);
    int64 position = -1;
    ASSERT_EQ(stream.tell(&position), kResultOk);
    EXPECT_EQ(position, 0);
}
