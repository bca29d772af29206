// What the completion panels share: a ticket that leaves the status bar in view, with a small
// travel poster printed on it.
#pragma once

#include "bake/kit/buttons.h"
#include "bake/kit/figures.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"

namespace roamly::bake::completion {

constexpr double cardLeft = -259;
constexpr double cardWidth = 518;
constexpr double cardBottom = 414;

Rect cardArea(Variant variant);
/// The whole width of the card, from one height to another.
Rect strip(double top, double bottom);

/// Draws the card, and `print` on its paper only.
void drawTicket(Canvas& canvas, const Rect& area, const std::vector<double>& perforations,
                const Canvas::Drawing& print);

/// Rays spread from `sun`.
void drawSky(Canvas& canvas, const Rect& area, Color above, Color below, Point sun);
/// Two rows of clouds across the card, resting on `y`.
void drawCloudBank(Canvas& canvas, double y, Color front, Color behind);
/// Scraps of confetti and glints, the same at every bake.
void drawConfetti(Canvas& canvas, const Rect& area, int count);
/// The airliner, climbing, with its trail behind it.
void drawClimbingAirliner(Canvas& canvas, Point centre, double length);

/// A cream note with an airmail edge, lifted off the card by its shadow.
void drawAirmailNote(Canvas& canvas, const Rect& area, double cornerRadius, double borderWidth,
                     const Shadow& shadow);
/// Gold script with a deep outline.
void drawHeadline(Canvas& canvas, std::string_view words, Point at, double size,
                  double maxWidth = 460);
/// Small spaced capitals.
void drawCaption(Canvas& canvas, std::string_view words, Point at, double size, Color color);
void drawStopwatch(Canvas& canvas, Point centre, double radius);

void addFirstSolve(Jobs& jobs);
void addRateIt(Jobs& jobs);
void addNewTier(Jobs& jobs);
void addTimePanels(Jobs& jobs);
void addJourneyEnd(Jobs& jobs);
void addSharing(Jobs& jobs);

} // namespace roamly::bake::completion
