/*
 * Checks the camera size by aspect: a narrower screen needs 11.04 * 0.5625 / (1080 / 2340) =
 * 13.455, a wider one keeps 11.04.
 */
#include <gtest/gtest.h>

#include "play/CameraFitBoard.h"

TEST(CameraFitBoard, KeepsTheWidthOnTallScreensAndTheHeightOnWideOnes) {
    struct Case {
        float aspect, size;
    };
    for (Case c : {Case{0.5625f, 11.04f}, Case{1080.0f / 2340, 13.455f}, Case{0.75f, 11.04f}})
        EXPECT_NEAR(CameraFitBoard::FitSize(11.04f, 0.5625f, c.aspect), c.size, 1e-3) << c.aspect;
}
