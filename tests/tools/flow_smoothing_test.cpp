#include "harness/rig.h"

#include <gmock/gmock.h>

#include "engines/flow.h"
#include "tools/flow_smoothing.h"

namespace zomi::test {
namespace {

using namespace testing;

std::vector<float> smoothed(const engines::Flow& flow, double pitchSpeed = 1) {
    Rig rig;
    GlätteFlow(rig.files, rig.folder.write("f", engines::encodeFlow(flow)), pitchSpeed);
    std::vector<float> positions;
    for (const auto& point : engines::decodeFlow(rig.folder.read("f")))
        positions.push_back(point.Position);
    return positions;
}

TEST(FlowSmoothing, ResamplesAndAveragesWithNarrowerWindowsAtTheEnds) {
    EXPECT_THAT(smoothed({{0, 0}, {100, 10}}),
                Pointwise(FloatEq(), {0.F, 1.F, 2.F, 3.F, 4.F, 54.F / 11, 53.F / 9, 48.F / 7, 7.8F,
                                      26.F / 3, 9.F}));
    const auto line = smoothed({{0, 0}, {150, 30}}, 2);
    ASSERT_EQ(line.size(), 31U);
    EXPECT_THAT((std::vector{line[6], line[7], line[23], line[24]}),
                Pointwise(FloatEq(), {6.F, 6.5F, 22.5F, 328.F / 14}));
    EXPECT_EQ(smoothed({{0, 0}, {1234, 1}}).size(), 124U);
    EXPECT_EQ(smoothed({{0, 0}, {1236, 1}}).size(), 125U);
    EXPECT_THAT(smoothed({{0, 4}, {100, 10}}, 0), ElementsAre(4));
}

TEST(FlowSmoothing, LeavesAloneWhatGivesNoSensibleGrid) {
    EXPECT_THAT(smoothed({{70, 1}}), ElementsAre(1));
    EXPECT_THAT(smoothed({{0, 1}, {-500, 2}}), ElementsAre(1, 2));
    EXPECT_THAT(smoothed({{0, 1}, {2'000'000'000, 2}}), ElementsAre(1, 2));
}

} // namespace
} // namespace zomi::test
