/*
 * Measures text with one large face per weight and draws it from faces close to the wanted size.
 * Measures are divided by the em of the measuring face, so they scale to any size. To set a line,
 * the text is rendered large, filtered down into a padded raster and kept in the cache, from which
 * later calls for the same size, weight and text are served.
 */
#include "platform/desktop/drawing/typesetter.h"

#include "platform/desktop/drawing/placement.h"
#include "platform/desktop/drawing/resample.h"
#include "platform/desktop/drawing/surface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace roamly::platform::desktop {
namespace {

constexpr int measuringEm = 512;
constexpr std::size_t maxRememberedWidths = 8192;
constexpr double oversampling = 2;
constexpr double smallestMasterEm = 32;
constexpr double largestMasterEm = 256;
/// Clear pixels on each side of a line, for the filter to spread into.
constexpr int padding = 1;

const char* fontFile(Weight weight)
{
    return weight == Weight::bold ? "fonts/Roboto-Bold.ttf" : "fonts/Roboto-Regular.ttf";
}

int masterEmFor(double em)
{
    // An em of 20 wants 40 and gets 64, an em of 3 is raised to 24 and gets 32, and an em of 200
    // is held to 256. Powers of two let many sizes share a few faces.
    const double wanted =
        std::clamp(em * oversampling, std::min(smallestMasterEm, em * 8), largestMasterEm);
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::ceil(wanted))));
}

} // namespace

/// One font at one size. A font that is missing measures nothing and draws nothing.
class Typesetter::Face {
public:
    Face(const std::string& path, int em)
    {
        // SDL_ttf counts its initialisations, so each face pairs one with a quit of its own.
        TTF_Init();
        font_.reset(TTF_OpenFont(path.c_str(), em));
        if (font_)
            TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
    }
    ~Face()
    {
        // The font must be closed before the library quits, and a member would otherwise be
        // destroyed only after this body.
        font_.reset();
        TTF_Quit();
    }

    int ascent() const { return font_ ? TTF_FontAscent(font_.get()) : 0; }
    int height() const { return font_ ? TTF_FontHeight(font_.get()) : 0; }

    int width(const std::string& text) const
    {
        int width = 0;
        if (font_)
            TTF_SizeUTF8(font_.get(), text.c_str(), &width, nullptr);
        return width;
    }

    std::optional<Bitmap> render(const std::string& text) const
    {
        if (!font_)
            return std::nullopt;
        return toBitmap(
            Surface(TTF_RenderUTF8_Blended(font_.get(), text.c_str(), {255, 255, 255, 255})));
    }

private:
    Owned<TTF_Font, TTF_CloseFont> font_;
};

Typesetter::Typesetter(const DiskFiles& files) : files_(files) {}

Typesetter::~Typesetter() = default;

bool Typesetter::hasFonts()
{
    // A font that did not open has a height of 0.
    return lineHeight(Weight::regular) > 0 && lineHeight(Weight::bold) > 0;
}

double Typesetter::width(std::string_view text, Weight weight)
{
    auto& widths = widths_[static_cast<std::size_t>(weight)];
    if (const auto known = widths.find(text); known != widths.end())
        return known->second;
    // A full map is emptied at once rather than entry by entry, and widths are then measured again
    // as they are asked for.
    if (widths.size() >= maxRememberedWidths)
        widths.clear();
    const std::string line(text);
    // A text 768 pixels wide at an em of 512 is stored as 1.5.
    return widths[line] = face(weight, measuringEm).width(line) / double{measuringEm};
}

double Typesetter::lineHeight(Weight weight)
{
    return face(weight, measuringEm).height() / double{measuringEm};
}

double Typesetter::ascent(Weight weight)
{
    return face(weight, measuringEm).ascent() / double{measuringEm};
}

Typesetter::Line Typesetter::set(std::string_view text, Weight weight, double em)
{
    const std::tuple key{std::lround(em * 64), weight, std::string(text)};
    // The em is rounded to what the key says, so the raster does not depend on which of several
    // close sizes came first: 12.34 becomes 790 / 64 = 12.34375.
    em = static_cast<double>(std::get<0>(key)) / 64;
    // Rounding the ascent up puts the baseline between two rows of pixels: an ascent of 18.3 gives
    // 19 + 1 = 20.
    const Point origin{padding, std::ceil(ascent(weight) * em) + padding};
    if (Raster* known = cache_.find(key))
        return {known, origin};

    const int masterEm = masterEmFor(em);
    const Face& master = face(weight, masterEm);
    const auto large = master.render(std::get<2>(key));
    // A failure is not cached, so the next call tries again.
    if (!large)
        return {};

    const double reduction = masterEm / em;
    const double descent = (large->height() - master.ascent()) / reduction;
    const PixelSize size =
        wholePixels({large->width() / reduction + 2 * padding, origin.y + descent + padding});
    // The raster's bounds in the master's pixels, placed so that the baselines meet. Padding makes
    // them start outside the master: at a reduction of 3.2 the left edge is -3.2.
    const Rect area{-origin.x * reduction, master.ascent() - origin.y * reduction,
                    size.width * reduction, size.height * reduction};
    return {&cache_.add(key, resample(*large, area, size, Surroundings::clear)), origin};
}

Typesetter::Face& Typesetter::face(Weight weight, int em)
{
    auto& face = faces_[{weight, em}];
    // Faces are kept as long as the typesetter, even one whose font did not open, so a missing
    // file is not looked for again at that size.
    if (!face)
        face = std::make_unique<Face>(files_.locate(fontFile(weight)).value_or(""), em);
    return *face;
}

} // namespace roamly::platform::desktop
