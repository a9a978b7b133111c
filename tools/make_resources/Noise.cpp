/*
 * Builds repeatable gradient noise from integer hashing alone. hash mixes the seed, a lattice cell
 * and a channel into 32 bits, and cellValue scales that into [0, 1). at turns each of the four
 * corners around a point into a gradient angle and blends their dot products with smoothed
 * weights. fractal sums several shifted, ever finer octaves of at.
 */
#include "Noise.h"

#include <cmath>

namespace {

double fade(double t)
{
    // Quintic ease with fade(0) = 0, fade(0.5) = 0.5 and fade(1) = 1, and a flat slope at both
    // ends, so neighbouring cells meet without creases.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

} // namespace

std::uint32_t Noise::hash(int cx, int cy, std::uint32_t channel) const
{
    std::uint32_t h = seed_ ^ (std::uint32_t(cx) * 0x8da6b343u) ^ (std::uint32_t(cy) * 0xd8163841u)
        ^ (channel * 0xcb1ab31fu);
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

double Noise::cellValue(int cx, int cy, int channel) const
{
    return hash(cx, cy, std::uint32_t(channel)) / 4294967296.0;
}

double Noise::at(double x, double y) const
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = int(fx);
    const int iy = int(fy);
    const double dx = x - fx;
    const double dy = y - fy;

    // Gradients on a circle: fewer axis-aligned artefacts than the classic eight.
    auto corner = [&](int ox, int oy) {
        const double angle = cellValue(ix + ox, iy + oy, 0) * 6.283185307179586;
        return std::cos(angle) * (dx - ox) + std::sin(angle) * (dy - oy);
    };
    const double u = fade(dx);
    const double v = fade(dy);
    const double top = lerp(corner(0, 0), corner(1, 0), u);
    const double bottom = lerp(corner(0, 1), corner(1, 1), u);
    return lerp(top, bottom, v) * 1.41421356;
}

double Noise::fractal(double x, double y, int octaves, double gain) const
{
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Shift each octave so their lattices do not line up.
        sum += weight * at(x + octave * 17.31, y - octave * 9.77);
        total += weight;
        weight *= gain;
        x *= 2.03;
        y *= 2.03;
    }
    // Dividing by the summed weights keeps the result in the range of at: three octaves at gain
    // 0.5 weigh 1, 0.5 and 0.25, so total is 1.75. At least one octave is needed, since otherwise
    // total stays zero.
    return sum / total;
}
