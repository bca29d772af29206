// A soft tag that keeps a line of text legible on a pale or busy backdrop.
#pragma once

#include "engine/box.h"
#include "ui/style.h"
#include "ui/vocabulary.h"

namespace roamly::ui {

/// A rounded, half-clear tag centred on `place`, to be added just before the text it stands
/// behind: navy behind light lettering, paper behind dark. Its size is the caller's, once the
/// text has its final size.
inline engine::Shape& addTextTag(Group& parent, Point place, bool isBehindLightLettering,
                                 double cornerRadius)
{
    const Color ground = isBehindLightLettering ? colors::navy : colors::paper;
    return engine::addRect(parent, {}, place,
                           {.fill = ground.faded(0.55), .cornerRadius = cornerRadius});
}

} // namespace roamly::ui
