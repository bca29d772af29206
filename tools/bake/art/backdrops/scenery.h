// The pieces that the five backdrops are composed of, measured from the screen's top left corner.
#pragma once

#include "bake/kit/motifs.h"
#include "platform/random.h"

namespace roamly::bake::backdrops {

using platform::Random;

constexpr double screenWidth = 768;
constexpr double screenHeight = 1150;

/// The game writes straight onto the sky above this line, so it stays one quiet tone there.
constexpr double quietUntil = 480;

struct Sky {
    Color color;
    /// What the colour turns into towards the sun.
    Color glow;
    Point sun;
    double sunRadius;
    Color sunColor;
};

// Each season draws its land in front of its sky. The puzzle's title line runs across at y = 975.
void drawClassic(Canvas& canvas);
void drawWinter(Canvas& canvas);
void drawSpring(Canvas& canvas);
void drawSummer(Canvas& canvas);
void drawAutumn(Canvas& canvas);

void drawSky(Canvas& canvas, const Sky& sky);

/// Ground down to the bottom of the screen, under heights spread evenly across it.
Shape hills(const std::vector<double>& heights);
/// Billows along a line, filled down to the bottom of the screen.
Shape cloudBank(double y, double billow, int seed);

struct Peak {
    Point top;
    double height;
    Color rock;
    Color snow;
};
void drawPeak(Canvas& canvas, const Peak& peak);
void drawPine(Canvas& canvas, Point foot, double height, Color color, bool snowy = false);
void drawRoundTree(Canvas& canvas, Point foot, double height, Color leaves);
void drawCottage(Canvas& canvas, Point foot, double width, Color walls, Color roof);
void drawBalloon(Canvas& canvas, Point centre, double radius, Color color);
void drawBirds(Canvas& canvas, Point leader, int count, Color color);

} // namespace roamly::bake::backdrops
