// Plain 2D values. x grows to the right, y downwards, and angles are degrees clockwise.
#pragma once

#include <cstdint>

namespace roamly::platform {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point p, double k) { return {p.x * k, p.y * k}; }
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
    friend constexpr Size operator*(Size s, double k) { return {s.width * k, s.height * k}; }
};

struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect around(Point centre, Size size)
    {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    constexpr double right() const { return left + width; }
    constexpr double bottom() const { return top + height; }
    constexpr Point centre() const { return {left + width / 2, top + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    bool contains(Point point) const;
    /// Whether the other lies wholly inside, edges included.
    bool encloses(const Rect& other) const;
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle around both. An empty rectangle adds nothing.
    Rect unitedWith(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Components from 0 to 1; the alpha is not premultiplied.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static constexpr Color hex(std::uint32_t rgb)
    {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
    }
    static constexpr Color grey(double level) { return {level, level, level}; }

    constexpr Color faded(double opacity) const { return {red, green, blue, alpha * opacity}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// An affine map: (x, y) goes to (xx * x + xy * y + dx, yx * x + yy * y + dy).
struct Transform {
    double xx = 1;
    double yx = 0;
    double xy = 0;
    double yy = 1;
    double dx = 0;
    double dy = 0;

    static constexpr Transform translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Transform scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Transform rotation(double degrees);

    constexpr Point operator()(Point p) const
    {
        return {xx * p.x + xy * p.y + dx, yx * p.x + yy * p.y + dy};
    }
    /// The upright box around the mapped rectangle.
    Rect boundsOf(const Rect& rect) const;
    /// The larger of the factors by which the two axes are stretched.
    double magnification() const;
    bool isInvertible() const;
    Transform inverse() const;

    /// Applies `inner` first, then `outer`.
    friend Transform operator*(const Transform& outer, const Transform& inner);
};

} // namespace roamly::platform
