#pragma once

// Whether a window can be opened: false when the program would draw through an X display
// that is not set or does not answer, where the toolkit would end the run with its own
// message and a core dump. Another platform chosen by QT_QPA_PLATFORM, or a Wayland
// display that answers, is left to the toolkit.
bool displayReachable();
