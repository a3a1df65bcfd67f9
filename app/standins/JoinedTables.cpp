// Joins the screen families' stand-in rows into the tables the engine looks up.
#include <initializer_list>

#include "app/standins/StandInTables.h"

namespace {

// Copies the rows part after part in the order listed; duplicates are kept and an empty part adds
// nothing.
template <typename Row>
std::vector<Row> joined(std::initializer_list<std::span<const Row>> parts) {
  std::vector<Row> rows;
  for (std::span<const Row> part : parts)
    rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

} // namespace

std::span<const eng::StandInFile> StandInTables::files() {
  // Built on the first call and kept until the program ends. The returned span only points into
  // this vector, so it must stay static and unchanged, or callers would hold dangling rows.
  static const std::vector<eng::StandInFile> rows =
      joined<eng::StandInFile>({shellFiles(), partyFiles(), unitDetailFiles(),
                                versusFiles(), shopFiles(), fusionFiles()});
  return rows;
}

std::span<const eng::StandInWords> StandInTables::words() {
  static const std::vector<eng::StandInWords> rows = joined<eng::StandInWords>(
      {shellWords(), duelWords(), partyWords(), shopWords()});
  return rows;
}

std::span<const eng::StandInSkeletonSlots> StandInTables::slots() {
  static const std::vector<eng::StandInSkeletonSlots> rows =
      joined<eng::StandInSkeletonSlots>({regionMapSlots()});
  return rows;
}
