// The reward tickets, and the Daily panel whose streak leads to them.
#pragma once

#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"
#include "bake/kit/titles.h"

namespace roamly::bake::chanceRewards {

void addPrizes(Jobs& jobs);
void addTickets(Jobs& jobs);
void addCelebrations(Jobs& jobs);
void addDailyPanel(Jobs& jobs);
void addHelpPages(Jobs& jobs);

/// A prize's tile, by its code, 126 by 106 around the origin.
void drawPrizeTile(Canvas& canvas, int code);

void drawBulb(Canvas& canvas, Point centre, double height);
/// A small golden reward ticket.
void drawGoldenTicket(Canvas& canvas, Point centre, double width, double rotation = -8);
/// Fills the clip with a colour and rays of light from `sun`.
void drawRadiance(Canvas& canvas, Point sun, double radius, Color color);

} // namespace roamly::bake::chanceRewards
