// The engine's and the state's everyday names, so that every screen can use them unqualified.
#pragma once

#include "engine/image.h"
#include "engine/text.h"
#include "engine/widgets/button.h"
#include "state/sceneVariables.h"

namespace roamly {

namespace state {
// Declared so that the using-declaration below can name it; a file that reads its members needs
// the full definition.
struct GameData;
}
namespace ui {
class Game;
}

using namespace std::chrono_literals;

namespace anchors = engine::anchors;
namespace easing = engine::easing;

using engine::Action;
using engine::Align;
using engine::Box;
using engine::Button;
using engine::Color;
using engine::Group;
using engine::Image;
using engine::Milliseconds;
using engine::Object;
using engine::Point;
using engine::Rect;
using engine::Ref;
using engine::Size;
using engine::Task;
using engine::Text;
using engine::TextStyle;
using engine::Touch;
using engine::TouchPhase;

using state::FormFactor;
using state::GameData;
using state::PuzzleId;
using state::PuzzleKind;
using state::Theme;

using ui::Game;

} // namespace roamly
