// What stands above the board in each page's example.
#pragma once

#include "bake/kit/canvas.h"

namespace roamly::bake::help {

// These match the plain function pointer in Page::drawPanel, so they can be put straight into a
// page. The caller moves the origin to the panel's place first; the functions draw around it and
// return nothing.
void drawThemePanel(Canvas& canvas);
void drawAlphabetPanel(Canvas& canvas);
void drawBlanksPanel(Canvas& canvas);
void drawPairsPanel(Canvas& canvas);
void drawPhrasePanel(Canvas& canvas);
void drawLengthsPanel(Canvas& canvas);
void drawCluesPanel(Canvas& canvas);
void drawWordListPanel(Canvas& canvas);
void drawInitialsPanel(Canvas& canvas);
void drawBridgesPanel(Canvas& canvas);
void drawQuickCluesPanel(Canvas& canvas);
void drawCrosswordPanel(Canvas& canvas);
void drawPhotoPanel(Canvas& canvas);
void drawQuizPanel(Canvas& canvas);
void drawTwoWayPanel(Canvas& canvas);

} // namespace roamly::bake::help
