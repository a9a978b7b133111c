/*
 * Tests a point against a record's 15-pixel hit box with strict comparisons in float.
 */
#include "model/HitTest.h"

bool inHitBox(const ObjectRecord& record, qint16 mx, qint16 my)
{
    const float px = mx;
    const float py = my;
    return record.x < px && px < record.x + 15.0f && record.y < py && py < record.y + 15.0f;
}
