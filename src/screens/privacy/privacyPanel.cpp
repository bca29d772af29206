/*
 * Asks for consent on a front page and shows the privacy policy on a second page in the same
 * panel. The pages swap by fading, while two groups of buttons on the front page swap by
 * visibility as consent is given or withdrawn. Each change is written to the records and the
 * backup as it is made, so closing the panel has nothing left to save.
 */
#include "screens/privacy/privacyPanel.h"

#include "screens/privacy/policyText.h"
#include "ui/buttons.h"
#include "ui/game.h"
#include "ui/touchBlocker.h"

namespace roamly::screens {
namespace {

constexpr Size buttonSize{234, 48};
constexpr Point consentPlace{59, 22};
constexpr Point okPlace{59, 89};
constexpr Point policyPlace{59, 147};

constexpr const char* consentArt = "gfx/btn/consentButton.png";
constexpr const char* consentGivenArt = "gfx/btn/consentButtonDown.png";
constexpr const char* greyOkArt = "gfx/btn/okButton3Grey.png";

void addSmallCloseButton(Group& page, Action action)
{
    ui::addButton(page, {"gfx/btn/closeButton.png", {40, 40}, {225, -355}}, std::move(action));
}

} // namespace

PrivacyPanel::PrivacyPanel(Group& parent, Game& game, Action onDone)
    : Group(parent), game_(game), onDone_(std::move(onDone))
{
    ui::addBlockingImage(*this, "gfx/tutorial/privacyPanelBlank.png");
    buildPolicyPage();
    // Built second, so that it lies over the policy page, which starts transparent.
    buildFrontPage();
    alpha = 0;
    animate().fadeTo(1);

    game.variables.obatinConsentGlobal = false;
    // The panel counts as viewed from its opening, whatever the player then answers.
    game.records.update([](GameData& gameData) { gameData.settings.consentPanelViewed = true; });
}

void PrivacyPanel::buildFrontPage()
{
    Group& page = *(frontPage_ = &add<Group>());
    addImage(page, "gfx/tutorial/privacyPanelGraphic.png", {488, 546}, {-2, -79});
    addSmallCloseButton(page, [this] { close(); });
    ui::addButton(page, {"gfx/btn/privacyPolicyButton.png", buttonSize, policyPlace},
                  [this] { turnPage(*frontPage_, *policyPage_); });

    unconsented_ = &page.add<Group>();
    const Action give = [this] { setConsent(true); };
    ui::addButton(*unconsented_, {consentArt, buttonSize, consentPlace}, give);
    // This OK button gives consent too and leaves the panel open. The one that takes its place
    // closes the panel.
    ui::addButton(
        *unconsented_,
        {.art = greyOkArt, .size = buttonSize, .position = okPlace, .pressedArt = greyOkArt}, give);

    consented_ = &page.add<Group>();
    consented_->isVisible = false;
    ui::addButton(*consented_,
                  {.art = consentGivenArt,
                   .size = buttonSize,
                   .position = consentPlace,
                   .pressedArt = consentArt},
                  [this] { setConsent(false); });
    ui::addButton(*consented_, {"gfx/btn/okButton3.png", buttonSize, okPlace}, [this] { close(); });
}

void PrivacyPanel::buildPolicyPage()
{
    policyPage_ = &add<Group>();
    policyPage_->alpha = 0;
    addPolicyText(*policyPage_, game_.platform.files.read(policyFile).value_or(""), -83, 500);
    // frontPage_ is still null here, so the handler follows the pointer at the tap and not now.
    addSmallCloseButton(*policyPage_, [this] { turnPage(*policyPage_, *frontPage_); });
}

void PrivacyPanel::turnPage(Group& from, Group& to)
{
    // Stops a fade still running from the last turn, which would work against the new one.
    from.cancelTasks();
    from.animate().fadeTo(0);
    to.cancelTasks();
    to.toFront();
    to.animate().fadeTo(1);
}

void PrivacyPanel::setConsent(bool isGiven)
{
    consented_->isVisible = isGiven;
    unconsented_->isVisible = !isGiven;
    game_.records.update([isGiven](GameData& gameData) {
        gameData.settings.googleConsent = isGiven;
        gameData.settings.adTrackingConsent = isGiven;
    });
    game_.records.updateBackup([isGiven](state::BackupData& backup) {
        backup.googleConsent = isGiven;
        backup.adTrackingConsent = isGiven;
    });
}

void PrivacyPanel::close()
{
    // Keeps a second tap during the fade from running onDone_ again.
    ui::addTouchBlocker(*this);
    cancelTasks();
    animate().fadeTo(0).thenRemove();
    // Runs as the fade starts, without waiting for the panel to be removed.
    onDone_();
}

} // namespace roamly::screens
