// Reads SVG path data into a Shape.
#include "bake/kit/shape.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace roamly::bake {
namespace {

// Degrees from -180 to 180, so (0, 1) gives 90.
double angleOf(Point direction)
{
    return std::atan2(direction.y, direction.x) * 180 / std::numbers::pi;
}

// Reads one path from front to back. `rest_` is the unread tail of `data_`, and each read takes
// its characters off the front.
class PathReader {
public:
    explicit PathReader(std::string_view data) : data_(data), rest_(data) {}

    Shape read()
    {
        // Kept from round to round, so numbers without a letter repeat the last command. Zero
        // before the first letter, which obey() refuses.
        char command = 0;
        while (skipSeparators()) {
            if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
                isRelative_ = std::islower(rest_.front()) != 0;
                command = static_cast<char>(std::toupper(rest_.front()));
                rest_.remove_prefix(1);
            } else if (command == 'M') {
                // More points after a move are lines: "M0 0 9 9" moves to (0, 0) and draws to (9,
                // 9).
                command = 'L';
            } else if (command == 'Z') {
                // Z reads no numbers, so repeating it would never get past them.
                fail();
            }
            obey(command);
        }
        return shape_;
    }

private:
    void obey(char command)
    {
        // These three are taken before any case moves the pen.
        const Point from = pen_;
        // With the pen at (10, 0) and the last bend at (8, 3) this is (12, -3).
        const Point reflectedBend = pen_ * 2 - lastBend_;
        const Point origin = isRelative_ ? pen_ : Point{};
        switch (command) {
        case 'M':
            shape_.moveTo(lastBend_ = start_ = pen_ = point());
            break;
        case 'L':
            lineTo(point());
            break;
        case 'H':
            // From (3, 4), "h5" leads to (8, 4) and "H5" to (5, 4).
            lineTo({origin.x + number(), from.y});
            break;
        case 'V':
            lineTo({from.x, origin.y + number()});
            break;
        case 'C':
        case 'S': {
            const Point bend = command == 'C' ? point() : reflectedBend;
            lastBend_ = point();
            // The pen moves last, so all points of a relative curve count from its start.
            shape_.curveTo(bend, lastBend_, pen_ = point());
            break;
        }
        case 'Q':
        case 'T':
            lastBend_ = command == 'Q' ? point() : reflectedBend;
            shape_.quadTo(lastBend_, pen_ = point());
            break;
        case 'A':
            readArc();
            break;
        case 'Z':
            shape_.close();
            lastBend_ = pen_ = start_;
            break;
        default:
            fail();
        }
    }

    void lineTo(Point to) { shape_.lineTo(lastBend_ = pen_ = to); }

    /// Finds the centre in the space where the ellipse is a unit circle.
    void readArc()
    {
        const Point radii{number(), number()};
        const double tilt = number();
        const bool isLarge = number() != 0;
        const bool isClockwise = number() != 0;
        const Point to = point();
        // A zero radius cannot be scaled back, and equal ends give the chord no direction.
        if (radii.x == 0 || radii.y == 0 || to == pen_)
            return lineTo(to);

        const Transform toEllipse =
            Transform::rotation(tilt) * Transform::scaling(radii.x, radii.y);
        const Point a = toEllipse.inverse()(pen_);
        const Point b = toEllipse.inverse()(to);
        const double halfChord = std::hypot(b.x - a.x, b.y - a.y) / 2;
        // An ellipse too small to reach both ends grows until the chord is its diameter. This also
        // keeps the root below from going negative.
        const double radius = std::max(1.0, halfChord);
        // The centre lies on the chord's perpendicular bisector, 0.8 away for a half chord of 0.6.
        // The two flags choose the side.
        const Point centre =
            (a + b) * 0.5 + polar(std::sqrt(radius * radius - halfChord * halfChord),
                                  angleOf(b - a) + (isLarge == isClockwise ? -90 : 90));
        const double from = angleOf(a - centre);
        // Adding 720 makes the remainder positive: from 170 to -170 is -340, then 380, then 20.
        // The other way round it is 20 - 360 = -340.
        const double sweep = std::fmod(angleOf(b - centre) - from + 720, 360);
        const Shape curve = arc(centre, radius, from, from + sweep - (isClockwise ? 0 : 360))
                                .transformed(toEllipse);
        // Only curves are copied, as the path already stands at the arc's start and must go on
        // unbroken.
        for (const Shape::Step& step : curve.steps()) {
            if (step.verb == Shape::Verb::curve)
                shape_.curveTo(step.bendA, step.bendB, step.to);
        }
        lastBend_ = pen_ = to;
    }

    bool skipSeparators()
    {
        // The minimum turns "not found" into the whole rest, as removing more than there is would
        // be undefined.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\n\t"), rest_.size()));
        return !rest_.empty();
    }

    double number()
    {
        skipSeparators();
        double value = 0;
        // Stops at the first character that cannot belong to the number, so "-37-14" is read as
        // two numbers without a separator.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc{})
            fail();
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    // Braces evaluate from left to right, so x is read before y.
    Point point() { return Point{number(), number()} + (isRelative_ ? pen_ : Point{}); }

    [[noreturn]] void fail() const
    {
        throw std::runtime_error("bad path data at \"" + std::string(rest_.substr(0, 20)) +
                                 "\" in " + std::string(data_));
    }

    std::string_view data_;
    std::string_view rest_;
    Shape shape_;
    Point pen_;
    Point start_;
    // Equals `pen_` after a command without bends, so that a following S or T starts with its bend
    // at the pen.
    Point lastBend_;
    bool isRelative_ = false;
};

} // namespace

Shape path(std::string_view data)
{
    return PathReader(data).read();
}

} // namespace roamly::bake
