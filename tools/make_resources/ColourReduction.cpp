/*
 * Turns a picture into an 8-bit indexed image with a full table of 256 colours. The pixels are
 * gathered with full alpha and reduced to distinct colours. When there are at most 256, they
 * become the table as they are. Otherwise median cut runs over all pixels, so common colours weigh
 * more. Qt maps each pixel to the table without dithering, and black entries then fill the table
 * up to 256.
 */
#include "ColourReduction.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int kColours = 256;

struct Box {
    std::vector<QRgb> pixels;

    // Selects red for 0, green for 1 and blue for anything else.
    int channel(QRgb c, int which) const
    {
        return which == 0 ? qRed(c) : which == 1 ? qGreen(c) : qBlue(c);
    }

    // The channel with the widest spread and that spread.
    std::pair<int, int> widest() const
    {
        std::array<int, 3> low {255, 255, 255};
        std::array<int, 3> high {0, 0, 0};
        for (QRgb c : pixels)
            for (int which = 0; which < 3; ++which) {
                low[which] = std::min(low[which], channel(c, which));
                high[which] = std::max(high[which], channel(c, which));
            }
        // The comparison is strict, so on a tie the lower channel wins: red before green before
        // blue.
        int best = 0;
        for (int which = 1; which < 3; ++which)
            if (high[which] - low[which] > high[best] - low[best])
                best = which;
        return {best, high[best] - low[best]};
    }

    QRgb average() const
    {
        long r = 0, g = 0, b = 0;
        for (QRgb c : pixels) {
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
        }
        const long n = long(pixels.size());
        // Adding n/2 rounds to the nearest integer, so reds 10 and 13 average (23 + 1) / 2 = 12.
        // Boxes are never empty, because only boxes with two or more colours are split.
        return qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
    }
};

// Median cut: split the box whose colours spread widest, weighted by how many
// pixels it holds, until there are enough boxes.
QList<QRgb> medianCut(std::vector<QRgb> pixels)
{
    std::vector<Box> boxes {Box {std::move(pixels)}};
    while (boxes.size() < std::size_t(kColours)) {
        // A box with any spread has at least two pixels and so a positive score. The best score is
        // zero only when every box holds a single colour, which is when the loop stops early.
        auto score = [](const Box& box) { return double(box.widest().second) * double(box.pixels.size()); };
        auto chosen = std::max_element(boxes.begin(), boxes.end(),
            [&](const Box& a, const Box& b) { return score(a) < score(b); });
        if (chosen->widest().second == 0)
            break;
        const int which = chosen->widest().first;
        // The pixels are sorted along the widest channel. The lower half stays in the box and the
        // upper half becomes a new one; five pixels split into 2 and 3.
        std::stable_sort(chosen->pixels.begin(), chosen->pixels.end(),
            [&](QRgb a, QRgb b) { return chosen->channel(a, which) < chosen->channel(b, which); });
        const auto middle = chosen->pixels.begin() + std::ptrdiff_t(chosen->pixels.size() / 2);
        Box upper {std::vector<QRgb>(middle, chosen->pixels.end())};
        chosen->pixels.erase(middle, chosen->pixels.end());
        boxes.push_back(std::move(upper));
    }
    QList<QRgb> table;
    for (const Box& box : boxes)
        table.append(box.average());
    return table;
}

} // namespace

QImage toIndexed256(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> pixels;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            pixels.push_back(rgb.pixel(x, y) | 0xff000000u);

    std::vector<QRgb> distinct = pixels;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());

    // Images with no more than 256 distinct colours, including an empty one, never reach median
    // cut.
    QList<QRgb> table = distinct.size() <= std::size_t(kColours)
        ? QList<QRgb>(distinct.begin(), distinct.end())
        : medianCut(std::move(pixels));
    QImage indexed = rgb.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
    // A 256-colour bitmap carries the whole table; the unused entries stay black.
    while (table.size() < kColours)
        table.append(qRgb(0, 0, 0));
    // Padding goes at the end, so the indexes written by the conversion still point at the same
    // colours.
    indexed.setColorTable(table);
    return indexed;
}
