#include <gtest/gtest.h>

#include "platform/gui/CRect.h"

using namespace VSTGUI;

TEST(CRect, ContainsItsLeftAndTopEdgesButNotItsRightAndBottom)
{
    const CRect rect(10, 20, 30, 40);
    const struct {
        CPoint point;
        bool inside;
    } cases[] = {
        {{10, 20}, true},   {{29.999, 39.999}, true}, {{30, 25}, false}, {{15, 40}, false},
        {{9.999, 25}, false}, {{15, 19.999}, false},  {{20, 30}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.inside, rect.pointInside(c.point)) << c.point.x << "," << c.point.y;
}

TEST(CRect, BoundUniteAndOverlap)
{
    CRect a(0, 0, 10, 10);
    EXPECT_EQ(CRect(5, 5, 10, 10), CRect(a).bound(CRect(5, 5, 20, 20)));
    EXPECT_TRUE(CRect(a).bound(CRect(20, 20, 30, 30)).isEmpty());
    EXPECT_EQ(CRect(0, 0, 30, 30), CRect(a).unite(CRect(20, 20, 30, 30)));
    // An empty rectangle adds nothing to a union and takes what it is united with.
    EXPECT_EQ(a, CRect(a).unite(CRect()));
    EXPECT_EQ(a, CRect().unite(a));
    // Edges that touch count as overlapping.
    EXPECT_TRUE(a.rectOverlap(CRect(10, 0, 20, 10)));
    EXPECT_FALSE(a.rectOverlap(CRect(10.5, 0, 20, 10)));
}
