#pragma once

#include <functional>

class Program;

// The run of the editor: the application object, the store of this user, the map-choice
// window, the event loop. `started`, when given, is called once the map-choice window
// has been asked to show, so the start-up can be measured from outside.
int runEditor(int& argc, char** argv, const std::function<void(Program&)>& started = {});
