/*
 * Builds the settings' privacy panel from the policy text and, when `gdprCountryGlobal` is set,
 * one switch per row of a small table. A tap on a switch flips the flag in the caller's
 * `GameData`, redraws its mark and then writes the game record and the backup. The panel slides in
 * after its content has been added.
 */
#include "screens/privacy/privacyPanel2.h"

#include "screens/privacy/policyText.h"
#include "ui/buttons.h"
#include "ui/game.h"

namespace roamly::screens {
namespace {

// The two member pointers name the same consent in the game record and in the backup, so one
// function can build every switch.
struct Consent {
    const char* label;
    double x;
    bool state::GameSettings::*setting;
    std::optional<bool> state::BackupData::*backup;
};

constexpr Consent consents[] = {
    {"Analytics", -93, &state::GameSettings::googleConsent, &state::BackupData::googleConsent},
    {"Device ID", 150, &state::GameSettings::adTrackingConsent,
     &state::BackupData::adTrackingConsent},
};

void addToggle(Group& panel, Game& game, GameData& gameData, const Consent& consent)
{
    auto& toggle = panel.add<Group>(Point{consent.x, 335});
    Image& checked = addImage(toggle, "gfx/panels/consentChecked.png", {43, 39}, {-113, -3});
    Image& unchecked = addImage(toggle, "gfx/panels/consentUnchecked.png", {30, 29}, {-120, 1});

    // A reference into the caller's record, which the tap handler keeps. `gameData` therefore has
    // to outlive the panel.
    bool& isGiven = gameData.settings.*consent.setting;
    const auto showMark = [&] {
        checked.isVisible = isGiven;
        unchecked.isVisible = !isGiven;
    };
    showMark();

    // `showMark` is copied because it is a local that ends with this call, while the flag and
    // images it refers to live on.
    ui::addButton(toggle,
                  {.art = ui::menuButtonArt(2),
                   .size = {172, 35},
                   .position = {},
                   .label = consent.label,
                   .labelSize = 28},
                  [&, showMark] {
                      isGiven = !isGiven;
                      showMark();
                      game.records.save(gameData);
                      // The backup's field is optional, so a refusal is stored as an explicit
                      // false and stays distinct from no entry.
                      game.records.updateBackup(
                          [&](state::BackupData& backup) { backup.*consent.backup = isGiven; });
                  });
}

/// Unlike the first run's panel, this one tells why the policy is missing.
std::string readPolicy(const Game& game)
{
    platform::FileReading policy = game.platform.files.readOrExplain(policyFile);
    if (!policy.content)
        game.print("File error: " + policy.failure);
    // Without a policy the text is empty and the panel still opens.
    return std::move(policy.content).value_or("");
}

} // namespace

PrivacyPanel2::PrivacyPanel2(Group& parent, Game& game, GameData& gameData)
    : SlidingPanel(parent, game, fullPanelArt)
{
    addImage(*this, "gfx/panels/privacyPanelLabel.png", {457, 762}, {3, -84});
    ui::addCloseButton(*this, [this] { close(); });

    const std::string policyText = readPolicy(game);
    if (game.variables.gdprCountryGlobal) {
        for (const Consent& consent : consents)
            addToggle(*this, game, gameData, consent);
        addPolicyText(*this, policyText, 97, 325);
    } else {
        // Covers the switches' caption, which is part of the artwork.
        addRect(*this, {470, 100}, {0, 320}, {.fill = ui::colors::paper});
        addPolicyText(*this, policyText, 147, 425);
    }
    slideIn();
}

} // namespace roamly::screens
