#pragma once

struct CommandLine;

// "--export" and "--check": a map file's script or check, without a display. Returns the
// program's exit status: 0 done, 1 problems of the map or a failed write, 2 a map file
// that cannot be read.
int runWithoutWindows(const CommandLine& line);
