// ZmReal, ZmPoint, ZmRect and their integer conversions.
#include <gtest/gtest.h>

#include <cmath>

#include "host/core/DebugAssert.h"
#include "host/core/ZmRect.h"

namespace core_values_test {

namespace {

// The operands are exact in binary, so the results carry no rounding error.
TEST(GeometryTest, PointArithmetic) {
  ZmPoint p(1, 2);
  ZmPoint q(0.5, -1);
  EXPECT_EQ(p + q, ZmPoint(1.5, 1));
  EXPECT_EQ(p - q, ZmPoint(0.5, 3));
  EXPECT_EQ(-p, ZmPoint(-1, -2));
  EXPECT_EQ(p * 2.0, ZmPoint(2, 4));
  EXPECT_EQ(2.0 * p, ZmPoint(2, 4));
  EXPECT_EQ(p / 2.0, ZmPoint(0.5, 1));
  // X() gives a reference to the coordinate, so this changes p itself; the operators above left p
  // at (1, 2).
  p.X() += 1;
  p.SetY(7);
  EXPECT_EQ(p.X(), 2);
  EXPECT_EQ(p.Y(), 7);
  // Halves round away from zero: 1.5 becomes 2 and -1.5 becomes -2, while 1.49 goes to 1.
  EXPECT_EQ(ZmPoint(1.5, -1.5).ToPixel(), (ZmPixelPoint{2, -2}));
  EXPECT_EQ(ZmPoint(1.49, 0.2).ToPixel(), (ZmPixelPoint{1, 0}));
}

TEST(GeometryTest, RectBasics) {
  ZmRect r(10, 20, 110, 70);
  EXPECT_EQ(r.Width(), 100);
  EXPECT_EQ(r.Height(), 50);
  EXPECT_EQ(r.GetCenter(), ZmPoint(60, 45));
  EXPECT_EQ(r.LeftTop(), ZmPoint(10, 20));
  EXPECT_EQ(r.RightBottom(), ZmPoint(110, 70));
  EXPECT_FALSE(r.IsEmpty());
  EXPECT_TRUE(ZmRect().IsEmpty());
  EXPECT_TRUE(ZmRect(0, 0, 10, 0).IsEmpty());
  // A right edge left of the left edge also counts as empty, not just a zero width or height.
  EXPECT_TRUE(ZmRect(5, 0, 0, 10).IsEmpty());
  // The last two arguments are a size, not a corner: right is 1 + 3 = 4 and bottom is 2 + 4 = 6.
  EXPECT_EQ(ZmRect::FromOriginAndSize(1, 2, 3, 4), ZmRect(1, 2, 4, 6));
  r.Right() = 120;
  EXPECT_EQ(r.Width(), 110);
  // Setting a size keeps the left and top edges and moves the opposite ones: 10 + 10 = 20 and 20 +
  // 5 = 25.
  r.SetWidth(10);
  r.SetHeight(5);
  EXPECT_EQ(r, ZmRect(10, 20, 20, 25));
}

// The left and top edges belong to the rectangle, the right and bottom ones do not, so two
// rectangles sharing an edge never both contain a point on it.
TEST(GeometryTest, ContainsIsHalfOpen) {
  const ZmRect r(0, 0, 10, 10);
  EXPECT_TRUE(r.Contains(ZmPoint(0, 0)));
  EXPECT_TRUE(r.Contains(ZmPoint(9.99, 5)));
  EXPECT_FALSE(r.Contains(ZmPoint(10, 5)));
  EXPECT_FALSE(r.Contains(ZmPoint(5, 10)));
  EXPECT_FALSE(r.Contains(ZmPoint(-0.01, 5)));
  // For a rectangle inside another, shared right and bottom edges are allowed: 10 fits within 10,
  // but 11 does not.
  EXPECT_TRUE(r.Contains(ZmRect(2, 2, 10, 10)));
  EXPECT_FALSE(r.Contains(ZmRect(2, 2, 11, 10)));
  EXPECT_FALSE(r.Contains(ZmRect()));
}

TEST(GeometryTest, IntersectAndUnion) {
  ZmRect a(0, 0, 10, 10);
  ZmRect b(5, 5, 15, 15);
  EXPECT_TRUE(a.Intersects(b));
  // The overlap takes the larger left and top, 5 and 5, and the smaller right and bottom, 10 and
  // 10. The union takes the opposite choices.
  EXPECT_EQ(ZmRect::Intersection(a, b), ZmRect(5, 5, 10, 10));
  EXPECT_EQ(ZmRect::Union(a, b), ZmRect(0, 0, 15, 15));
  ZmRect c(10, 0, 20, 10);  // touches a: no overlap
  EXPECT_FALSE(a.Intersects(c));
  ZmRect d = a;
  // Intersect works in place. With no overlap it returns false and leaves the rectangle empty, so
  // d no longer holds a copy of a.
  EXPECT_FALSE(d.Intersect(c));
  EXPECT_TRUE(d.IsEmpty());
  // Union with an empty rectangle gives the other one, so an empty rectangle is a fit start for
  // collecting bounds.
  ZmRect e = ZmRect();
  e.Union(a);
  EXPECT_EQ(e, a);
  e.Union(ZmRect(100, 100, 100, 200));  // empty: ignored
  EXPECT_EQ(e, a);
}

TEST(GeometryTest, InsetMoveNormalize) {
  ZmRect r(0, 0, 10, 20);
  // Each side moves inwards, so the width shrinks by twice the amount: 10 - 2 = 8, and 20 - 4 = 16
  // for the height. Negative amounts grow it again.
  r.Inset(1, 2);
  EXPECT_EQ(r, ZmRect(1, 2, 9, 18));
  r.Inset(-1, -2);
  EXPECT_EQ(r, ZmRect(0, 0, 10, 20));
  r.MoveTo(5, 5);
  EXPECT_EQ(r, ZmRect(5, 5, 15, 25));
  r.MoveRel(-5, 1);
  EXPECT_EQ(r, ZmRect(0, 6, 10, 26));
  r.MoveTo(ZmPoint(1, 1));
  EXPECT_EQ(r.LeftTop(), ZmPoint(1, 1));
  // The edges are given in reverse order; Normalize swaps them so that left and top are the
  // smaller ones.
  ZmRect n(10, 10, 0, 0);
  n.Normalize();
  EXPECT_EQ(n, ZmRect(0, 0, 10, 10));
}

TEST(GeometryTest, PixelConversions) {
  const ZmRect r(0.5, 1.2, 10.1, 19.9);
  // The enclosing pixel rectangle rounds left and top down and right and bottom up: 0.5 to 0, 1.2
  // to 1, 10.1 to 11, 19.9 to 20. The rounded form takes the nearest pixel for each edge.
  EXPECT_EQ(r.ToPixelRect(), (ZmPixelRect{0, 1, 11, 20}));
  EXPECT_EQ(r.ToRoundedPixelRect(), (ZmPixelRect{1, 1, 10, 20}));
  EXPECT_EQ(ZmRect(-0.5, -1.5, 0, 0).ToPixelRect(), (ZmPixelRect{-1, -2, 0, 0}));
  EXPECT_EQ(r.ToPixelRect().Width(), 11);
}

// One real value with its expected result for both integer widths. A null assertion text means the
// conversion must raise nothing.
struct IntCase {
  ZmReal value;
  int32 int32Value;
  const char* int32Assertion;
  int16 int16Value;
  const char* int16Assertion;
};

// Conversion cuts off the fraction, clamps to the nearest limit when out of range, and gives 0 for
// NaN. The range applies after cutting: 32767.9 and -32768.5 both fit int16 without an assertion.
TEST(GeometryTest, RealToIntegerConversions) {
  const IntCase cases[] = {
      {2.9, 2, nullptr, 2, nullptr},
      {-2.9, -2, nullptr, -2, nullptr},
      {32767.9, 32767, nullptr, 32767, nullptr},
      {-32768.5, -32768, nullptr, -32768, nullptr},
      {40000, 40000, nullptr, 32767, "r.fRealValue <= kMaxInt16"},
      {-40000, -40000, nullptr, -32768, "r.fRealValue >= kMinInt16"},
      {3e9, 2147483647, "Value 3000000000.0000 is too large to convert to int32", 32767, "r.fRealValue <= kMaxInt16"},
      {-3e9, -2147483647 - 1, "Value -3000000000.0000 is too small to convert to int32", -32768,
       "r.fRealValue >= kMinInt16"},
      {std::nan(""), 0, "r.fRealValue is not a number", 0, "r.fRealValue is not a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Cleared before each conversion, so that the records belong to that one call.
    DebugAssertions::Clear();
    EXPECT_EQ(ToInt32(c.value), c.int32Value);
    if (c.int32Assertion) {
      EXPECT_TRUE(DebugAssertions::WasRaised(c.int32Assertion));
      // NaN is not greater than 0, so it picks the "too small" pattern, which its own message
      // cannot match; the isnan test lets that row pass.
      EXPECT_TRUE(DebugAssertions::WasRaisedMatching(c.value > 0 ? "Value %4.4f is too large to convert to int32"
                                                                 : "Value %4.4f is too small to convert to int32") ||
                  std::isnan(c.value));
    } else {
      EXPECT_EQ(DebugAssertions::Count(), 0u);
    }
    DebugAssertions::Clear();
    EXPECT_EQ(ToInt16(c.value), c.int16Value);
    if (c.int16Assertion)
      EXPECT_TRUE(DebugAssertions::WasRaised(c.int16Assertion));
    else
      EXPECT_EQ(DebugAssertions::Count(), 0u);
  }
  DebugAssertions::Clear();
  EXPECT_EQ(ToInt32Rounded(2.5), 3);
  EXPECT_EQ(ToInt32Rounded(-2.5), -3);
  // In binary 0.1 + 0.2 is not exactly 0.3, so the comparison allows a tiny difference; 0.0001 is
  // already too much.
  EXPECT_TRUE(ZmRealEqual(0.1 + 0.2, 0.3));
  EXPECT_FALSE(ZmRealEqual(1.0, 1.0001));
}

}  // namespace

}  // namespace core_values_test
