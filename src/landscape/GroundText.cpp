#include "landscape/GroundText.h"

#include "landscape/Ground.h"

#include <QCoreApplication>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(GroundText)
};
} // namespace

QString groundText(const Ground& ground, double x, double z)
{
    if (ground.isWater(x, z))
        return Texts::tr("Meer");
    return Texts::tr("Höhe %1").arg(ground.heightAt(x, z), 0, 'f', 2);
}
