#pragma once

#include "platform/nativeServices.h"
#include "ui/vocabulary.h"

namespace roamly::screens {

/// The hidden keypad. What is typed is an access code, which starts a support function, or the
/// name of a restore document that the support team has put on the server.
class RestorePanel : public Group {
public:
    RestorePanel(Group& parent, Game& game, GameData& gameData);

private:
    void addKeys();
    void submit();
    void offerRebuild();
    void mailRestoreCode();
    void fetchDocument();
    void restoreFrom(const engine::FilePath& document);

    void reportFailure(std::string_view reason);
    void alertAndClose(const platform::Alert& alert);
    void close();

    Game& game_;
    GameData& gameData_;
    Text* entry_ = nullptr;
    Button* restoreButton_ = nullptr;
    /// Set for good by the unchecked mail code.
    bool skipsProgressCheck_ = false;
};

} // namespace roamly::screens
