#pragma once

#include <span>

#include "engine/StandIns.h"

// The game's stand-in tables: every art file the screens name, with its nominal size, role
// and the words it carries; rules by resource family for the files not listed; the words on
// skeleton attachments and animations. Each screen's work adds its files here as it lands.
namespace StandInTables {

std::span<const eng::StandInFile> files();
std::span<const eng::StandInFamily> families();
std::span<const eng::StandInWords> words();

// Installs the tables into the engine's look-up, captions in the running screen's language.
void install();

}  // namespace StandInTables
