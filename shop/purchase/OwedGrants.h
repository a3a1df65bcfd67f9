#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Paid unit products that could not join the collection when they were granted (no room),
// kept next to the save until there is room. The stored list is outside input: only names
// of the table's unit products are read back, at most kMost of them.
namespace owed_grants {

inline constexpr const char* kKey = "eb8so9wnnp66tmvlg68.owed";
inline constexpr std::size_t kMost = 16;
inline constexpr std::size_t kLongestStored = kMost * 24;

// The owed product names in the order they were bought.
std::vector<std::string> load();
// Stores the list (an empty one removes the key) and flushes; false (logged) when not written.
bool store(const std::vector<std::string>& names);
// Appends one owed product; false (logged) for a name that is not a unit product or a full list.
bool add(const std::string& productName);

}  // namespace owed_grants
