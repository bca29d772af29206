// Everything a postcard's scene can choose from: paints, lights and props.
#pragma once

#include "bake/art/postcards/figure.h"
#include "bake/oven/jobs.h"

#include <map>

namespace roamly::bake::postcards {

struct Light {
    Color zenith;
    Color middleSky;
    Color horizon;
    Color sun;
    /// Every paint is multiplied by it.
    Color tint;
    Color water;
    /// The deep colour behind the city's name.
    Color band;
    bool dark = false;
};

/// A figure or a smaller prop, drawn once for each of its places.
struct PropPiece {
    std::string paint;
    Figure figure;
    /// The name of the prop that stands in place of the figure, if any.
    std::string prop;
    std::vector<Transform> places;
};

/// A landmark, building, plant, creature or vehicle.
struct Prop {
    /// What its pieces called "paint" get unless the scene says otherwise.
    std::string paint;
    std::vector<PropPiece> pieces;
    /// The room it takes in a row.
    double width = 0;
};

class Library {
public:
    explicit Library(Jobs& jobs);

    // These throw for a name they do not know.
    const std::vector<Color>& paint(const std::string& name) const;
    const Light& light(const std::string& name) const;
    const Prop& prop(const std::string& name) const;

private:
    std::map<std::string, std::vector<Color>> paints_;
    std::map<std::string, Light> lights_;
    std::map<std::string, Prop> props_;
};

/// The sections of all files in a folder of content/, by name.
std::map<std::string, ContentSection> sectionsIn(Jobs& jobs, const std::string& folder);

/// Reads "x y [scale [degrees]]". A negative scale turns a thing to face the other way.
Transform readPlace(Statement& statement);

} // namespace roamly::bake::postcards
