#pragma once

#include "state/gameData.h"
#include "ui/slidingPanel.h"

namespace roamly::screens {

/// The player's switches and the ways to the service panels. Each change is saved as it is made.
class SettingsPanel : public ui::SlidingPanel {
public:
    /// `onBackgroundChanged` runs once the scene variables hold a new theme or particle amount.
    SettingsPanel(Group& parent, Game& game, Action onBackgroundChanged);

private:
    Button& addRow(int row, const std::string& label, Action action);
    void addSwitches();
    void addReviewRow();
    void addServiceRows();
    void addThemeRows();
    void addVersion();

    void toggleSound(Text& shown);
    void toggleFlair(Text& shown);
    void nextTheme();
    void showTheme();
    void setParticles(int amount);

    Action onBackgroundChanged_;
    GameData gameData_;
    Button* themeButton_ = nullptr;
    Group* particleRow_ = nullptr;
    Text* particleName_ = nullptr;
};

} // namespace roamly::screens
