/*
 * Composes the support mail from the game record, with the restore code at the end of its body.
 */
#include "screens/supportMail.h"

#include "screens/supportTools.h"

#include <fmt/core.h>

namespace roamly::screens {

// Building the code also prints it, so the log has it even if no mail is sent.
void composeSupportMail(Game& game, const GameData& gameData, std::string_view versionPrefix)
{
    const std::string restoreCode = restoreCodeOf(game, gameData);
    const platform::LocalTime today = game.localTime();
    // The subject carries month, day and a two-digit year: 7 March 2031 gives 03/07/31. The prefix
    // and the version are joined without a space, so a caller's prefix must bring its own.
    game.platform.native.showMail({
        .to = game.build.supportAddress,
        .subject = fmt::format("{} - {:02}/{:02}/{:02}", state::applicationName, today.month,
                               today.day, today.year % 100),
        .body = fmt::format("\n\n\nPlease do not erase the diagnostic information below\n"
                            "{} {} {}\n{}{} {}",
                            nameOf(game.build.store), gameData.resumePuzzle.puzzleFileNumber,
                            gameData.settings.numberOfTimesAppOpened, versionPrefix,
                            state::currentVersionDisplayGlobal, restoreCode),
    });
}

} // namespace roamly::screens
