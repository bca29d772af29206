#pragma once

#include "ui/vocabulary.h"

namespace roamly::screens {

/// The consent panel of the first run. It is offered once, whatever the answer.
class PrivacyPanel : public Group {
public:
    /// `onDone` runs when the player closes the panel, which then fades away.
    PrivacyPanel(Group& parent, Game& game, Action onDone);

private:
    void buildFrontPage();
    void buildPolicyPage();
    void turnPage(Group& from, Group& to);
    void setConsent(bool isGiven);
    void close();

    Game& game_;
    Action onDone_;
    Group* policyPage_ = nullptr;
    Group* frontPage_ = nullptr;
    /// The two forms of the consent and OK buttons, of which one shows.
    Group* unconsented_ = nullptr;
    Group* consented_ = nullptr;
};

} // namespace roamly::screens
