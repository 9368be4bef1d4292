/*
 * Paints drawings onto a Canvas and judges the result by the pixels read back. Most checks use the
 * red channel, and distances are taken from pixel centres, half a unit in from the corner. Soft
 * edges, seams, line widths and enlargement are covered.
 */
#include <gtest/gtest.h>

#include <set>

#include "art/grid.h"
#include "art/kit.h"
#include "tests/support/canvas.h"

namespace tenfold {
namespace {

using namespace art;

TEST(Painter, AFadingBoxIsEvenInsideAndSmoothAtItsCorners) {
    Canvas canvas{100, 100};
    // Black at half opacity leaves half of the paper's red, which is where the 123 below comes
    // from.
    canvas.paint(at({50, 50}, square(100, 0, 30), 1, 0.5));
    const auto red = [&](int x, int y) { return static_cast<int>(canvas.at(x, y) >> 16); };
    std::set<int> shadesOfACorner;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (distance({x + 0.5, y + 0.5}, {50, 50}) < 49) {
                ASSERT_NEAR(red(x, y), 123, 2) << x << ", " << y;
            }
            if (x < 30 && y < 30) shadesOfACorner.insert(red(x, y));
        }
    }
    EXPECT_EQ(canvas.at(0, 0), kPaper);
    EXPECT_GT(shadesOfACorner.size(), 10);
}

TEST(Painter, AtAnyScaleNeighboursMeetAndGridLinesAreEven) {
    Canvas canvas{600, 20};
    for (double scale = 0.2; scale < 1; scale += 0.037) {
        Drawing row;
        // Boxes 12 wide centred on 6, 18, 30 and so on share their edges exactly. At most scales
        // those edges fall inside a pixel, where blending two partial covers would let paper show
        // through.
        for (int i = 0; i < 50; ++i) row += at({6 + 12.0 * i, 0}, box({12, 200}, 0));
        canvas.paint(at({}, row, scale));
        // The bound stops short of the row's right end, whose last pixel may be partly covered: at
        // scale 0.2 the row ends at 120 and the last x checked is 118.
        for (int x = 0; x < 599 * scale - 1; ++x) ASSERT_EQ(canvas.at(x, 5), 0) << scale;

        canvas.paint(at({300, 27 * scale}, Grid{}.sheet(), scale));
        std::multiset<int> widths;
        for (int x = 0, width = 0; x < 600; ++x) {
            // Only the exact line colour counts, so a blurred edge narrows a run. At least eight
            // lines must then share the smallest width.
            if (canvas.at(x, 0) == kLine) {
                ++width;
            } else if (width > 0) {
                widths.insert(std::exchange(width, 0));
            }
        }
        EXPECT_GE(widths.count(*widths.begin()), 8) << scale;
    }
}

TEST(Painter, TextAndImagesAreCentredAndAsSharpWhenEnlarged) {
    for (const Drawing& drawing : {text("H", kLabel), image(assets::cross, 30)}) {
        Canvas canvas{400, 400};
        canvas.paint(at({200, 200}, drawing));
        canvas.paint(at({200, 200}, drawing, 9));
        Point sum;
        double solid = 0;
        double blurred = 0;
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 400; ++x) {
                const Colour red = canvas.at(x, y) >> 16;
                // Reds between the two limits are edge pixels. Enlarging a small raster nine times
                // would widen that band beyond a tenth of the solid area.
                if (red > 0x68 && red < 0xF0) ++blurred;
                if (red > 0x68) continue;
                ++solid;
                sum = sum + Point{x + 0.5, y + 0.5};
            }
        }
        ASSERT_GT(solid, 5000);
        EXPECT_LT(blurred, solid / 10);
        EXPECT_LT(distance(sum * (1 / solid), {200, 200}), 2);
    }
}

}  // namespace
}  // namespace tenfold
