/*
 * Paints a landscape seen from above, driven only by seeded Noise. heights builds a height field
 * from warped fractal noise, mountain ridges and sea pulled in at the borders. carveRiver then
 * lowers a valley and a river bed into it. Moisture, forest and grain fields are sampled next, and
 * each pixel gets a colour from height bands. Land is hill-shaded and darkened under forest, while
 * the sea ripples. Trees are planted on a jittered grid and painted over that, and the channels
 * are rounded and clamped into an RGB32 image. The constants below are levels of the height field
 * shared by every step.
 */
#include "LandscapePicture.h"

#include "Noise.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kSeaLevel = 0.40;
constexpr double kBeachTop = kSeaLevel + 0.022;
constexpr double kRockLine = 0.76;
constexpr double kSnowLine = 0.90;

struct Colour {
    double r, g, b;
};

Colour mix(Colour a, Colour b, double t)
{
    // Weights outside 0..1 give the nearer endpoint.
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour scaled(Colour c, double f)
{
    return {c.r * f, c.g * f, c.b * f};
}

double smoothstep(double edge0, double edge1, double x)
{
    // 0 below edge0, 1 above edge1, and a smooth S-curve between: smoothstep(0.12, 0.40, 0.26) has
    // t = 0.5 and returns 0.5.
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// A float raster with clamped reads, enough for heights, masks and colours.
struct Field {
    int width;
    int height;
    std::vector<float> values;

    Field(int w, int h) : width(w), height(h), values(std::size_t(w) * h, 0.0f) { }
    float& at(int x, int y) { return values[std::size_t(y) * width + x]; }
    // Reads outside the raster return the nearest border value; the hill-shading gradient and the
    // tree lookups rely on this at the edges.
    float clamped(int x, int y) const
    {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return values[std::size_t(y) * width + x];
    }
};

// Box blur run three times: close to a Gaussian, cheap on a large raster.
void blur(Field& field, int radius)
{
    std::vector<float> line;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < field.height; ++y) {
            // Each row or column is copied first because results are written back in place. The
            // running sum must read this pass's values from before the blur.
            line.assign(field.values.begin() + std::ptrdiff_t(y) * field.width,
                field.values.begin() + std::ptrdiff_t(y + 1) * field.width);
            // The sum starts as the window centred on index 0, with indexes below 0 repeating the
            // first value. Each step writes the mean of the 2r + 1 samples, then adds the next
            // sample and drops the oldest one; the ends repeat the border value.
            double sum = 0;
            for (int i = -radius; i <= radius; ++i)
                sum += line[std::clamp(i, 0, field.width - 1)];
            for (int x = 0; x < field.width; ++x) {
                field.at(x, y) = float(sum / (2 * radius + 1));
                sum += line[std::min(x + radius + 1, field.width - 1)] - line[std::max(x - radius, 0)];
            }
        }
        for (int x = 0; x < field.width; ++x) {
            line.resize(field.height);
            for (int y = 0; y < field.height; ++y)
                line[y] = field.at(x, y);
            double sum = 0;
            for (int i = -radius; i <= radius; ++i)
                sum += line[std::clamp(i, 0, field.height - 1)];
            for (int y = 0; y < field.height; ++y) {
                field.at(x, y) = float(sum / (2 * radius + 1));
                sum += line[std::min(y + radius + 1, field.height - 1)] - line[std::max(y - radius, 0)];
            }
        }
    }
}

Field heights(int width, int height, const Noise& noise)
{
    Field h(width, height);
    // 420 pixels make one unit of noise.
    const double unit = 420.0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double u = x / unit;
            const double v = y / unit;
            // A gentle warp of the large shapes bends them into coastlines and valleys;
            // warping the fine octaves too would streak them like wood grain.
            const double qx = noise.fractal(u * 0.6 + 5.2, v * 0.6 + 1.3, 3);
            const double qy = noise.fractal(u * 0.6 + 8.1, v * 0.6 + 2.8, 3);
            const double large = noise.fractal(u * 0.8 + 0.45 * qx, v * 0.8 + 0.45 * qy, 3);
            const double detail = noise.fractal(u * 3.0 + 50.0, v * 3.0 + 50.0, 5);

            // Ridges where a slow field says mountains.
            const double ridge = 1.0 - std::abs(noise.fractal(u * 1.6 + 31.0, v * 1.6 + 7.0, 5));
            const double range = smoothstep(0.12, 0.40, noise.fractal(u * 0.5 + 60.0, v * 0.5 + 3.0, 2));

            // The sea keeps to the borders, with ragged coasts.
            const double edge = std::min({x, width - 1 - x, y, height - 1 - y}) / (0.16 * std::min(width, height));
            const double coast = smoothstep(0.0, 1.0, edge + 0.35 * noise.fractal(u * 2 + 90.0, v * 2, 3));

            // Where coast is 0 the full 0.42 is subtracted, pulling the borders down towards sea
            // level. Cubing the ridge keeps it high only near its crest.
            const double value = 0.52 + 0.50 * large + 0.12 * detail + range * 0.40 * ridge * ridge * ridge
                - 0.42 * (1.0 - coast);
            h.at(x, y) = float(value);
        }
    }
    return h;
}

// A meandering line from the hills down to the sea, wider as it goes.
void carveRiver(Field& h, const Noise& noise)
{
    const int width = h.width;
    const int height = h.height;
    QImage river(width, height, QImage::Format_Grayscale8);
    QImage valley(width, height, QImage::Format_Grayscale8);
    river.fill(0);
    valley.fill(0);

    // The mouth lies just below the bottom edge, so the river runs out of the picture. across is
    // the unit vector at right angles to the course.
    const QPointF source(width * 0.38, height * 0.30);
    const QPointF mouth(width * 0.80, height * 1.02);
    const QPointF along = mouth - source;
    const double length = std::hypot(along.x(), along.y());
    const QPointF across(-along.y() / length, along.x() / length);

    QPainter riverPainter(&river);
    QPainter valleyPainter(&valley);
    riverPainter.setRenderHint(QPainter::Antialiasing);
    valleyPainter.setRenderHint(QPainter::Antialiasing);
    const int steps = 400;
    QPointF previous = source;
    for (int step = 1; step <= steps; ++step) {
        const double t = double(step) / steps;
        // The swing is 0.4 at the source and the mouth and 1.0 halfway, so the meanders are widest
        // mid-course.
        const double swing = std::sin(t * 3.14159) * 0.6 + 0.4;
        const double offset = 260.0 * swing * noise.fractal(t * 4.5 + 11.0, 4.0, 4);
        const QPointF point = source + along * t + across * offset;
        // The river grows from 3 to 16 pixels wide, and the valley is drawn 70 pixels wider around
        // it.
        const double riverWidth = 3.0 + 13.0 * t;
        riverPainter.setPen(QPen(Qt::white, riverWidth, Qt::SolidLine, Qt::RoundCap));
        riverPainter.drawLine(previous, point);
        valleyPainter.setPen(QPen(Qt::white, riverWidth + 70.0, Qt::SolidLine, Qt::RoundCap));
        valleyPainter.drawLine(previous, point);
        previous = point;
    }
    riverPainter.end();
    valleyPainter.end();

    Field valleyMask(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            valleyMask.at(x, y) = qGray(valley.pixel(x, y)) / 255.0f;
    // Blurring softens the valley's sides so they slope instead of stepping.
    blur(valleyMask, 18);

    for (int y = 0; y < height; ++y) {
        const uchar* riverLine = river.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            float& value = h.at(x, y);
            // Heights above 0.452 are pulled 85% of the way down by the valley mask: 0.852 at full
            // mask becomes 0.852 − 0.85 × 0.4 = 0.512.
            const double floor = kBeachTop + 0.03;
            if (value > floor)
                value = float(value + (floor - value) * 0.85 * valleyMask.at(x, y));
            // Only ever lowers, so the river does not rise out of the sea at its mouth.
            const double bed = kSeaLevel - 0.035;
            // Full river coverage sets the height to 0.365, below sea level, so the bed is
            // coloured and shaded as water.
            if (value > bed)
                value = float(value + (bed - value) * riverLine[x] / 255.0);
        }
    }
}

Colour groundColour(double height, double moisture, double grain)
{
    // Colours are channel values on the 0..255 scale.
    const Colour deep {18, 46, 96};
    const Colour shallow {58, 138, 160};
    const Colour sand {214, 198, 146};
    const Colour wetMeadow {92, 150, 62};
    const Colour dryMeadow {150, 160, 84};
    const Colour hill {122, 120, 74};
    const Colour rock {128, 122, 114};
    const Colour snow {232, 234, 238};

    if (height < kSeaLevel) {
        // Depth reaches 1 at 0.22 below sea level. The power of 0.6 darkens early: height 0.29
        // gives depth 0.5, and 0.5^0.6 ≈ 0.66 of the way to deep.
        const double depth = (kSeaLevel - height) / 0.22;
        return mix(shallow, deep, std::pow(std::clamp(depth, 0.0, 1.0), 0.6));
    }
    if (height < kBeachTop)
        return mix(sand, scaled(sand, 0.93), grain);
    const Colour meadow = mix(dryMeadow, wetMeadow, smoothstep(-0.25, 0.25, moisture));
    // Small grain offsets shift each band edge a little per pixel, so the borders between meadow,
    // hill, rock and snow are ragged instead of contour lines.
    Colour land = mix(meadow, hill, smoothstep(0.56, 0.70, height + 0.03 * grain));
    land = mix(land, rock, smoothstep(kRockLine - 0.03, kRockLine + 0.02, height + 0.04 * grain));
    return mix(land, snow, smoothstep(kSnowLine, kSnowLine + 0.04, height + 0.03 * grain));
}

struct Tree {
    double x, y, radius;
    Colour crown;
};

// Crowns on a jittered grid, thick where the forest field is strong and a few loners on meadows.
std::vector<Tree> plantTrees(const Field& h, const Field& forest, const Noise& noise)
{
    std::vector<Tree> trees;
    const int spacing = 6;
    // Trees stand on a 6-pixel grid, and the cell values 1 and 2 shift each tree within its cell.
    for (int cy = 0; cy * spacing < h.height; ++cy) {
        for (int cx = 0; cx * spacing < h.width; ++cx) {
            const double x = (cx + noise.cellValue(cx, cy, 1)) * spacing;
            const double y = (cy + noise.cellValue(cx, cy, 2)) * spacing;
            const int px = std::min(int(x), h.width - 1);
            const int py = std::min(int(y), h.height - 1);
            const double level = h.clamped(px, py);
            // No trees grow on the beach, in the sea or among rock.
            if (level < kBeachTop + 0.01 || level > kRockLine - 0.01)
                continue;
            // A tree stands when cell value 3 is below the density. Where the forest field is 0,
            // the density is 0.012, which leaves the rare loners on meadows.
            const double density = forest.clamped(px, py) * 0.95 + 0.012;
            if (noise.cellValue(cx, cy, 3) >= density)
                continue;
            const double shade = noise.cellValue(cx, cy, 4);
            const Colour crown = mix(Colour {34, 82, 30}, Colour {70, 112, 40}, shade);
            trees.push_back({x, y, 2.4 + 1.8 * noise.cellValue(cx, cy, 5), crown});
        }
    }
    return trees;
}

void paintTrees(Field& red, Field& green, Field& blue, const std::vector<Tree>& trees)
{
    auto shade = [&](int x, int y, Colour c, double alpha) {
        // Pixels outside the raster are skipped, so trees at the edge are clipped.
        if (x < 0 || y < 0 || x >= red.width || y >= red.height)
            return;
        red.at(x, y) = float(red.at(x, y) + (c.r - red.at(x, y)) * alpha);
        green.at(x, y) = float(green.at(x, y) + (c.g - green.at(x, y)) * alpha);
        blue.at(x, y) = float(blue.at(x, y) + (c.b - blue.at(x, y)) * alpha);
    };
    // Shadows first, so no crown is darkened by its neighbour's shadow.
    for (const Tree& tree : trees) {
        const int reach = int(tree.radius) + 2;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                // Shadows are shifted 2 pixels right and down, away from the light, and are
                // strongest under the crown's middle.
                const double d = std::hypot(dx - 0.5, dy - 0.5) / tree.radius;
                if (d < 1.0)
                    shade(int(tree.x) + dx + 2, int(tree.y) + dy + 2, Colour {20, 34, 14}, 0.45 * (1 - d * d));
            }
    }
    for (const Tree& tree : trees) {
        const int reach = int(tree.radius) + 1;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const double nx = (int(tree.x) + dx + 0.5 - tree.x) / tree.radius;
                const double ny = (int(tree.y) + dy + 0.5 - tree.y) / tree.radius;
                const double d2 = nx * nx + ny * ny;
                if (d2 >= 1.0)
                    continue;
                // Lit from the upper left like the hills.
                const double nz = std::sqrt(1.0 - d2);
                // The crown is lit as a dome, brightest towards the upper left, and its brightness
                // factor runs from 0.65 to 1.25.
                const double light = std::clamp((-nx - ny + 1.2 * nz) / 1.9, 0.0, 1.0);
                // The crown is opaque where d² is below 0.75 and fades out towards its rim.
                const double edge = std::clamp((1.0 - d2) * 4.0, 0.0, 1.0);
                shade(int(tree.x) + dx, int(tree.y) + dy, scaled(tree.crown, 0.65 + 0.6 * light), edge);
            }
    }
}

} // namespace

QImage landscapePicture(int width, int height, quint32 seed)
{
    const Noise noise(seed);
    Field h = heights(width, height, noise);
    carveRiver(h, noise);

    Field moisture(width, height);
    Field forest(width, height);
    Field grain(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double u = x / 300.0;
            const double v = y / 300.0;
            moisture.at(x, y) = float(noise.fractal(u + 40.0, v + 40.0, 5));
            const double woods = noise.fractal(u * 1.6 + 70.0, v * 1.6 + 20.0, 6);
            // Moisture adds to the woods noise, so wetter ground is more wooded.
            forest.at(x, y) = float(smoothstep(0.04, 0.16, woods + 0.35 * moisture.at(x, y)));
            // Grain varies every few pixels and is moved towards 0..1 to jitter band edges and
            // sand.
            grain.at(x, y) = float(0.5 + 0.5 * noise.fractal(x / 6.0, y / 6.0, 3));
        }

    Field red(width, height);
    Field green(width, height);
    Field blue(width, height);
    const double reliefScale = 200.0;
    // The light comes from the upper left and above.
    const double lx = -0.55, ly = -0.55, lz = 0.63;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double level = h.at(x, y);
            Colour c = groundColour(level, moisture.at(x, y), grain.at(x, y));
            if (level >= kSeaLevel) {
                const double gx = (h.clamped(x + 1, y) - h.clamped(x - 1, y)) * reliefScale;
                const double gy = (h.clamped(x, y + 1) - h.clamped(x, y - 1)) * reliefScale;
                const double norm = std::sqrt(gx * gx + gy * gy + 1.0);
                // Dividing by lz makes flat ground come out at 1: there norm is 1, so the factor
                // is 0.35 + 0.65 = 1.0 and the ground colour is kept.
                const double light = (-gx * lx - gy * ly + lz) / norm / lz;
                c = scaled(c, std::clamp(0.35 + 0.65 * light, 0.45, 1.35));
                // Crags break up the smooth shading of the heights.
                const double crag = noise.fractal(x / 5.0 + 500.0, y / 5.0, 3);
                // Crags only change the colour near and above the rock line.
                c = scaled(c, 1.0 + 0.22 * crag * smoothstep(kRockLine - 0.05, kRockLine + 0.02, level));
                // Forest floor is darker than open meadow.
                if (level > kBeachTop && level < kRockLine)
                    c = mix(c, scaled(c, 0.62), forest.at(x, y));
            } else {
                // Dividing x by 9 and y by 3.5 stretches the ripples sideways; the sea is never
                // hill-shaded, so the river bed stays flat.
                const double ripple = noise.fractal(x / 9.0 + 300.0, y / 3.5, 2);
                c = scaled(c, 1.0 + 0.05 * ripple);
            }
            red.at(x, y) = float(c.r);
            green.at(x, y) = float(c.g);
            blue.at(x, y) = float(c.b);
        }

    paintTrees(red, green, blue, plantTrees(h, forest, noise));

    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // Shading can push channels past 255 or below 0, so each one is rounded and clamped.
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(std::clamp(int(std::lround(red.at(x, y))), 0, 255),
                std::clamp(int(std::lround(green.at(x, y))), 0, 255),
                std::clamp(int(std::lround(blue.at(x, y))), 0, 255));
    }
    return picture;
}
