#include "landscape/GroundText.h"

#include "landscape/Ground.h"

QString groundText(const Ground& ground, double x, double z)
{
    if (ground.isWater(x, z))
        return QStringLiteral("Meer");
    return QStringLiteral("Höhe %1").arg(ground.heightAt(x, z), 0, 'f', 2);
}
