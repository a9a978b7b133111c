#pragma once

class NameTable;

// The kinds of trees and rocks: German names in list order, each with the game's number
// of the kind as its word.

// "Buche" (0) ... "Verbrannter Baum" (22).
const NameTable& treeKinds();
// "Fels" (2), then each shape in the four stones: "Findling 1 Kreide" (16) ...
// "Eckiger Fels Vulkangestein" (47).
const NameTable& rockKinds();
