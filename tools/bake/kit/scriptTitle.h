// The large hand-lettered words of a celebration.
#pragma once

#include "bake/kit/lettering.h"

namespace roamly::bake {

struct ScriptTitle {
    double size = 96;
    /// Of the thick edge around the cream letters.
    Color color = palette::red;
    double maxWidth = 0;
    double rotation = -5;
};

void drawScriptTitle(Canvas& canvas, std::string_view words, Point at, const ScriptTitle& style);

} // namespace roamly::bake
