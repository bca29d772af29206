// The tour of the puzzle screen: every type, and everything that interrupts a puzzle.
#include "play/tour/tour.h"

#include <set>

namespace roamly::play {
namespace {

TEST_P(Tour, PuzzleTypes)
{
    // The loop below ends once this many different values of logicNumber have turned up. The
    // update notice is not among them; the document opened at the end of the test brings up its
    // panel.
    constexpr std::size_t playableTypes = state::updateNoticeType - 1;
    std::set<int> seen;
    // A launch must come first, because the search reads the puzzle files through game().
    setOut(1);
    // The number has no upper bound of its own. Should some type occur in no regular puzzle,
    // orThrow ends the test at the first file that cannot be loaded.
    for (int number = 1; seen.size() < playableTypes; ++number) {
        const PuzzleId id{PuzzleKind::regular, number};
        const auto file = state::loadPuzzleFile(game().platform.files, id).orThrow();
        if (!seen.insert(file.logicNumber).second)
            continue;
        setOut(number);
        driver().open(id);
        wait(1s);
        if (sees("touchToZoom.png")) {
            see("type-13-introduction", "touchToZoom.png");
            tap("okButton2.png");
            wait(1s);
        }
        if (file.logicNumber == 14)
            see("type-14-opening", "scrollForClues.png");
        const state::Words answers = file.answers();
        // Dragging two thirds of the answers leaves the puzzle unsolved, so the picture shows
        // found words and the hint button together. Integer division rounds down: of 10 answers,
        // 20 / 3 gives the first 6.
        for (std::size_t i = 0; i < answers.size() * 2 / 3; ++i)
            dragWord(answers[i]);
        see(fmt::format("type-{:02}", file.logicNumber), "hintButton.png", 8s);
    }
    openDocument(R"({"logicNumber": 21, "puzzleGrid": [["N","E","W","E","R"], ["G","A","M","E","S"],
        ["A","W","A","I","T"], ["A","B","O","V","E"], ["C","L","O","U","D"]]})");
    see("type-21", "needToUpdatePanel.png");
}

TEST_P(Tour, Interruptions)
{
    setOut(2, [](GameData& gameData) { gameData.settings.milesToNextHint = -7600; });
    driver().open({PuzzleKind::regular, 2});
    wait(1s);
    tap("hintButton.png");
    see("puzzle-hint", "claimHintsButton.png");
    tap("helpButton.png");
    see("puzzle-help", "closeButton.png");
    tap("closeButton.png");
    see("puzzle-paused", pauseText);

    // With no sponsored hint on record, opening the fun pack puzzle brings up the panel for an
    // added hint.
    setOut(2, [](GameData& gameData) { gameData.settings.lastSponsoredHint.reset(); });
    driver().open({PuzzleKind::sponsored, 1});
    see("fun-pack-hint", "oneHintAddedPanel.png");

    setOut(2, [](GameData& gameData) { gameData.settings.backgroundParticles = 100; });
    wait(20s);
    see("home-particles", "Resume Flight");
    driver().open({PuzzleKind::regular, 2});
    see("puzzle-particles", "hintButton.png", 20s);
}

TEST_P(Tour, Greetings)
{
    const std::tuple<int, const char*, const char*> greetings[] = {
        {7, "tip-did-you-know", "didYouKnowPanel.png"},
        {11, "plane-banner", "alertBanner11.png"},
        {38, "tip-background", "adjustBackgroundPanel.png"},
        {51, "rate-the-app", "Review the App"},
        {100, "tip-puzzle-100", "puzzleOneHundredPanel.png"},
    };
    for (const auto& [number, name, sign] : greetings) {
        // Setting the highest opened puzzle back to the highest solved one makes the puzzle that
        // follows count as not yet opened.
        setOut(number, [](GameData& gameData) {
            gameData.highestPuzzleOpened = gameData.highestPuzzleSolved;
        });
        driver().open({PuzzleKind::regular, number});
        see(name, sign, 2500ms);
    }
}

} // namespace
} // namespace roamly::play
