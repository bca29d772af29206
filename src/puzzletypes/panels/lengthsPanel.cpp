#include "puzzletypes/panels/lengthsPanel.h"

#include <algorithm>
#include <fmt/core.h>

namespace roamly::puzzletypes {
namespace {

/// In the proportions of the stars' pictures.
constexpr Size starSize{31, 30};
constexpr int mostRowsUnderHeading = 3;
/// Rows longer than this set their stars closer together.
constexpr int roomyRow = 6;

/// The labels move left as the longest row grows, so that the block stays near the middle.
double labelX(int longestRow)
{
    const bool isCloseSet = longestRow > roomyRow && longestRow <= 10;
    return -50 - 18 * (longestRow - (isCloseSet ? 4 : 3));
}

} // namespace

LengthsPanel::LengthsPanel(Group& parent, const PanelSetting& setting) : Panel(parent, setting)
{
    std::map<std::size_t, int> wanted;
    int longestRow = 3;
    for (const std::string& answer : puzzle().puzzleAnswers)
        longestRow = std::max(longestRow, ++wanted[answer.size()]);

    const int rows = static_cast<int>(wanted.size());
    const double pitch = 63 - (rows - 1) * 4;
    double line = -320 - (rows - 1) * pitch / 2;
    if (rows <= mostRowsUnderHeading) {
        addHeading("Find words of the following lengths", -410, 46);
        line += 50;
    }
    for (const auto& [length, stars] : wanted) {
        addRow(length, stars, longestRow, line);
        line += pitch;
    }
}

void LengthsPanel::addRow(std::size_t length, int stars, int longestRow, double line)
{
    const Point label{labelX(longestRow), line - ui::topInset(screenShape()) / 2};
    addImage(*this, fmt::format("gfx/misc/{}letterWordsIcon.png", length), {200, 40}, label);

    const double step = longestRow > roomyRow ? 31 : 36;
    StarLayout layout{.blank = starSize, .star = starSize, .sparkleLine = line - 2};
    for (int star = 0; star < stars; ++star)
        layout.slots.push_back(label + Point{120 + star * step, -2});
    rowOfLength_[length] = &addStarRow(std::move(layout));
}

void LengthsPanel::onFound(const Finds& finds, bool /*restoring*/)
{
    for (const Find& find : finds)
        rowOfLength_.at(find.word.size())->fillNext();
}

} // namespace roamly::puzzletypes
