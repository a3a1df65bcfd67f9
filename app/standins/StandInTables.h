#pragma once

#include <span>
#include <vector>

#include "engine/StandIns.h"

// The game's stand-in tables: every art file the screens name, with its nominal
// size, role and the words it carries; rules by resource family for the files
// not listed; the words on skeleton attachments and animations. Each screen's
// work adds its files here as it lands.
namespace StandInTables {

// The whole tables, every screen's rows in one list each.
std::span<const eng::StandInFile> files();
std::span<const eng::StandInFamily> families();
std::span<const eng::StandInWords> words();
std::span<const eng::StandInSkeletonSlots> slots();

// Each screen family keeps its rows in a file of its own; files() and words()
// join them.
std::span<const eng::StandInFile> shellFiles();
std::span<const eng::StandInWords> shellWords();
std::span<const eng::StandInSkeletonSlots> regionMapSlots();
std::span<const eng::StandInWords> duelWords();
std::span<const eng::StandInFile> partyFiles();
std::span<const eng::StandInWords> partyWords();
std::span<const eng::StandInFile> unitDetailFiles();
std::span<const eng::StandInFile> versusFiles();
std::span<const eng::StandInFile> shopFiles();
std::span<const eng::StandInWords> shopWords();
std::span<const eng::StandInFile> fusionFiles();

// Installs the tables into the engine's look-up, captions in the running
// screen's language.
void install();

} // namespace StandInTables
