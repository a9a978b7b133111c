/*
 * Gives false for a missing or deleted object and for one whose picture position lies outside the
 * landscape picture; any other object is checked against the ground at its game position.
 */
#include "landscape/WaterCheck.h"

#include "landscape/Ground.h"
#include "model/Coordinates.h"
#include "model/SharedState.h"

bool standsInWater(const Ground& ground, const SharedState& state, int index)
{
    if (!state.objects().contains(index) || state.objects()[index].deleted)
        return false;
    const float x = state.pictureX(index);
    const float y = state.pictureY(index);
    if (x < 0 || y < 0 || x >= kPictureWidth || y >= kPictureHeight)
        return false;
    return ground.isWater(state.gameX(index), state.gameZ(index));
}
