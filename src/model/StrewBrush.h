#pragma once

#include <QPoint>
#include <optional>
#include <random>
#include <vector>

// How the brush strews trees or rocks.
struct StrewSettings {
    std::vector<int> kinds;  // positions in the kind list the brush chooses among
    int perDab = 3;          // objects each dab sets
    int smallest = 80;       // size in percent, both ends included
    int largest = 120;
    bool turned = true;      // a random rotation in whole degrees, or none
};

// One object the brush set: the top-left corner of its picture on the landscape picture,
// its kind (a position in the kind list), its size and rotation.
struct StrewnObject {
    QPoint picture;
    int kind = 0;
    int percent = 100;
    int degrees = 0;

    bool operator==(const StrewnObject&) const = default;
};

// One stroke of the brush: a dab where it starts and each time it has gone its radius
// further, so a slow drag does not pile objects up. Every picture stays whole on the
// landscape picture.
class StrewStroke {
public:
    static constexpr int kRadius = 24;

    StrewStroke(StrewSettings settings, unsigned seed);

    // The objects strewn as the brush goes to picture pixel `point`.
    std::vector<StrewnObject> brushTo(QPoint point);
    const std::vector<StrewnObject>& strewn() const { return strewn_; }

private:
    void dab(QPoint centre, std::vector<StrewnObject>& added);

    StrewSettings settings_;
    std::mt19937 random_;
    std::optional<QPoint> lastDab_;
    std::vector<StrewnObject> strewn_;
};
