/*
 * Draws a wave, a needle and a flow into a 400 by 200 picture and looks for their colours row by
 * row. A flow runs down from the needle: the row is the time and the column the place in the wave,
 * wrapping round at the sides. A stroke goes the opposite way, from points in the picture to a
 * flow file, measured from the needle drawn last.
 */
#include "scratch_rig.h"

namespace zomi::engines {
namespace {

using Columns = std::vector<Long>;

/// Four seconds in 400 by 200 pixels: 10 ms to a column, 20 ms to a row.
struct ScratchDrawing : ScratchRig {
    ScratchDrawing() {
        writeTone(440, 4);
        drawWave();
    }

    void drawWave() {
        engine.scratchCreateBitmap({400, 200});
        engine.scratchLoadWave(wavePath);
        engine.scratchDrawWave();
        engine.scratchDeleteWave();
    }

    void repaint(Long needle, Long mouseSpeed = 1000) {
        engine.scratchDrawLine(needle);
        engine.scratchGetLineUpdate();
        engine.scratchStartFlow(flowPath);
        engine.scratchDrawFlow(needle, mouseSpeed, 1234);
        engine.scratchGetFlowUpdate();
        engine.scratchStopFlow();
    }

    void stroke(const std::vector<Point>& points, Long mouseSpeed = 1000) {
        engine.scratchStartPoint(flowPath);
        for (const Point point : points)
            engine.scratchDrawPoint(point, mouseSpeed);
        engine.scratchStopPoint(flowPath);
    }

    Columns columnsIn(Color color, Long y) const {
        Columns found;
        for (Long x = 0; x < engine.picture().width(); ++x)
            if (engine.picture().row(y)[x] == color.pixel())
                found.push_back(x);
        return found;
    }

    Columns flowIn(Long y) const { return columnsIn(ScratchPicture::kFlow, y); }
};

TEST_F(ScratchDrawing, TheWaveFillsThePictureInItsColour) {
    std::vector<std::int16_t> loudThenSilent(8000);
    for (int frame = 0; frame < 2000; ++frame)
        loudThenSilent[frame] = frame % 2 ? 16384 : -16384;
    writeWave(loudThenSilent, kRate, 1);
    engine.scratchRGB({200, 10, 90});
    drawWave();

    // 400 columns share 8000 samples, 20 each, so the 2000 loud ones fill columns 0 to 99. Half of
    // full scale reaches about 50 rows either side of row 100, so row 60 is coloured and row 50 is
    // not.
    EXPECT_EQ(columnsIn({200, 10, 90}, 60).size(), 100);
    EXPECT_EQ(columnsIn({200, 10, 90}, 140).back(), 99);
    EXPECT_EQ(columnsIn(ScratchPicture::kBackground, 50).size(), 400);
    EXPECT_TRUE(columnsIn(ScratchPicture::kBackground, 100).empty()) << "silence is a line";

    engine.scratchDeleteBitmap();
    EXPECT_TRUE(engine.picture().empty());
    wavePath = folder / "missing.wav";
    drawWave();
    EXPECT_EQ(engine.picture(), PixelBuffer({400, 200}, ScratchPicture::kBackground));
}

TEST_F(ScratchDrawing, OneNeedleShowsAndTakesTheFlowAway) {
    const PixelBuffer bare = engine.picture();
    writeFlow({{0, 0}, {4000, 1000}});
    repaint(30);
    for (const auto& [x, shown] : {std::pair{77, 77}, {0, 0}, {400, 399}}) {
        engine.scratchDrawLine(x);
        engine.scratchGetLineUpdate();
        EXPECT_EQ(columnsIn(ScratchPicture::kNeedle, 100), Columns{shown});
    }
    // 400 is still put on the last column, 399, but 401 takes away both the needle and the flow.
    engine.scratchDrawLine(401);
    engine.scratchGetLineUpdate();
    EXPECT_EQ(engine.picture(), bare);
}

TEST_F(ScratchDrawing, TheFlowRunsDownFromTheNeedleAndAroundTheEnds) {
    writeFlow({{0, 0}, {4000, 2000}});
    repaint(100);
    // Row 150 is 3000 ms, where the position is 1500, or 150 columns right of the needle at 100. A
    // speed of 500 halves that to 75, and from 350 the sum of 500 wraps to 100.
    EXPECT_EQ(flowIn(150), Columns{250});
    repaint(100, 500);
    EXPECT_EQ(flowIn(150), Columns{175});
    repaint(350);
    EXPECT_EQ(flowIn(0), Columns{350});
    EXPECT_EQ(flowIn(150), Columns{100});
    EXPECT_LE(flowIn(50).size(), 2) << "no line back across the picture";

    writeFlow({{0, 0}, {8000, -2000}});
    repaint(100);
    // Over 8000 ms a row stands for 40 ms, so row 150 is 6000 ms and 150 columns to the left: 100
    // - 150 + 400 = 350.
    EXPECT_EQ(flowIn(150), Columns{350}) << "a long flow is squeezed to fit";
}

TEST_F(ScratchDrawing, AStrokeStaysWhereItWasDrawnAndPlaysWhatLiesUnderIt) {
    repaint(50, 400);
    std::vector<Point> diagonal;
    for (Long x = 100; x <= 300; ++x)
        diagonal.push_back({x, x / 2});
    stroke(diagonal, 400);
    const PixelBuffer drawn = engine.picture();
    ASSERT_FALSE(flowIn(100).empty());
    EXPECT_NEAR(flowIn(100).front(), 200, 1);
    repaint(50, 400);
    EXPECT_EQ(engine.picture(), drawn);

    // Row 50 is 1000 ms. Column 100 is 50 columns, or 500 ms, from the needle, and at a mouse
    // speed of 400 that takes 500 / 0.4 = 1250.
    EXPECT_EQ(readFlow().front(), (FlowPoint{1000, 1250}));
    const auto take = render(496, 400);
    // The stroke spans 100 rows and 200 columns, 2 seconds each way, so it plays 2 seconds in two
    // channels at speed 1.
    EXPECT_EQ(take.size(), 2 * 2 * kRate);
    for (std::size_t frame = kRate / 10; frame < kRate * 19 / 10; frame += 100)
        ASSERT_NEAR(speedOf(take, 440, frame, 10), 1, 0.03) << frame;
}

TEST_F(ScratchDrawing, ALevelOrRisingStrokeIsAFlowButADotIsNot) {
    repaint(0);
    stroke({{0, 100}, {80, 100}, {40, 20}});
    const Flow level = readFlow();
    ASSERT_FALSE(level.empty());
    // By its rows alone the stroke would stand still at 2000 ms and then run backward. Time goes
    // on instead: 800 to the right and 400 back add 150 ms, which is 8 positions to a millisecond.
    EXPECT_EQ(level.back(), (FlowPoint{2150, 400}));

    stroke({});
    // An empty stroke, a dot and a stop without a start all have to leave the earlier flow in the
    // file.
    stroke({{5, 5}, {5, 5}});
    engine.scratchStopPoint(flowPath);
    EXPECT_EQ(readFlow(), level);
}

} // namespace
} // namespace zomi::engines
