// The tour shows every screen and panel on each screen shape, and so fails on any picture or sound
// that was not shipped. With ROAMLY_SCREENSHOTS set, it is how the artwork is reviewed.
#pragma once

#include "play/support/solver.h"
#include "play/tour/proportions.h"

#include <fmt/core.h>

namespace roamly::play {

struct TourScreen {
    platform::PixelSize size;
    state::Theme firstTheme;

    std::string name() const { return fmt::format("{}x{}", size.width, size.height); }
};

class Tour : public testing::TestWithParam<TourScreen>, public Solver {
protected:
    Tour() { options.screen = GetParam().size; }

    /// Each launch is in the next theme, and within an ad break.
    void setOut(int puzzle, const Change& change = {})
    {
        launchAt(puzzle, [&](GameData& gameData) {
            gameData.settings.backgroundNumber = theme_;
            gameData.settings.adBreak = game().now() + 3600;
            if (change)
                change(gameData);
        });
        theme_ = themeAfter(theme_);
    }

    /// Takes the picture "<screen>-<name>", after a wait, of a screen that must show `sign`, and
    /// checks that nothing on it is stretched.
    void see(const std::string& name, std::string_view sign, Milliseconds after = 1500ms)
    {
        wait(after);
        EXPECT_TRUE(sees(sign)) << "no '" << sign << "' at " << name;
        snap(GetParam().name() + "-" + name);
        const std::vector<std::string> stretched = stretchedPictures(*this);
        EXPECT_TRUE(stretched.empty()) << name << ": " << testing::PrintToString(stretched);
    }

    /// Drags the list that lies under `from` upwards.
    void scrollOn(Point from = {0, 300})
    {
        drag(from, from - Point{0, 200});
        wait(3s);
    }

private:
    state::Theme theme_ = GetParam().firstTheme;
};

} // namespace roamly::play
