// Where Debian keeps the only fonts that artwork may use.
#pragma once

namespace roamly::bake::fontFiles {

// The two named paths are used again in the list below, so a file that moves is changed in one
// place.
constexpr auto robotoRegular =
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf";
constexpr auto robotoBold = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf";

// These are files, not families, so each weight needs an entry of its own: League Spartan has
// three.
constexpr const char* all[] = {
    robotoRegular,
    robotoBold,
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf",
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Medium.otf",
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf",
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf",
    "/usr/share/fonts/opentype/lobster/lobster.otf",
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
};

} // namespace roamly::bake::fontFiles
