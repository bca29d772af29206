/*
 * Answers which file to draw for an image from a table that is filled on the first question about
 * each resource. Files outside the resources directory bypass the table and are handed back
 * unchecked.
 */
#include "engine/imageLibrary.h"

#include "platform/console.h"

namespace roamly::engine {
namespace {

constexpr double twinFromScale = 1.1;

bool isResource(const FilePath& image)
{
    return image.directory == platform::Directory::resources;
}

std::string twinName(std::string name)
{
    // "a.png" gives "a_2X.png"; without a dot, `rfind` returns `npos` and the suffix goes at the
    // end.
    return name.insert(std::min(name.rfind('.'), name.size()), "_2X");
}

} // namespace

std::optional<FilePath> ImageLibrary::fileFor(const FilePath& image, double contentScale)
{
    if (!isResource(image))
        return image;
    const Entry& entry = entryFor(image.name);
    if (!entry.exists)
        return std::nullopt;
    return contentScale >= twinFromScale && entry.twin ? FilePath(*entry.twin) : image;
}

void ImageLibrary::check(const FilePath& image)
{
    if (isResource(image) && !entryFor(image.name).exists)
        platform_.console.reportMissing(image.name);
}

void ImageLibrary::giveUpOn(const FilePath& image)
{
    if (!isResource(image))
        return;
    // This drops the twin as well, and must come before `check`, which reports only what is marked
    // as missing.
    entryFor(image.name).exists = false;
    check(image);
}

ImageLibrary::Entry& ImageLibrary::entryFor(const std::string& resource)
{
    // The disk is asked once per name. References to entries stay valid as the map grows.
    const auto [place, isNew] = entries_.try_emplace(resource);
    if (isNew) {
        place->second.exists = platform_.files.exists(resource);
        if (const std::string twin = twinName(resource); platform_.files.exists(twin))
            place->second.twin = twin;
    }
    return place->second;
}

} // namespace roamly::engine
