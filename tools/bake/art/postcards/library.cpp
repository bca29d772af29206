/*
 * Loads paints, lights and props from the content folder into three tables that are filled once,
 * by the constructor, and only read afterwards. A prop goes from a section through propFrom, which
 * splits its lines into statements, to readPiece, which turns each into a figure or a reference to
 * another prop together with the places it is drawn at. sectionsIn and readPlace also serve code
 * that reads scenes.
 */
#include "bake/art/postcards/library.h"

#include "bake/kit/paint.h"
#include "bake/oven/stamp.h"

#include <cmath>
#include <stdexcept>

namespace roamly::bake::postcards {
namespace {

using Places = std::vector<Transform>;

// The result refers into the table, so it is valid only as long as the table's owner. `kind`
// serves the message alone.
template <class Value>
const Value& lookUp(const std::map<std::string, Value>& table, const std::string& name,
                    const std::string& kind)
{
    const auto found = table.find(name);
    if (found == table.end())
        throw std::runtime_error("there is no " + kind + " called '" + name + "'");
    return found->second;
}

/// From "#RRGGBB" or "#RRGGBBAA".
Color colorFrom(const std::string& text)
{
    // Skips the "#" and reads the digits as hexadecimal. "#FF800080" gives the colour FF8000 at an
    // opacity of 128 / 255, about half.
    const Color color = rgb(std::stoul(text.substr(1, 6), nullptr, 16));
    return text.size() > 7 ? color.faded(std::stoi(text.substr(7), nullptr, 16) / 255.0) : color;
}

Light lightFrom(const ContentLine& line)
{
    const auto color = [&](std::size_t field) { return colorFrom(line[field]); };
    // Filled by position, so the fields of a line, after its name, must keep the order of Light's
    // members.
    return {color(1), color(2), color(3), color(4),
            color(5), color(6), color(7), line[8] == "dark"};
}

/// Reads "pair", "row count step", "stack count step" or "fan count degrees".
Places readRepeat(Statement& statement, Point pivot)
{
    const std::string kind = statement.word();
    if (kind == "pair")
        return {Transform{}, Transform::scaling(-1, 1)};

    // The count is a fractional number, which lets an even row be centred: "row 4 10" gives -15,
    // -5, 5 and 15. A count of 0 gives no places, and combined then leaves the piece with none.
    const auto [count, step] = statement.point();
    Places places;
    for (int i = 0; i < count; ++i) {
        if (kind == "row")
            places.push_back(Transform::translation({(i - (count - 1) / 2) * step, 0}));
        else if (kind == "stack")
            places.push_back(Transform::translation({0, i * step}));
        else if (kind == "fan")
            places.push_back(Transform::translation(pivot) * Transform::rotation(i * step) *
                             Transform::translation(pivot * -1));
        else
            statement.fail("unknown repeat '" + kind + "'");
    }
    return places;
}

// Pairs every repeat with every place, the repeat acting on what is already placed: 2 repeats of 3
// places make 6.
Places combined(const Places& repeats, const Places& places)
{
    Places all;
    for (const Transform& repeat : repeats) {
        for (const Transform& place : places)
            all.push_back(repeat * place);
    }
    return all;
}

PropPiece readPiece(Statement& statement, const std::string& paint)
{
    PropPiece piece{.paint = paint, .places = {Transform{}}};
    if (statement.accept("use")) {
        piece.prop = statement.word();
        piece.places = {readPlace(statement)};
    } else {
        piece.figure = readFigure(statement);
    }
    // Each further repeat multiplies the places so far, starting from a single untouched one. "row
    // 3 10 pair" makes a row of three and then mirrors the whole row, 6 places in all.
    while (!statement.atEnd())
        piece.places = combined(readRepeat(statement, piece.figure.anchor), piece.places);
    return piece;
}

Prop propFrom(const ContentSection& section)
{
    Prop prop{.paint = section.heading.fieldOr(1, "white")};
    for (const ContentLine& line : section.lines) {
        const std::vector<std::string> halves = splitTrimmed(line.text, ':');
        if (halves.size() != 2)
            line.fail("expected 'paint: shapes'");
        for (Statement& statement : Statement::split(halves[1], line))
            prop.pieces.push_back(readPiece(statement, halves[0]));
    }

    // Measures only the piece's own figures, before their repeats are applied. Used props add
    // nothing, since this prop knows them by name alone; a width in the heading takes precedence.
    Rect bounds;
    for (const PropPiece& piece : prop.pieces) {
        if (piece.prop.empty())
            bounds = bounds.unitedWith(piece.figure.outline.bounds());
    }
    prop.width = section.heading.size() > 2 ? section.heading.number(2) : bounds.width;
    return prop;
}

} // namespace

Library::Library(Jobs& jobs)
{
    const auto linesOf = [&](const std::string& name) {
        return ContentFile::read(jobs.content("art/postcards/" + name)).lines();
    };
    for (const ContentLine& line : linesOf("colors.txt")) {
        // A paint named on several lines gathers the colours of all of them, whereas a later light
        // replaces an earlier one of the same name.
        for (const std::string& color : line.list(1, ' '))
            paints_[line[0]].push_back(colorFrom(color));
    }
    for (const ContentLine& line : linesOf("lights.txt"))
        lights_[line[0]] = lightFrom(line);
    // Names after "use" are not looked up here, so a prop may use one that is loaded later. An
    // unknown name comes to light when prop() is asked for it.
    for (const auto& [name, section] : sectionsIn(jobs, "art/postcards/props"))
        props_[name] = propFrom(section);
}

const std::vector<Color>& Library::paint(const std::string& name) const
{
    return lookUp(paints_, name, "paint");
}

const Light& Library::light(const std::string& name) const
{
    return lookUp(lights_, name, "light");
}

const Prop& Library::prop(const std::string& name) const
{
    return lookUp(props_, name, "prop");
}

std::map<std::string, ContentSection> sectionsIn(Jobs& jobs, const std::string& folder)
{
    std::map<std::string, ContentSection> sections;
    for (const auto& path : filesBelow(jobs.content(folder))) {
        for (const ContentSection& section : ContentFile::read(path).sections) {
            // Names must be unique across all files of the folder, not just within one, because
            // they share this map.
            if (!sections.emplace(section.name(), section).second)
                section.heading.fail("'" + section.name() + "' is defined twice");
        }
    }
    return sections;
}

Transform readPlace(Statement& statement)
{
    const Point at = statement.point();
    // Read in a statement of its own, because the scale comes before the degrees in the text and
    // the operands below have no fixed order of evaluation.
    const double scale = statement.numberOr(1);
    return Transform::translation(at) * Transform::rotation(statement.numberOr(0)) *
           Transform::scaling(scale, std::abs(scale));
}

} // namespace roamly::bake::postcards
