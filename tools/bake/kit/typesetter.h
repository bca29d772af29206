// The kit's one way into Pango. It sees only our own font files, so a picture is the same on every
// machine, and serves one thread at a time.
#pragma once

#include <functional>
#include <string_view>

using PangoLayout = struct _PangoLayout;

namespace roamly::bake {

/// Lays out `text` in a font such as "Roboto Bold" at `size` pixels and lends the result to `use`.
void typeset(std::string_view text, const char* font, double size,
             const std::function<void(PangoLayout*)>& use);

} // namespace roamly::bake
