#pragma once

#include <cstdint>

// Smooth gradient noise from a fixed seed: the same seed gives the same
// picture on every machine, so the committed pictures can be made again.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed_(seed) { }

    // About -1 to 1, one feature per unit.
    double at(double x, double y) const;

    // Sum of octaves, each of twice the frequency and `gain` times the weight.
    double fractal(double x, double y, int octaves, double gain = 0.5) const;

    // A pseudo-random value in [0, 1) for a lattice cell and a channel.
    double cellValue(int cx, int cy, int channel) const;

private:
    std::uint32_t hash(int cx, int cy, std::uint32_t channel) const;

    std::uint32_t seed_;
};
