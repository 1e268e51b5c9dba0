#pragma once

// How long a test waits, in milliseconds, for what must come (a window on
// the screen, a program's end): long enough that only a hang runs out of
// it, never a loaded machine. ctest stops a hang long before it ends.
constexpr int patience = 60000;
