/*
 * Lays out the settings rows and carries out what they change. The panel works on its own copy of
 * the game record, loaded at opening, and replaces that copy with the result of each update so
 * that later rows and the panels opened from here see current values. Theme and particle changes
 * go first to the shared scene variables, then to the background callback and last to the record.
 * Sound, flair and theme are also copied to the backup.
 */
#include "screens/settings/settingsPanelModule.h"

#include "engine/widgets/slider.h"
#include "rewards/notices/appReview.h"
#include "screens/privacy/privacyPanel2.h"
#include "screens/settings/faqContactModule.h"
#include "screens/settings/restoreModule.h"
#include "screens/supportTools.h"
#include "ui/buttons.h"

#include <fmt/core.h>

namespace roamly::screens {
namespace {

using state::BackupData;

// The order sets each row's height on the panel and its index in `rowColors`, so the two lists
// must change together. `particles` has no colour because it holds a slider and is not built by
// `addRow`.
enum Row { sound, flair, review, tutorial, faq, privacy, theme, particles };

constexpr double buttonX = -48;
constexpr double besideX = 188;
constexpr double labelSize = 42;
constexpr std::array rowColors{1, 1, 3, 2, 2, 2, 4};
constexpr double versionY = 458;
constexpr int tapsForKeypad = 10;

// Rows lie 92 apart: `sound` is at -300, `review` at -116 and `particles` at 344.
constexpr double yOf(int row)
{
    return -300 + 92 * row;
}

/// In the order of `Theme`.
constexpr std::array particleNames{"Classic", "Snow", "Petals", "Haze", "Leaves"};

void showSwitch(Text& text, bool isOn)
{
    text.setText(isOn ? "On" : "Off");
    text.color = isOn ? Color::hex(0x1F7345) : Color::hex(0xB5322F);
}

Text& addSwitchText(Group& parent, Row row, bool isOn)
{
    Text& text = addText(parent, "", {besideX, yOf(row)}, ui::bold(38));
    showSwitch(text, isOn);
    return text;
}

} // namespace

SettingsPanel::SettingsPanel(Group& parent, Game& game, Action onBackgroundChanged)
    : SlidingPanel(parent, game, fullScreenPanelArt),
      onBackgroundChanged_(std::move(onBackgroundChanged)), gameData_(game.records.load())
{
    addImage(*this, "gfx/panels/settingsPanelLabel.png", {410, 110}, {-35, -410});
    // The artwork covers all eight rows, 8 * 92 = 736 high. Its centre is midway between the
    // fourth and fifth rows, at (-24 + 68) / 2 = 22.
    addImage(*this, "gfx/panels/settingsPanelRows.png", {490, 736},
             {0, (yOf(tutorial) + yOf(faq)) / 2});
    ui::addCloseButton(*this, [this] { close(); });
    addSwitches();
    addReviewRow();
    addServiceRows();
    addThemeRows();
    addVersion();
    open();
}

Button& SettingsPanel::addRow(int row, const std::string& label, Action action)
{
    // The sound row makes no click of its own, because `toggleSound` decides whether one is heard
    // after the switch.
    const ui::ButtonLook look{.art = ui::menuButtonArt(rowColors.at(row)),
                              .size = {375, 70},
                              .position = {buttonX, yOf(row)},
                              .label = label,
                              .labelSize = labelSize,
                              .click = row == sound ? ui::Click::never : ui::Click::onPress};
    return ui::addButton(*this, look, std::move(action));
}

void SettingsPanel::addSwitches()
{
    // The text is made before its row so that the action can capture it and redraw it on each
    // press.
    Text& soundText = addSwitchText(*this, sound, gameData_.settings.soundOn);
    addRow(sound, "Sound", [this, &soundText] { toggleSound(soundText); });

    Text& flairText = addSwitchText(*this, flair, gameData_.settings.ratePuzzleOn);
    addRow(flair, "Puzzle 'Flair'", [this, &flairText] { toggleFlair(flairText); });
}

void SettingsPanel::addReviewRow()
{
    Image& badge =
        addImage(*this, "gfx/panels/freeHintsForRating.png", {96, 96}, {besideX, yOf(review)});
    // The badge shows until the review button has been pressed, and not at all in the Apple store.
    // The test is run again after a press to bring it up to date.
    const auto showBonus = [this, &badge] {
        badge.isVisible = !gameData_.settings.rateAppButtonPressed &&
                          game_.variables.appStoreGlobal != state::Store::apple;
    };
    showBonus();
    addRow(review, "Review the App", [this, showBonus] {
        // Reloaded so that the review works from the stored record and not from the copy held
        // since the last change.
        gameData_ = game_.records.load();
        rewards::reviewTheApp(game_, gameData_);
        showBonus();
    });
}

void SettingsPanel::addServiceRows()
{
    addRow(tutorial, "Tutorial", [this] {
        slideOut();
        // Set before the scene change, so that the flag is already in place when the tutorial
        // starts.
        game_.variables.cameFromSettings = true;
        game_.goTo(ui::SceneName::tutorialScene);
    });
    addRow(faq, "FAQ / Contact", [this] { add<FaqContactPanel>(game_, gameData_); });
    addRow(privacy, "Privacy Policy", [this] { add<PrivacyPanel2>(game_, gameData_); });
}

void SettingsPanel::addThemeRows()
{
    // Made without a label, which `showTheme` supplies at the end, once the button and the
    // particle text both exist.
    themeButton_ = &addRow(theme, "", [this] { nextTheme(); });

    particleRow_ = &add<Group>(Point{0, yOf(particles)});
    // The classic theme has no particle settings to show, so its row starts out transparent.
    particleRow_->alpha = game_.variables.backgroundGlobal == Theme::classic ? 0 : 1;
    addImage(*particleRow_, "gfx/panels/settingsPanelRow.png", {490, 92});
    particleName_ = &addText(*particleRow_, "", {-160, 0}, ui::bold(36, ui::colors::navy));
    auto& slider = particleRow_->add<engine::Slider>(
        Point{68, 0}, 280, gameData_.settings.backgroundParticles,
        engine::SliderStyle{ui::colors::navy.faded(0.2), Color::hex(0x7B4FA8), ui::colors::gold});
    slider.onRelease = [this, &slider] { setParticles(slider.value()); };
    showTheme();
}

void SettingsPanel::addVersion()
{
    addText(*this, state::currentVersionDisplayGlobal, {0, versionY}, ui::regular(24));
    // Ten taps on the area by the version text open the hidden keypad, and every further ten open
    // it again.
    onRepeatedTaps(addHitArea(*this, {220, 44}, {-146, versionY}), tapsForKeypad,
                   [this] { add<RestorePanel>(game_, gameData_); });
}

void SettingsPanel::toggleSound(Text& shown)
{
    const bool isOn = !gameData_.settings.soundOn;
    ui::switchSound(game_.platform.audio, isOn);
    showSwitch(shown, isOn);
    gameData_ = game_.records.update([=](GameData& saved) { saved.settings.soundOn = isOn; });
    game_.records.updateBackup([=](BackupData& backup) { backup.soundOn = isOn; });
    // Played last, when the sound is already on. Switching off stays silent.
    if (isOn)
        game_.playClick();
}

void SettingsPanel::toggleFlair(Text& shown)
{
    const bool isOn = !gameData_.settings.ratePuzzleOn;
    showSwitch(shown, isOn);
    gameData_ = game_.records.update([=](GameData& saved) { saved.settings.ratePuzzleOn = isOn; });
    game_.records.updateBackup([=](BackupData& backup) { backup.ratePuzzleOn = isOn; });
}

void SettingsPanel::nextTheme()
{
    // A reference to the shared variable, so the assignment below already changes the theme for
    // the whole game. The callback must come after it to find the new value.
    Theme& current = game_.variables.backgroundGlobal;
    current = themeAfter(current);
    showTheme();
    onBackgroundChanged_();
    // `[=]` copies the theme's value here, not the reference.
    gameData_ =
        game_.records.update([=](GameData& saved) { saved.settings.backgroundNumber = current; });
    game_.records.updateBackup([=](BackupData& backup) { backup.backgroundNumber = current; });
    particleRow_->animate(100ms).fadeTo(current == Theme::classic ? 0 : 1);
}

void SettingsPanel::showTheme()
{
    const Theme current = game_.variables.backgroundGlobal;
    themeButton_->setLabel(fmt::format("Theme: {}", nameOf(current)),
                           ui::bold(labelSize, ui::colors::white));
    // Theme numbers count from 1 and the array from 0, so number 3 gives index 2, "Petals". For
    // the classic theme the old name is left in place while the row fades out.
    if (current != Theme::classic)
        particleName_->setText(particleNames.at(numberOf(current) - 1));
}

void SettingsPanel::setParticles(int amount)
{
    // Stored before the callback, which reads the amount from the scene variables. The record is
    // updated after that, and the backup is not.
    game_.variables.backgroundParticlesGlobal = amount;
    onBackgroundChanged_();
    gameData_ =
        game_.records.update([=](GameData& saved) { saved.settings.backgroundParticles = amount; });
}

} // namespace roamly::screens
