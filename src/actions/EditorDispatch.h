#pragma once

class Program;

// Acts on the type key last derived (curtype) for the current object: shows the
// property editor of that type, or, for a type that has none yet, removes the object
// again and says so. Any other text does nothing.
void dispatchEditor(Program& program);
