// Every shipped puzzle, laid out by its real panel on the three screen shapes.
#include "core/board/puzzleBoardModule.h"
#include "core/gameScene/messageLine.h"
#include "core/gameScene/topBar.h"
#include "engine/widgets/scrollView.h"
#include "play/support/player.h"
#include "puzzletypes/puzzleLogic.h"
#include "state/gridGeometry.h"

#include <algorithm>

namespace roamly::play {
namespace {

using engine::Sighting;

constexpr std::array<std::pair<PuzzleKind, int>, 5> shipped{{{PuzzleKind::regular, 6644},
                                                             {PuzzleKind::bonus, 160},
                                                             {PuzzleKind::inflight, 180},
                                                             {PuzzleKind::daily, 172},
                                                             {PuzzleKind::sponsored, 172}}};

constexpr double topBarReach = 22;
constexpr double boardBacking = 15;
/// Less than a line of clues, so that every line passes every arrow.
constexpr double scrollStep = 20;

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

/// Every list in a panel, which the player can scroll to any place.
void findLists(Group& group, std::vector<engine::ScrollView*>& lists)
{
    for (const auto& child : group.children()) {
        if (auto* list = dynamic_cast<engine::ScrollView*>(child.get()))
            lists.push_back(list);
        else if (auto* inner = dynamic_cast<Group*>(child.get()))
            findLists(*inner, lists);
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
        findLists(panel, lists);
        std::string fault = faultOf(puzzle, message, look());
        for (engine::ScrollView* list : lists) {
            for (double offset = 0; fault.empty() && offset < list->maxOffset() + scrollStep;
                 offset += scrollStep) {
                list->scrollTo(offset);
                fault = faultOf(puzzle, message, look());
            }
        }
        panel.remove();
        player.game().stage().settle();
        return fault;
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
            core::topBar::centre(player.game().variables.formFactorGlobal).y + topBarReach;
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
