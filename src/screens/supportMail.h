#pragma once

#include "ui/vocabulary.h"

namespace roamly::screens {

/// Opens a mail to the support team that carries a diagnostic line and the restore code.
/// `versionPrefix` starts the last line. A device that cannot compose mail shows nothing.
void composeSupportMail(Game& game, const GameData& gameData, std::string_view versionPrefix = {});

} // namespace roamly::screens
