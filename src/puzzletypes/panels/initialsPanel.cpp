/*
 * Lays out a tile for each wanted letter, in the order that wantedInitials gives them, and dims a
 * tile when its word is found. The order carries the link: tiles_ is filled row by row, and a
 * find's place is used directly as an index into it.
 */
#include "puzzletypes/panels/initialsPanel.h"

#include <fmt/core.h>

namespace roamly::puzzletypes {
namespace {

constexpr double headingSize = 48;
constexpr std::size_t alphabetRow = 9;
constexpr Size alphabetTile{45, 50};
constexpr Size mediumTile{52, 58};
constexpr Size largeTile{68, 75};
/// The alphabet ends no lower than a star row does, so that the message line under it has room to
/// swell with a found word.
constexpr double alphabetHeadingY = -399;
constexpr double alphabetTopRowY = -322;

} // namespace

InitialsPanel::InitialsPanel(Group& parent, const PanelSetting& setting, Initials initials)
    : Panel(parent, setting)
{
    const std::string letters = wantedInitials(initials, puzzle().answers());
    if (initials == Initials::ofTheSamples) {
        addHeading(puzzle().puzzleText, -360, headingSize);
        // Seven large tiles take 476 across; from eight letters on, the medium size keeps the
        // single row narrow.
        addRow(letters, letters.size() > 7 ? mediumTile : largeTile, -250);
        return;
    }
    addHeading(puzzle().puzzleText, alphabetHeadingY, headingSize);
    double y = alphabetTopRowY;
    // The full alphabet makes rows of 9, 9 and 8 letters at -322, -272 and -222.
    for (std::size_t first = 0; first < letters.size(); first += alphabetRow) {
        addRow(letters.substr(first, alphabetRow), alphabetTile, y);
        y += alphabetTile.height;
    }
}

void InitialsPanel::addRow(std::string_view letters, Size tile, double y)
{
    // Centres the row on 0: nine tiles of 45 have their centres from -180 to 180.
    double x = -static_cast<double>(letters.size() - 1) * tile.width / 2;
    for (const char letter : letters) {
        // The images are numbered from 1 for A, so C is 3. The letters must be capitals.
        const std::string art = fmt::format("gfx/atoz/{}.png", letter - 'A' + 1);
        tiles_.push_back(&addImage(*this, art, tile, {x, y}));
        x += tile.width;
    }
}

void InitialsPanel::onFound(const Finds& finds, bool /*restoring*/)
{
    for (const Find& find : finds)
        tiles_[find.place]->alpha = 0.2;
}

} // namespace roamly::puzzletypes
