#pragma once

class Ground;
class SharedState;

// Whether the object at `index` stands in the sea or off the land, as the game sees its
// position: a deleted object and one outside the picture stand nowhere.
bool standsInWater(const Ground& ground, const SharedState& state, int index);
