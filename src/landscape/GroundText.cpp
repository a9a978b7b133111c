#include "landscape/GroundText.h"

#include "landscape/Ground.h"

#include <QCoreApplication>

QString groundText(const Ground& ground, double x, double z)
{
    if (ground.isWater(x, z))
        return QCoreApplication::translate("GroundText", "Meer");
    return QCoreApplication::translate("GroundText", "Höhe %1").arg(ground.heightAt(x, z), 0, 'f', 2);
}
