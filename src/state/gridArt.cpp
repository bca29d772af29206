/*
 * Reads the pictures and the sprite of a puzzle out of its JSON. Small readers each take a value
 * and refuse it when it is of the wrong kind or out of range. The refusal ends at the ifUsable
 * around the whole picture or sprite, so one bad field drops that picture and leaves the others.
 * The sprite is spread over several members of the puzzle, and its frame count has to be known
 * before its sequence can be checked.
 */
#include "state/gridArt.h"

#include "state/jsonReader.h"

#include <numeric>

namespace roamly::state {
namespace {

constexpr std::size_t maxGraphics = 32;
constexpr std::size_t maxNameLength = 200;
constexpr double maxCells = 50;
constexpr int maxSheetSide = 8192;
constexpr int maxFrames = 1024;
constexpr int maxMilliseconds = 3'600'000;

bool staysInsideItsFolder(std::string_view name)
{
    // Two dots are refused wherever they stand, so "a..b.png" fails as well as "../b.png".
    // Backslashes and colons would let a name act as a path on Windows.
    return !name.empty() && name.size() <= maxNameLength && !name.starts_with('/') &&
           name.find("..") == std::string_view::npos &&
           name.find_first_of("\\:") == std::string_view::npos;
}

std::string pictureName(JsonValue value)
{
    std::string name = value.text();
    if (!staysInsideItsFolder(name))
        value.refuse("leads outside the resources");
    return name;
}

double cellOffset(JsonValue value)
{
    return value.number(-maxCells, maxCells);
}

int sheetLength(JsonValue value)
{
    return value.integer(1, maxSheetSide);
}

std::string graphicImage(JsonValue entry)
{
    // Puzzle files name these pictures as PNG files, but they ship as JPEG.
    std::string name = pictureName(entry["graphicName"]);
    // Every "png" in the name changes, not just the ending. The search may resume at the same
    // place because "jpg" can't form a new match there.
    for (auto at = name.find("png"); at != std::string::npos; at = name.find("png", at))
        name.replace(at, 3, "jpg");
    return "gfx/misc/" + name;
}

GridGraphic readGraphic(JsonValue entry)
{
    return {.image = graphicImage(entry),
            .centre = {cellOffset(entry["coordX"]), cellOffset(entry["coordY"])},
            .size = {entry["dimX"].number(0, maxCells), entry["dimY"].number(0, maxCells)}};
}

SpriteOptions readOptions(JsonValue options)
{
    return {.width = sheetLength(options["width"]),
            .height = sheetLength(options["height"]),
            .numFrames = options["numFrames"].integer(1, maxFrames),
            .sheetContentWidth = options["sheetContentWidth"].ifPresent(sheetLength),
            .sheetContentHeight = options["sheetContentHeight"].ifPresent(sheetLength)};
}

std::vector<int> readFrames(JsonValue sequence, int numFrames)
{
    // Frames count from 1, and none may lie beyond the sheet's own number of frames.
    const auto frame = [&](JsonValue value) { return value.integer(1, numFrames); };
    // An explicit list wins over start and count, and may repeat frames or give them in any order.
    if (sequence["frames"].isPresent()) {
        auto frames = sequence["frames"].listOf(frame);
        if (frames.empty())
            sequence.refuse("has no frames");
        return frames;
    }
    const int start = frame(sequence["start"]);
    // The upper limit keeps the run on the sheet: with 10 frames and a start of 8, count may be at
    // most 3, which gives 8, 9, 10.
    std::vector<int> frames(sequence["count"].integer(1, numFrames - start + 1));
    std::iota(frames.begin(), frames.end(), start);
    return frames;
}

SpriteSequence readSequence(JsonValue sequence, int numFrames)
{
    // Of a list of sequences, the first is the one that plays.
    if (sequence.isList() && !sequence.entries().empty())
        sequence = sequence.entries().front();

    // A time out of range is pulled to the nearest limit instead of costing the sprite, so 0
    // becomes one millisecond and the longest pass is an hour.
    const auto time = [](JsonValue value) {
        return std::chrono::milliseconds(value.clamped(1, maxMilliseconds));
    };
    const auto loops = [](JsonValue value) { return value.integer(0, maxFrames); };
    // A missing direction compares unequal to the text, so it means forward, as does any word
    // other than "bounce".
    const bool bounces = sequence["loopDirection"].ifPresent(&JsonValue::text) == "bounce";
    return {.name = sequence["name"].ifPresent(&JsonValue::text).value_or(""),
            .frames = readFrames(sequence, numFrames),
            .time = sequence["time"].ifPresent(time),
            .loopCount = sequence["loopCount"].ifPresent(loops).value_or(0),
            .loopDirection = bounces ? LoopDirection::bounce : LoopDirection::forward};
}

std::vector<JsonValue> graphicEntries(JsonValue puzzle)
{
    // Anything but a list, a missing member included, counts as no pictures.
    const JsonValue list = puzzle["gridGraphic"];
    return list.isList() ? list.entries() : std::vector<JsonValue>();
}

} // namespace

std::vector<GridGraphic> readGridGraphics(JsonValue puzzle)
{
    std::vector<GridGraphic> graphics;
    for (const JsonValue entry : graphicEntries(puzzle)) {
        // The limit counts the pictures that were kept, so entries that were left out don't use it
        // up.
        if (graphics.size() == maxGraphics)
            break;
        if (auto graphic = entry.ifUsable(readGraphic))
            graphics.push_back(std::move(*graphic));
    }
    return graphics;
}

std::vector<std::optional<std::string>> gridGraphicImages(JsonValue puzzle)
{
    std::vector<std::optional<std::string>> images;
    // Each entry gets its place, even when it names nothing usable, so an index here matches the
    // index in the puzzle's list. The limit on kept pictures doesn't apply.
    for (const JsonValue entry : graphicEntries(puzzle))
        images.push_back(entry.ifUsable(graphicImage));
    return images;
}

std::optional<GridSprite> readGridSprite(JsonValue puzzle)
{
    return puzzle["gridSprite"].ifUsable([&](JsonValue sheet) {
        GridSprite sprite;
        sprite.sheet = pictureName(sheet);
        sprite.spriteOptions = readOptions(puzzle["spriteOptions"]);
        sprite.spriteSequence =
            readSequence(puzzle["spriteSequence"], sprite.spriteOptions.numFrames);
        sprite.centre = {cellOffset(puzzle["spriteX"]), cellOffset(puzzle["spriteY"])};
        return sprite;
    });
}

std::string readPictureName(JsonValue name)
{
    return name.ifUsable(pictureName).value_or("");
}

} // namespace roamly::state
