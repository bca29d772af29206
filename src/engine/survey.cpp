/*
 * Walks the display tree depth first from the root and records the images and texts whose boxes
 * meet the clip. Transform, clip and opacity build up on the way down. A hidden object ends the
 * walk for everything beneath it.
 */
#include "engine/survey.h"

#include "engine/image.h"
#include "engine/stage.h"
#include "engine/text.h"

namespace roamly::engine {
namespace {

// What an object takes over from the groups around it. It is passed by value, so what one child
// adds never reaches its siblings.
struct Setting {
    Transform toScreen;
    Rect clip;
    double alpha = 1;
};

void look(const Object& object, Setting setting, std::vector<Sighting>& found)
{
    if (!object.isShown())
        return;
    setting.toScreen = setting.toScreen * object.toParent();
    setting.alpha *= object.alpha;

    const auto note = [&](Sighting::Kind kind, const std::string& name, const Rect& localBox,
                          const Rect& frame = {0, 0, 1, 1}) {
        const Rect box = setting.toScreen.boundsOf(localBox);
        const Rect shownBox = box.intersection(setting.clip);
        if (!shownBox.isEmpty())
            found.push_back({kind, name, box, setting.alpha, shownBox, frame});
    };

    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        // The clip box is in the group's own units, so toScreen must already include the group's
        // transform here.
        if (group->clipBox)
            setting.clip = setting.clip.intersection(setting.toScreen.boundsOf(*group->clipBox));
        for (const auto& child : group->children())
            look(*child, setting, found);
    } else if (const auto* image = dynamic_cast<const Image*>(&object)) {
        // An image for which the library finds no file is left out.
        if (object.stage().images().fileFor(image->file(), 1))
            note(Sighting::Kind::image, image->file().name, image->bounds(), image->frame);
    } else if (const auto* text = dynamic_cast<const Text*>(&object)) {
        note(Sighting::Kind::text, text->text(), text->linesBounds());
    }
}

} // namespace

std::vector<Sighting> survey(Stage& stage)
{
    std::vector<Sighting> found;
    look(stage.root(), {.clip = stage.visibleArea()}, found);
    return found;
}

} // namespace roamly::engine
