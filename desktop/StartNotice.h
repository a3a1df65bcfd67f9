#pragma once

#include <string>

// What start-up must tell the player before the window opens (a second game on the data
// folder, a folder that cannot be used, a start that cannot save): a line on standard
// error, and on the desktop a message box too, as a game started from a menu has no terminal.
enum class StartNotice { Error, Warning };
void tellAtStart(bool desktop, StartNotice kind, const std::string& text);
