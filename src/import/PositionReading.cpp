#include "import/PositionReading.h"

#include "model/Coordinates.h"
#include "model/NumberReading.h"
#include "model/NumberText.h"

#include <cmath>
#include <functional>

namespace {

struct Coordinate {
    float pixel;
    bool exact;
};

// The pixel p whose coordinate text, coordinateText(game(p)), is `text`. The text leaves
// out the number's sign and its last digit, so the value it shows may be the coordinate's
// or its negative, and lies below the coordinate by less than a step of its last place:
// the pixel is one of a few around each reading. `pixelOf` turns a game coordinate into
// the pixel it belongs to.
std::optional<Coordinate> readCoordinate(QStringView text, const std::function<float(double)>& game,
                                         const std::function<double(double)>& pixelOf)
{
    // A coordinate text has no sign; one typed by hand may have.
    if (text.isEmpty() || text.startsWith(u'+') || text.contains(u','))
        return std::nullopt;
    const std::optional<double> shown = readNumber(text);
    if (!shown)
        return std::nullopt;
    const double nearest = std::round(pixelOf(*shown));
    for (const double reading : {*shown, -*shown}) {
        const double around = std::round(pixelOf(reading));
        for (const double pixel : {around, around - 1, around + 1}) {
            if (std::abs(pixel) < 1e7 && coordinateText(game(pixel)) == text)
                return Coordinate{float(pixel), true};
        }
    }
    if (std::abs(nearest) >= 1e7)
        return std::nullopt;
    return Coordinate{float(nearest), false};
}

} // namespace

std::optional<PositionReading> readPosition(QStringView position)
{
    const qsizetype comma = position.indexOf(u',');
    if (comma < 0)
        return std::nullopt;
    const std::optional<Coordinate> x = readCoordinate(
        position.left(comma), [](double pixel) { return worldx(float(pixel), 0); },
        [](double game) { return game - kGameXOrigin; });
    const std::optional<Coordinate> y = readCoordinate(
        position.mid(comma + 1), [](double pixel) { return worldy(float(pixel), 0); },
        [](double game) { return kGameZOrigin + kPictureHeight - game; });
    if (!x || !y)
        return std::nullopt;
    return PositionReading{{x->pixel, y->pixel}, x->exact && y->exact};
}

GamePoint gamePoint(PicturePoint point)
{
    return {worldx(point.x, 0), worldy(point.y, 0)};
}
