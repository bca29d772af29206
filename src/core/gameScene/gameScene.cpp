/*
 * Assembles the playing screen and connects its parts. The board sends selection events to judge_,
 * the clock's ticks drive the hint button, and the top bar leads to the store, the help or the way
 * out. The parts work on one PuzzleScreen, which buildScreen() fills with the scene's own layers
 * and widgets. addGameScene() is the entry point and builds the scene only if a visit can begin.
 */
#include "core/gameScene/gameScene.h"

#include "ads/adUpdaterModule.h"
#include "core/gameScene/greetings.h"
#include "core/gameScene/topBar.h"
#include "ui/backdrop.h"
#include "ui/buttons.h"
#include "ui/game.h"
#include "ui/textTag.h"

namespace roamly::core {

using ui::SceneName;

namespace {

/// The ad networks are left alone until the puzzle has settled in.
constexpr Milliseconds adRefreshDelay = 3s;

} // namespace

// game_ is read from visit before visit is moved away. The later members build on the earlier
// ones: logic_ needs visit_ and layers_, screen_ needs logic_, and the helpers need screen_.
// Members are initialised in the order the class declares them, so that order has to agree with
// this one.
GameScene::GameScene(Group& parent, Visit visit)
    : Scene(parent), game_(visit.game), visit_(std::move(visit)), layers_{*this},
      logic_(puzzletypes::newPuzzleLogic(
          game_, visit_.puzzle, visit_.id,
          {layers_.puzzleLogic, layers_.found, layers_.puzzleLogicOverlay})),
      screen_(buildScreen()), interruptions_(screen_),
      hints_(screen_, [this] { interruptions_.openStore(); }), judge_(screen_, hints_)
{
    // Ads are off for as long as the end of the ad break lies in the future.
    game_.variables.noAdsGlobal = visit_.gameData.settings.adBreak > game_.now();

    layers_.backdrop.add<ui::Backdrop>(game_, ui::FieldPlace::puzzle);
    addTopBarButtons();
    layers_.board.add<PuzzleBoard>(game_, visit_.puzzle, layers_.tiles,
                                   [this](const SelectionEvent& event) { judge_.follow(event); });
    addTitle();

    screen_.hintButton.showBalance(game_.hints.get());
    screen_.hintButton.onPressed = [this] { hints_.press(); };
    // The hint button has no timer of its own here; it counts idle seconds from the clock's ticks.
    screen_.clock.onTick = [this] { screen_.hintButton.countIdleSecond(); };

    after(adRefreshDelay, [this] { ads::updateAds(game_); });
    // A puzzle that is already solved when the scene opens gets no greeting.
    if (!judge_.isSolved())
        greetPlayer(screen_, interruptions_);
}

void GameScene::didShow()
{
    // Only a regular puzzle can count as reloaded. Other kinds are logged as loaded even when they
    // have been opened before.
    const bool isReload = visit_.id.kind == PuzzleKind::regular && !visit_.isFirstOpening;
    visit_.logEvent(isReload ? "Puzzle Reloaded" : "Puzzle Loaded");
}

// Runs during the constructor's initialisation, so it may use only game_, visit_, layers_ and
// logic_, which are ready by then.
PuzzleScreen GameScene::buildScreen()
{
    layers_.topBar.position = topBar::centre(game_.variables.formFactorGlobal);
    return {
        .game = game_,
        .visit = visit_,
        .layers = layers_,
        .hintButton = layers_.topBar.add<HintButton>(topBar::hintButton),
        .clock = layers_.topBar.add<PuzzleClock>(visit_, topBar::clock),
        .message = layers_.board.add<MessageLine>(game_, wordDisplayPosition(visit_.geometry)),
        .logic = *logic_,
    };
}

void GameScene::addTopBarButtons()
{
    Group& bar = layers_.topBar;
    ui::addButton(bar, {"gfx/btn/backButton.png", {90, 90}, topBar::backButton},
                  [this] { goBack(); });
    ui::addButton(bar, {"gfx/btn/shoppingButton.png", {69, 60}, topBar::storeButton},
                  [this] { interruptions_.openStore(); });
    ui::addButton(bar, {"gfx/btn/helpButton.png", {69, 60}, topBar::helpButton},
                  [this] { interruptions_.openHelp(); });
}

void GameScene::addTitle()
{
    const Theme theme = game_.variables.backgroundGlobal;
    // The two pale themes get a grey title, the others a white one, and the tag is told which case
    // applies.
    const bool isOnPaleGround = theme == Theme::classic || theme == Theme::autumn;
    constexpr Point place{0, 400};
    // The tag keeps the title legible when the particles drift thick behind it.
    engine::Shape& tag = ui::addTextTag(layers_.footer, place, !isOnPaleGround, 16);
    Text& title = addText(layers_.footer, titleOf(visit_), place,
                          ui::bold(24, isOnPaleGround ? Color::grey(0.3) : ui::colors::white));
    title.shrinkToFit({520, 40}, 16);
    // The tag is sized after the title has been shrunk, because only then is the width final: a
    // title 200 wide gets a tag of 228.
    tag.size = {title.linesBounds().width + 28, 30};
}

// The order of the tests matters: a resumed regular puzzle returns to the start scene and not to
// its puzzle menu. Where a menu is the target, the number of the pack, tier or location is stored
// before the scene changes, so the menu can open at the right place.
void GameScene::goBack()
{
    state::SceneVariables& variables = game_.variables;
    if (visit_.id.isOfTheDay()) {
        game_.goHome(state::CameFrom::daily);
    } else if (visit_.wasResumed) {
        // The flag is dropped on the way out, so the next puzzle does not pass for a resumed one.
        variables.cameFromResumeGlobal = false;
        game_.goTo(SceneName::startScene);
    } else if (visit_.id.kind == PuzzleKind::regular) {
        variables.puzzlePackNumberGlobal = game_.journey.determinePuzzlePack(visit_.number);
        game_.goTo(SceneName::puzzleMenu);
    } else if (visit_.id.kind == PuzzleKind::bonus) {
        variables.tierNumberGlobal = game_.journey.determineTierNumber(visit_.number);
        game_.goTo(SceneName::perkMenu);
    } else {
        variables.puzzlePackLocationNumber =
            game_.journey.determinePuzzlePackLocationNumber(visit_.number);
        game_.goTo(SceneName::inflightPuzzleMenu);
    }
}

engine::Scene& addGameScene(Group& parent, Game& game)
{
    if (auto visit = beginVisit(game))
        return parent.add<GameScene>(std::move(*visit));
    crashGracefully(game);
    // The caller is owed a scene even when no visit could begin, so it gets an empty one.
    return parent.add<engine::Scene>();
}

} // namespace roamly::core
