// Every shipped puzzle, laid out by its real panel on the three screen shapes.
#include "core/board/puzzleBoardModule.h"
#include "core/gameScene/messageLine.h"
#include "core/gameScene/topBar.h"
#include "engine/widgets/scrollView.h"
#include "play/support/player.h"
#include "puzzletypes/panels/scrollCues.h"
#include "puzzletypes/puzzleLogic.h"
#include "state/gridGeometry.h"
#include "ui/touchBlocker.h"

#include <algorithm>
#include <fmt/core.h>

namespace roamly::play {
namespace {

using engine::Sighting;

constexpr std::array<std::pair<PuzzleKind, int>, 5> shipped{{{PuzzleKind::regular, 6644},
                                                             {PuzzleKind::bonus, 160},
                                                             {PuzzleKind::inflight, 180},
                                                             {PuzzleKind::daily, 172},
                                                             {PuzzleKind::sponsored, 172}}};

constexpr double boardBacking = 15;
/// Less than a line of clues, so that every line passes every arrow.
constexpr double scrollStep = 20;
/// Every swell of the screen peaks at a multiple of it.
constexpr Milliseconds swellStep = 50ms;
/// The last moment at which a find swells anything further, in the panel or the message line,
/// beyond the read-out of several words.
constexpr Milliseconds swellTime = 1000ms;
/// Headings of two words found at once and more.
constexpr std::size_t mostWordsAtOnce = 5;

/// The cards of the completion panels, one of which covers the panel at the end, and how large
/// each is drawn. The inflight panel's lies on a plain sheet of paper.
constexpr std::array<std::pair<const char*, Size>, 6> completionCards{
    {{"congratulationsPanel1", ui::contentSize},
     {"congratulationsPanel3", ui::contentSize},
     {"congratulationsPanel4", ui::contentSize},
     {"fullPanel", ui::contentSize},
     {"congratulationsPanel7", {769, 1060}},
     {"congratulationsPanel8", {769, 1060}}}};

/// Boxes are a little larger than their ink: a line of text has space above its letters, and the
/// top of a star is only a point.
constexpr double airAboveText = 10;
constexpr double airAboveImage = 6;
constexpr double airBelow = 4;

bool isText(const Sighting& piece)
{
    return piece.kind == Sighting::Kind::text;
}

/// What the player reads or counts, as opposed to frames and the hint that a list scrolls.
bool carriesMeaning(const Sighting& piece)
{
    constexpr std::array images{"starBlanks", "letterBlank", "atoz/", "WordsIcon", "blanksAndPipe"};
    return isText(piece) || std::ranges::any_of(images, [&](const char* image) {
               return piece.name.find(image) != std::string::npos;
           });
}

/// A list's arrows are checked whether they show yet or not: they come as soon as the player has
/// handled the list, and stay.
bool isChecked(const Sighting& piece)
{
    return carriesMeaning(piece) || piece.name == "gfx/btn/downButton.png";
}

/// Everything of a kind in a panel: its lists, which the player can scroll to any place, say.
template <class Kind>
void findAll(Group& group, std::vector<Kind*>& found)
{
    for (const auto& child : group.children()) {
        if (auto* wanted = dynamic_cast<Kind*>(child.get()))
            found.push_back(wanted);
        else if (auto* inner = dynamic_cast<Group*>(child.get()))
            findAll(*inner, found);
    }
}

platform::Rect inkOf(const Sighting& piece)
{
    const double above = isText(piece) ? airAboveText : airAboveImage;
    const platform::Rect& box = piece.shownBox;
    return {box.left, box.top + above, box.width, box.height - above - airBelow};
}

class PanelFitTest : public testing::TestWithParam<platform::PixelSize> {
protected:
    PanelFitTest()
    {
        player.options.screen = GetParam();
        player.launch();
        engine::Stage& stage = player.game().stage();
        for (const auto& layer : stage.root().children())
            layer->isVisible = layer.get() == &stage.overlay();
        // Each is drawn once, so that what it hides is known.
        for (const auto& [name, size] : completionCards) {
            Image& card = addCard(stage.overlay(), name, size);
            player.driver().draw();
            card.remove();
            stage.settle();
        }
    }

    Image& addCard(Group& group, const char* name, Size size)
    {
        const char variant = ui::artVariant(player.game().variables.formFactorGlobal);
        return ui::addBlockingImage(group, fmt::format("gfx/panels/{}{}.png", name, variant), size);
    }

    /// What is wrong with the panel as it opens, or with its lists scrolled to any place.
    std::string faultOfPanel(const state::PuzzleFile& puzzle, PuzzleId id)
    {
        Group& panel = player.game().stage().overlay().add<Group>();
        Group& overlay = panel.add<Group>();
        overlay.alpha = 0;
        const auto logic =
            puzzletypes::newPuzzleLogic(player.game(), puzzle, id, {panel, panel, overlay});
        const platform::Rect message = messageRoom(panel, puzzle);

        std::vector<engine::ScrollView*> lists;
        findAll(panel, lists);
        std::string fault = faultOf(puzzle, message, look());
        for (engine::ScrollView* list : lists) {
            for (double offset = 0; fault.empty() && offset < list->maxOffset() + scrollStep;
                 offset += scrollStep) {
                list->scrollTo(offset);
                fault = faultOf(puzzle, message, look());
            }
        }
        if (fault.empty())
            fault = faultOfArrows(panel);
        if (fault.empty())
            fault = faultOfSwells(*logic, puzzle, panel);
        panel.remove();
        player.game().stage().settle();
        return fault;
    }

    /// Whether every completion card hides the arrows of the panel's lists, shown or not.
    std::string faultOfArrows(Group& panel)
    {
        std::vector<puzzletypes::ScrollCues*> cues;
        findAll(panel, cues);
        for (const auto& [name, size] : completionCards) {
            Image& card = addCard(panel, name, size);
            for (const puzzletypes::ScrollCues* cue : cues) {
                for (const Image* arrow : {&cue->upButton, &cue->downButton}) {
                    if (!card.hides(card.toScreen().inverse().boundsOf(arrow->screenBounds())))
                        return fmt::format("an arrow shows beside the card {}", name);
                }
            }
            card.remove();
        }
        return "";
    }

    /// What runs off the screen or into the top bar while the player finds every answer, one at a
    /// time, and then as the puzzle is complete.
    std::string faultOfSwells(puzzletypes::PuzzleLogic& logic, const state::PuzzleFile& puzzle,
                              Group& panel)
    {
        const state::GridGeometry board(puzzle.puzzleGrid, puzzle.logicNumber);
        auto& message =
            panel.add<core::MessageLine>(player.game(), core::wordDisplayPosition(board));
        std::string fault;
        for (int found = 0; fault.empty() && found < logic.answerCount();) {
            const std::string answer = logic.unfoundAnswers().at(0);
            const puzzletypes::Judgement judgement = logic.checkWord(answer, found, false);
            if (!judgement.correctAnswer())
                return "the answer " + answer + " is refused";
            found += static_cast<int>(judgement.found.size());
            message.readOut(judgement.found, judgement.doubleAnswer);
            fault = faultWhileSwelling(swellTime +
                                       core::MessageLine::extraReadingTime(judgement.found.size()));
        }
        // The headings of finds of several words, which stand where the board puts them.
        for (std::size_t words = 2; fault.empty() && words <= mostWordsAtOnce; ++words) {
            message.readOut(state::Words(words, "OX"), false);
            fault = faultWhileSwelling(swellTime);
        }
        message.cheer("Puzzle Complete!");
        return fault.empty() ? faultWhileSwelling(swellTime) : fault;
    }

    /// What runs off the screen or into the top bar while the screen runs on for a time.
    std::string faultWhileSwelling(Milliseconds time)
    {
        const double barBottom =
            core::topBar::centre(player.game().variables.formFactorGlobal).y + ui::topBarReach;
        for (Milliseconds at = 0ms; at <= time; at += swellStep) {
            for (const Sighting& piece : player.driver().look()) {
                if (!isText(piece))
                    continue;
                if (piece.shownBox.width < piece.box.width - 0.5)
                    return piece.name + " runs off the screen as it swells";
                if (inkOf(piece).top < barBottom)
                    return piece.name + " runs into the top bar as it swells";
            }
            player.wait(swellStep);
        }
        return "";
    }

    /// The box of the message line, which a found answer swells into and the panel leaves free.
    platform::Rect messageRoom(Group& panel, const state::PuzzleFile& puzzle)
    {
        const state::GridGeometry board(puzzle.puzzleGrid, puzzle.logicNumber);
        auto& message =
            panel.add<core::MessageLine>(player.game(), core::wordDisplayPosition(board));
        message.say("Puzzle Complete!");
        const platform::Rect room = player.driver().look().back().shownBox;
        message.remove();
        return room;
    }

    std::vector<Sighting> look()
    {
        auto pieces = player.driver().look();
        std::erase_if(pieces, std::not_fn(isChecked));
        return pieces;
    }

    /// What is wrong with the panel, if anything.
    std::string faultOf(const state::PuzzleFile& puzzle, const platform::Rect& message,
                        const std::vector<Sighting>& pieces)
    {
        const state::GridGeometry board(puzzle.puzzleGrid, puzzle.logicNumber);
        const double top =
            core::topBar::centre(player.game().variables.formFactorGlobal).y + ui::topBarReach;
        const double bottom = board.centre().y - board.halfHeight() - boardBacking;
        for (const Sighting& piece : pieces) {
            const platform::Rect ink = inkOf(piece);
            if (piece.shownBox.width < piece.box.width - 0.5)
                return piece.name + " is cut off";
            if (!ink.isEmpty() && (ink.top < top || ink.bottom() > bottom))
                return piece.name + " runs into the top bar or the board";
            if (!ink.intersection(message).isEmpty())
                return piece.name + " runs into the message line";
            for (const Sighting& other : pieces) {
                const bool areTiles = !isText(piece) && piece.name == other.name;
                if (&other != &piece && !areTiles && !ink.intersection(inkOf(other)).isEmpty())
                    return piece.name + " runs into " + other.name;
            }
        }
        return pieces.empty() ? "the panel is empty" : "";
    }

    Player player;
};

TEST_P(PanelFitTest, NothingIsCutOffOrRunsIntoAnythingElse)
{
    for (const auto& [kind, count] : shipped) {
        for (int number = 1; number <= count; ++number) {
            const PuzzleId id{kind, number};
            const auto puzzle = state::loadPuzzleFile(player.game().platform.files, id).orThrow();
            EXPECT_EQ(faultOfPanel(puzzle, id), "")
                << "type " << puzzle.logicNumber << ", " << state::puzzleFilePath(id).name;
        }
    }
}

TEST(ShippedPuzzles, CanAllBeFinishedByFollowingTheirHints)
{
    Player player;
    player.launchReturning();
    for (const auto& [kind, count] : shipped) {
        for (int number = 1; number <= count; ++number) {
            const PuzzleId id{kind, number};
            const auto puzzle = state::loadPuzzleFile(player.game().platform.files, id).orThrow();
            EXPECT_TRUE(puzzletypes::canFinish(player.game(), puzzle))
                << state::puzzleFilePath(id).name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelFitTest, testing::ValuesIn(screenShapes));

} // namespace
} // namespace roamly::play
