// The switches and choices of the running game, through which scenes speak to each other.
// Nothing here is saved. What never changes is in buildSettings.h.
#pragma once

#include "platform/geometry.h"
#include "state/buildSettings.h"
#include "state/puzzleId.h"
#include "state/theme.h"

namespace roamly::state {

enum class FormFactor { tallPhone = 0, phone = 1, tablet = 2 };

/// The class of a screen, or of the part of the content that it shows.
FormFactor formFactorOf(platform::Size viewable);

/// Whether a locale's two-letter country is one whose players are asked for consent first.
bool isConsentRegion(std::string_view country);

/// Why the player is back on the home screen.
enum class CameFrom { nowhere, crash, daily, inflightMagazine };

struct SceneVariables {
    // Set at start-up.
    Store appStoreGlobal = Store::none;
    FormFactor formFactorGlobal = FormFactor::phone;
    bool verboseMode = false;
    bool gdprCountryGlobal = false;
    /// Analytics events are logged only while this is true.
    bool useFlurryGlobal = false;
    /// The first-run privacy panel is still due.
    bool obatinConsentGlobal = false;

    // The background, as the settings panel leaves it.
    Theme backgroundGlobal = Theme::classic;
    int backgroundParticlesGlobal = 25;

    /// An earned ad break is running.
    bool noAdsGlobal = false;
    /// The server's ad order has been merged into the ad record.
    bool downloadedSuccessfulGlobal = false;

    // The puzzle that the puzzle screen opens.
    PuzzleKind puzzleFileTypeGlobal = PuzzleKind::regular;
    int puzzleFileNumberGlobal = 1;
    bool cameFromResumeGlobal = false;

    // What the leg, perk and activity menus list, each counted from 1.
    int puzzlePackNumberGlobal = 1;
    int tierNumberGlobal = 2;
    int puzzlePackLocationNumber = 1;

    CameFrom cameFrom = CameFrom::nowhere;
    /// The tutorial was entered from the settings, and ends on the home screen.
    bool cameFromSettings = false;

    // What the status bar's claim button hands to its listener.
    int hintsAdded = 1;
    int milesToNextHint = milesForFreeHint;

    PuzzleId puzzle() const { return {puzzleFileTypeGlobal, puzzleFileNumberGlobal}; }

    void choosePuzzle(PuzzleId puzzle, bool resumed = false)
    {
        puzzleFileTypeGlobal = puzzle.kind;
        puzzleFileNumberGlobal = puzzle.number;
        cameFromResumeGlobal = resumed;
    }
};

} // namespace roamly::state
