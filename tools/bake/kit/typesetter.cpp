/*
 * Lays out text with Pango in a context that is built on the first call and then shared by the
 * whole process. Each call takes the lock, makes a layout, checks that the fonts cover the text
 * and hands the layout to the callback before freeing it.
 */
#include "bake/kit/typesetter.h"

#include "bake/kit/fontFiles.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace roamly::bake {
namespace {

PangoContext* createContext()
{
    // A new configuration knows no system fonts, so a missing file must fail here rather than be
    // replaced by another font.
    FcConfig* config = FcConfigCreate();
    for (const char* file : fontFiles::all) {
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file)))
            throw std::runtime_error(std::string(file) + " is not installed");
    }
    FcConfigSetCurrent(config);
    PangoFontMap* fonts = pango_cairo_font_map_new();
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts), config);

    PangoContext* context = pango_font_map_create_context(fonts);
    pango_context_set_language(context, pango_language_from_string("en"));
    // Without rounding and hinting, glyphs keep their exact shapes and spacing at any scale.
    pango_context_set_round_glyph_positions(context, FALSE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    return context;
}

} // namespace

void typeset(std::string_view text, const char* font, double size,
             const std::function<void(PangoLayout*)>& use)
{
    // Fontconfig and Cairo keep their fonts for the whole process, so the lock is as wide.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    // Created under the lock. If it throws, the next call tries again.
    static PangoContext* const context = createContext();

    const std::unique_ptr<PangoLayout, void (*)(gpointer)> layout(pango_layout_new(context),
                                                                  g_object_unref);
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);
    // An empty view may hold a null pointer. The length is in bytes, so the text needs no
    // terminator.
    pango_layout_set_text(layout.get(), text.empty() ? "" : text.data(),
                          static_cast<int>(text.size()));
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        throw std::runtime_error("no font has all the characters of \"" + std::string(text) + '"');
    // Still under the lock, so `use` must not call typeset() again, nor keep the layout without a
    // reference of its own.
    use(layout.get());
}

} // namespace roamly::bake
