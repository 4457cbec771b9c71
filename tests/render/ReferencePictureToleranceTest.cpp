#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "support/CaseName.h"
#include "support/ImageCompare.h"

namespace {

using Testing::Picture;

// The tolerance the shipped-scene pictures are compared with.
const Testing::ImageTolerance kTolerance{24, 0.0001};

Picture reference() {
    return Picture::Load(std::string(WEDDING_TEST_FIXTURES) + "/render/main-start-portrait.png");
}

std::uint8_t* at(Picture& p, int x, int y) {
    return &p.rgba[Testing::PixelOffset(x, y, p.width)];
}

// Changes to a reference picture, and whether the comparison must still accept it.
struct Perturbation {
    const char* name;
    std::function<void(Picture&)> apply;
    bool accepted;
};

void PrintTo(const Perturbation& p, std::ostream* os) {
    *os << p.name;
}

class PerturbedReference : public ::testing::TestWithParam<Perturbation> {};

// What a newer Mesa or FreeType may change (an edge a pixel over, antialiasing of a different strength)
// passes; what a reader would call a wrong picture (a panel gone, a colour off) fails.
TEST_P(PerturbedReference, IsAcceptedOnlyWhenTheEyeWouldNotMindTheChange) {
    const Picture original = reference();
    ASSERT_GT(original.width, 0) << "the reference picture reads";
    Picture changed = original;
    GetParam().apply(changed);
    ASSERT_NE(changed.rgba, original.rgba) << "the perturbation changes the picture";
    const auto comparison = Testing::ComparePictures(changed, original, kTolerance);
    EXPECT_EQ(comparison.matches, GetParam().accepted) << comparison.message;
}

// Every pixel one step to the right (the first column repeated).
void shiftRight(Picture& p) {
    for (int y = 0; y < p.height; ++y)
        for (int x = p.width - 1; x > 0; --x) std::copy_n(at(p, x - 1, y), 4, at(p, x, y));
}

// Edge pixels (those differing strongly from the pixel to their right) take the mean of the two, as a
// rasteriser with other antialiasing coverage would draw them.
void softenEdges(Picture& p) {
    const Picture before = p;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x + 1 < p.width; ++x) {
            const std::uint8_t* here = &before.rgba[Testing::PixelOffset(x, y, p.width)];
            const std::uint8_t* right = here + 4;
            int largest = 0;
            for (int c = 0; c < 4; ++c) largest = std::max(largest, std::abs(int(here[c]) - int(right[c])));
            if (largest < 64) continue;
            for (int c = 0; c < 4; ++c)
                at(p, x, y)[c] = static_cast<std::uint8_t>((here[c] + right[c] + 1) / 2);
        }
}

// A 48x48 piece of the popup in the middle painted over with the backdrop of the top-left corner.
void missingPanel(Picture& p) {
    std::uint8_t backdrop[4];
    std::copy_n(at(p, 2, 2), 4, backdrop);
    for (int y = p.height / 2 - 24; y < p.height / 2 + 24; ++y)
        for (int x = p.width / 2 - 24; x < p.width / 2 + 24; ++x) std::copy_n(backdrop, 4, at(p, x, y));
}

// Red raised by 40 all over, as a wrong tint would.
void warmerColours(Picture& p) {
    for (std::size_t i = 0; i < p.rgba.size(); i += 4)
        p.rgba[i] = static_cast<std::uint8_t>(std::min(255, p.rgba[i] + 40));
}

INSTANTIATE_TEST_SUITE_P(Changes, PerturbedReference,
                         ::testing::Values(Perturbation{"OnePixelShift", shiftRight, true},
                                           Perturbation{"SofterAntialiasing", softenEdges, true},
                                           Perturbation{"MissingPanel", missingPanel, false},
                                           Perturbation{"WrongColour", warmerColours, false}),
                         Testing::CaseName{});

}  // namespace
