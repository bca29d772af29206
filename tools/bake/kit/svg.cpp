/*
 * Renders an SVG file with librsvg into a canvas's Cairo context and throws if loading or
 * rendering reports an error.
 */
#include "bake/kit/svg.h"

#include <librsvg/rsvg.h>

#include <stdexcept>

namespace roamly::bake {

void drawSvg(Canvas& canvas, const std::string& path, const Rect& area)
{
    GError* error = nullptr;
    if (RsvgHandle* svg = rsvg_handle_new_from_file(path.c_str(), &error)) {
        const RsvgRectangle viewport{area.left, area.top, area.width, area.height};
        rsvg_handle_render_document(svg, canvas.cairo(), &viewport, &error);
        g_object_unref(svg);
    }
    if (error) {
        // Copied before g_error_free(), which frees the message too.
        const std::string complaint = path + ": " + error->message;
        g_error_free(error);
        throw std::runtime_error(complaint);
    }
}

} // namespace roamly::bake
