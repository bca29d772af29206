/*
 * Runs two independent errands, one for the daily and one for the sponsored puzzle. An errand
 * first tries the stored document, downloads it if need be, checks that it can be played, and for
 * a photo puzzle makes sure of the photo too. Each step is a const method that calls the next one
 * or reports the end to the listener. Between downloads the state lives in a copy of the errand
 * held by the callback, so nothing has to keep the errand alive.
 */
#include "ads/downloadDailyGameModule.h"

#include "platform/canvas.h"
#include "puzzletypes/puzzleLogic.h"
#include "state/puzzleFile.h"
#include "ui/game.h"

#include <fmt/core.h>

namespace roamly::ads {
namespace {

using enum DownloadPhase;
using platform::FilePath;

/// One of the two puzzles of the day, with its phases and its words in the diagnostic lines.
struct Edition {
    PuzzleKind kind;
    DownloadPhase downloading;
    DownloadPhase ready;
    DownloadPhase failed;
    std::string_view name;
    std::string_view photoName;
    std::string_view documentLine;
    std::string_view photoLine;
};

// Both editions are constants that last for the run, which is why an errand can keep a mere
// reference to one while its copies wait for downloads.
constexpr Edition daily{
    .kind = PuzzleKind::daily,
    .downloading = downloadingDaily,
    .ready = readyToPlayFree,
    .failed = mechanicalDifficultiesDaily,
    .name = "daily game",
    .photoName = "photo",
    .documentLine = "DOWNLOADED Daily Puzzle: ",
    .photoLine = "DOWNLOADED Daily Picture: ",
};

constexpr Edition sponsored{
    .kind = PuzzleKind::sponsored,
    .downloading = downloadingSponsored,
    .ready = readyToPlaySponsored,
    .failed = mechanicalDifficultiesSponsored,
    .name = "sponsored game",
    .photoName = "sponsored photo",
    .documentLine = "DOWNLOADED Sponsored Puzzle: ",
    .photoLine = "********DOWNLOADED Sponsored Picture: ",
};

/// The errand of getting one puzzle. A copy of it travels with each download.
class Errand {
public:
    // The date is read once, here. The document and its photo therefore belong to the same day's
    // puzzle, even if midnight passes during a download.
    Errand(Game& game, const Edition& edition, DownloadListener listener)
        : game_(game), edition_(edition),
          listener_(std::move(listener)), puzzle_{edition.kind, game.today()}
    {
    }

    void run(bool force) const
    {
        // With force the stored document is not even read. A photo that can be decoded is still
        // reused, since ensurePhoto knows nothing of force.
        if (const auto document = force ? std::nullopt : readDocument()) {
            useStored(*document);
            return;
        }
        // Sent for the document only. When a stored document merely lacks its photo, the listener
        // hears just the ready or failed phase.
        listener_(edition_.downloading);
        download(state::puzzleFilePath(puzzle_), &Errand::useDownloadedDocument);
    }

private:
    using Step = void (Errand::*)(const FilePath&) const;

    // The step to take on success is passed as a member pointer, so that documents and photos
    // share one treatment of failure. Whichever branch runs, it leads to a further step or to a
    // final phase, and the listener is not left waiting.
    void download(const FilePath& file, Step next) const
    {
        engine::Stage& stage = game_.stage();
        // The file's local name is also its name on the server, under /dailypuzzles/.
        stage.download(stage.overlay(), game_.build.serverUrl("/dailypuzzles/" + file.name), file,
                       [errand = *this, file, next](const engine::DownloadResult& result) {
                           if (result.succeeded())
                               (errand.*next)(file);
                           else if (result.isError)
                               errand.fail("Network error - download failed");
                           else
                               errand.failOnBadAnswer();
                       });
    }

    // A stored document that cannot be played ends in the failed phase and is not fetched again. A
    // run with force replaces it.
    void useStored(std::string_view document) const
    {
        const auto logicNumber = playableType(document);
        if (!logicNumber)
            fail(fmt::format("The {} is already downloaded but is corrupted.", edition_.name));
        else if (logicNumber == state::photoType)
            ensurePhoto(edition_);
        else
            succeed(fmt::format("The {} is already downloaded and is good to go.", edition_.name));
    }

    void useDownloadedDocument(const FilePath& file) const
    {
        // A download can succeed and still bring a web page instead of a puzzle, so the file is
        // read back and checked for its opening brace.
        const auto document = readDocument();
        if (!document) {
            failOnBadAnswer();
            return;
        }
        game_.trace(fmt::format("{}\t{}", edition_.documentLine, file.name));
        const auto logicNumber = playableType(*document);
        if (!logicNumber)
            fail(fmt::format("\t{} is corrupted", file.name));
        else if (logicNumber == state::photoType)
            ensurePhoto(daily);
        else
            listener_(edition_.ready);
    }

    void ensurePhoto(const Edition& wording) const
    {
        game_.trace(fmt::format("The {} uses Logic 13. Checking for the photo.", wording.name));
        const FilePath photo = state::downloadedPhotoPath(puzzle_).value();
        // Decoding is the test, not mere existence: a truncated photo or an error page saved under
        // the photo's name is downloaded again.
        if (game_.platform.canvas.canDecode(photo))
            succeed(
                fmt::format("The {} is already downloaded and is good to go.", wording.photoName));
        else
            download(photo, &Errand::useDownloadedPhoto);
    }

    void useDownloadedPhoto(const FilePath& photo) const
    {
        // The same test follows the download. A second failure ends the errand, so an undecodable
        // photo cannot cause an endless round of downloads.
        if (game_.platform.canvas.canDecode(photo))
            succeed(fmt::format("{}\t{}", edition_.photoLine, photo.name));
        else
            failOnBadAnswer();
    }

    /// A file that does not begin with a brace is some other page, and counts as absent.
    std::optional<std::string> readDocument() const
    {
        auto text = game_.platform.files.read(state::puzzleFilePath(puzzle_));
        return text && text->starts_with('{') ? text : std::nullopt;
    }

    /// Nothing for a document that could not be played to its end: a backup puzzle serves better.
    std::optional<int> playableType(std::string_view document) const
    {
        // Both a document that does not parse and a puzzle that cannot be finished give nothing,
        // and callers treat the two alike as corrupted.
        const auto puzzle = state::parsePuzzleFile(document);
        if (!puzzle || !puzzletypes::canFinish(game_, *puzzle))
            return std::nullopt;
        return puzzle->logicNumber;
    }

    // Ends the errand, as fail does. A path must call just one of them, once, to keep the promise
    // of a single final phase.
    void succeed(std::string_view line) const
    {
        game_.trace(line);
        listener_(edition_.ready);
    }

    void fail(std::string_view line) const
    {
        game_.trace(line);
        listener_(edition_.failed);
    }

    void failOnBadAnswer() const { fail("Something other than a successful download occurred."); }

    Game& game_;
    const Edition& edition_;
    DownloadListener listener_;
    PuzzleId puzzle_;
};

} // namespace

void downloadDailyGame(Game& game, Object& owner, DownloadListener listener, bool force)
{
    game.trace("The downloadDailyGame function was called.");
    // Both errands share the guarded listener, so neither can call into an owner that has gone.
    const DownloadListener whileOwnerLasts = owner.guard(std::move(listener));
    Errand(game, daily, whileOwnerLasts).run(force);
    Errand(game, sponsored, whileOwnerLasts).run(force);
}

} // namespace roamly::ads
