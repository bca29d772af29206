/*
 * Lays an overlay over the parent that shows one picture and offers to share it. The picture is
 * either a finished file from the game's art or a card drawn on the spot, and the card is rendered
 * to a file only when "Share" is pressed. Both ways end in the same share step, which closes the
 * overlay on success and otherwise shows an alert and leaves it open for another try.
 */
#include "rewards/socialShareModule.h"

#include "state/text.h"
#include "ui/backdrop.h"
#include "ui/buttons.h"
#include "ui/effects.h"
#include "ui/game.h"
#include "ui/touchBlocker.h"

#include <fmt/core.h>

namespace roamly::rewards {
namespace {

using engine::FilePath;

constexpr Point pictureCentre{0, -130};
constexpr Point buttonsCentre{0, 300};
constexpr Size buttonSize{234, 47};
constexpr Milliseconds fadeTime = 250ms;

// In widths of the screen.
constexpr Size greetingsProportions{1, 0.536};
constexpr Size upgradeProportions{0.95, 0.66};

// The simulator is tested first, so its message wins over the one for the apple store.
platform::Alert cannotShareAlert(const Game& game)
{
    if (game.platform.native.systemInfo().environment == "simulator")
        return {"Build for device",
                "Sharing is not supported in the simulator. It needs a device build."};
    if (game.variables.appStoreGlobal == state::Store::apple)
        return {"Error",
                "Can't display the sharing controller. Make sure you running iOS 7 or later."};
    return {"Error", "Can't display the sharing controller."};
}

// Used in one of two ways: after construction, call either showPicture or showTimeCard, once. The
// constructor adds just the blocker and the backdrop, and the buttons come with either call.
class ShareOverlay : public Group {
public:
    ShareOverlay(Group& parent, Game& game, FilePath file)
        : Group(parent), game_(game), file_(std::move(file))
    {
        ui::addTouchBlocker(*this);
        ui::fadeIn(addImage(*this, ui::backdropArt(game), ui::contentSize), fadeTime);
    }

    /// Shows the file itself.
    void showPicture(Size proportions)
    {
        Image& shade = addImage(*this, "gfx/bkg/socialTopFade.png", {768, 703});
        shade.anchor = anchors::top;
        // With the anchor at the top, half the content height upwards puts the shade's upper edge
        // on the content's upper edge.
        shade.position.y = -ui::contentSize.height / 2;
        ui::fadeIn(shade, fadeTime);

        Image& picture = addImage(*this, file_, {}, pictureCentre);
        ui::fadeIn(picture, fadeTime);
        // Both proportions are multiplied by the width, so the height does not depend on how tall
        // the screen is. At a visible width of 800, upgradeProportions gives 760 by 528.
        picture.animate(500ms).sizeTo(proportions * stage().visibleArea().width).eased(easing::out);
        addButtons();
    }

    /// Shows a card, from which the file is made each time it is shared.
    void showTimeCard(std::string_view time)
    {
        addButtons();

        const platform::LocalTime now = game_.localTime();
        // The day is padded to two digits, so the 5th is written as 05. The date is read when the
        // card opens and does not change while it stays open.
        const std::string date =
            fmt::format("{} {:02}, {}", state::monthName(now), now.day, now.year);
        // Setting card_ is what tells shareImage to render a file. Date, time and panel must be
        // children of this group to appear in it, while the buttons stay outside and are left out.
        card_ = &add<Group>(pictureCentre);
        addImage(*card_, "gfx/panels/dailySharePanel.png", {463, 504});
        addText(*card_, date, {0, -227}, ui::bold(28, ui::colors::black, 402, Align::right));
        addText(*card_, time, {0, 116}, ui::bold(64, {0.6, 0, 0.6}, 200));
        ui::fadeIn(*card_, fadeTime);
    }

private:
    void addButtons()
    {
        auto& buttons = add<Group>(buttonsCentre);
        addImage(buttons, "gfx/panels/socialButtonsPanel.png", {357, 224});
        ui::addButton(buttons,
                      {.art = ui::menuButtonArt(1),
                       .size = buttonSize,
                       .position = {0, -3},
                       .label = "Share",
                       .labelSize = 30},
                      [this] { shareImage(); });
        ui::addButton(buttons,
                      {.art = ui::menuButtonArt(2),
                       .size = buttonSize,
                       .position = {0, 56},
                       .label = "Done",
                       .labelSize = 30},
                      [this] { dismiss(); });
        // Held back for half a second, the time that a picture takes to grow to its full size.
        ui::fadeIn(buttons, fadeTime).delayed(500ms);
    }

    void shareImage()
    {
        platform::NativeServices& native = game_.platform.native;
        // Without a card, file_ is an existing picture and goes out as it is. With one, the file
        // has to be written first, and if that fails nothing is shared and the alert appears.
        const bool hasFile = !card_ || stage().renderToPng(*card_, file_);
        if (hasFile && native.canShare() && native.share(file_, ""))
            dismiss();
        else
            game_.showAlert(cannotShareAlert(game_));
    }

    void dismiss()
    {
        // Added last, so it covers the buttons too: during the fade neither "Share" nor "Done" can
        // be pressed again.
        ui::addTouchBlocker(*this);
        animate(fadeTime).fadeTo(0).thenRemove();
    }

    Game& game_;
    FilePath file_;
    // Null while the overlay shows a finished picture. The group it points to is a child of the
    // overlay.
    Group* card_ = nullptr;
};

Group& sharePicture(Group& parent, Game& game, const std::string& art, Size proportions)
{
    auto& overlay = parent.add<ShareOverlay>(game, art);
    overlay.showPicture(proportions);
    return overlay;
}

} // namespace

Group& sharePostcard(Group& parent, Game& game, std::string_view city)
{
    const std::string art = fmt::format("gfx/misc/greetingsFrom{}.jpg", state::cityStem(city));
    return sharePicture(parent, game, art, greetingsProportions);
}

// The picture is found by the tier's name without its white space, so renaming a tier also means
// renaming its file.
Group& shareFrequentFlyer(Group& parent, Game& game, int tier)
{
    const std::string& name = game.journey.tier(tier).frequentFlyerTierName;
    const std::string art = fmt::format("gfx/misc/{}Upgrade.jpg", state::withoutWhiteSpace(name));
    return sharePicture(parent, game, art, upgradeProportions);
}

// The card goes to the documents directory because it is written at run time, unlike the pictures
// of the other two functions. Each card uses the same file name.
Group& shareDailyTime(Group& parent, Game& game, std::string_view time)
{
    auto& overlay = parent.add<ShareOverlay>(
        game, FilePath{"QuonderRoamlyTime.png", platform::Directory::documents});
    overlay.showTimeCard(time);
    return overlay;
}

} // namespace roamly::rewards
