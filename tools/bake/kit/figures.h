// Captain Brannic and his navigator Velsa, the same in every picture.
#pragma once

#include "bake/kit/canvas.h"

namespace roamly::bake {

/// Gestures are made towards the picture's right, unless the figure is mirrored.
enum class Pose { stand, wave, cheer, present, salute };

/// `feet` is the point between the soles. With raised arms a figure is 0.6 of its height wide, and
/// 0.45 without.
void drawBrannic(Canvas& canvas, Point feet, double height, Pose pose = Pose::wave,
                 bool mirrored = false);
void drawVelsa(Canvas& canvas, Point feet, double height, Pose pose = Pose::wave,
               bool mirrored = false);

/// Only the head and hat, about `size` high.
void drawBrannicHead(Canvas& canvas, Point centre, double size);
void drawVelsaHead(Canvas& canvas, Point centre, double size);

} // namespace roamly::bake
