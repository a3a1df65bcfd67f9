/*
 * Keeps typed settings in memory and saves them as one checksummed text file with a backup beside
 * it. open or inspect must succeed before flush will write, because load sets folder_ only at its
 * end. Loading decodes the main file, falls back to the backup when the main one is missing or
 * damaged, and records in loadState_ where the values came from. Getters and setters touch only
 * values_; flush encodes the whole map and hands it to AtomicFile. Failures to load or write go
 * through fail, which keeps the problem and its text for the caller.
 */
#include "engine/SettingsStore.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unistd.h>

#include "engine/AtomicFile.h"
#include "engine/Crc32.h"
#include "engine/Log.h"

namespace eng {

namespace {

// decodeInto compares this line exactly, so after any change to it existing files count as
// damaged.
constexpr const char* kHeader = "varnholt2-settings 1";
constexpr const char* kHex = "0123456789abcdef";

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The byte written as two hex digits, or -1.
int hexByte(char hi, char lo) {
    int h = hexDigit(hi), l = hexDigit(lo);
    return h < 0 || l < 0 ? -1 : h * 16 + l;
}

void appendHex(std::string& out, unsigned char c) {
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

// Keys and strings: bytes up to space, '%' and DEL become %XX; the rest (UTF-8 included) stays readable.
void appendEscaped(std::string& out, const std::string& s) {
    // Read as unsigned: with a signed char, UTF-8 bytes from 0x80 up would be negative and pass
    // the test for 0x20 and below.
    for (unsigned char c : s) {
        // Escaping the space lets splitEntry rely on the first two spaces of a line, and escaping
        // the newline keeps an entry on one line. "a b%" becomes "a%20b%25".
        if (c <= 0x20 || c == '%' || c == 0x7F) {
            out += '%';
            appendHex(out, c);
        } else {
            out += static_cast<char>(c);
        }
    }
}

// Reverses appendEscaped and refuses raw bytes that it would have escaped, '%' aside. maxBytes
// limits the decoded length, not the written one. On failure `out` may hold the part decoded so
// far.
bool unescape(std::string_view in, std::size_t maxBytes, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        char c = in[i];
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
        if (c == '%') {
            // Both digits must be there: "%41" has size 3 and passes at i = 0, while "%4" has size
            // 2 and is refused.
            if (i + 2 >= in.size()) return false;
            int byte = hexByte(in[i + 1], in[i + 2]);
            if (byte < 0) return false;
            c = static_cast<char>(byte);
            i += 2;
        }
        // Tested before the append, so a text of exactly maxBytes is still accepted.
        if (out.size() == maxBytes) return false;
        out += c;
    }
    return true;
}

bool unhex(std::string_view in, std::string& out) {
    out.clear();
    // The length is checked before reserve, so an oversized value costs no allocation. Empty input
    // is valid and gives an empty value.
    if (in.size() % 2 != 0 || in.size() / 2 > SettingsStore::kMaxValueBytes) return false;
    out.reserve(in.size() / 2);
    for (std::size_t i = 0; i < in.size(); i += 2) {
        int byte = hexByte(in[i], in[i + 1]);
        if (byte < 0) return false;
        out += static_cast<char>(byte);
    }
    return true;
}

template <typename T>
bool parseNumber(std::string_view s, T& out, int base = 10) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, base);
    // from_chars stops quietly at the first character it cannot use, so "12x" is caught by the end
    // check; a number too large for T is caught by ec.
    return ec == std::errc() && end == s.data() + s.size();
}

// Splits "a b c" at the first two spaces; the third part may be empty.
bool splitEntry(std::string_view line, std::string_view& type, std::string_view& key, std::string_view& value) {
    auto first = line.find(' ');
    if (first == std::string_view::npos) return false;
    auto second = line.find(' ', first + 1);
    if (second == std::string_view::npos) return false;
    type = line.substr(0, first);
    key = line.substr(first + 1, second - first - 1);
    value = line.substr(second + 1);
    return true;
}

// Reads one "type key value" line. False means the line is malformed, and decodeInto then rejects
// the whole file.
bool decodeEntry(std::string_view line, std::string& key, SettingsStore::Value& value) {
    std::string_view type, rawKey, raw;
    if (!splitEntry(line, type, rawKey, raw) || type.size() != 1) return false;
    if (rawKey.empty() || !unescape(rawKey, SettingsStore::kMaxKeyBytes, key)) return false;
    value = {};
    value.type = type[0];
    switch (value.type) {
        case 'i':
            return parseNumber(raw, value.number);
        case 'b':
            if (raw != "0" && raw != "1") return false;
            value.number = raw == "1";
            return true;
        case 's':
            return unescape(raw, SettingsStore::kMaxValueBytes, value.bytes);
        case 'd':
            return unhex(raw, value.bytes);
        default:
            return false;
    }
}

enum class FileState { Missing, Ok, Damaged, Unreadable };

// Loads one file; `why` says what made it unreadable.
FileState loadFile(const std::string& path, SettingsStore::Values& out, std::string& why) {
    out.clear();
    std::string text;
    switch (AtomicFile::read(path, SettingsStore::kMaxFileBytes, text)) {
        case AtomicFile::ReadResult::Missing:
            return FileState::Missing;
        case AtomicFile::ReadResult::NotRegular:
            why = path + " is not a regular file";
            return FileState::Unreadable;
        case AtomicFile::ReadResult::Failed:
            why = path + " cannot be read";
            return FileState::Unreadable;
        case AtomicFile::ReadResult::TooLarge:
            // A file over the limit is treated like a damaged one, so load can turn to the backup;
            // an unreadable file makes load fail instead.
            return FileState::Damaged;
        case AtomicFile::ReadResult::Ok:
            break;
    }
    return SettingsStore::decode(text, out) ? FileState::Ok : FileState::Damaged;
}

// Why a path that is no folder cannot be inspected as one.
int notAFolderError(const std::string& path) { return ::access(path.c_str(), F_OK) == 0 ? ENOTDIR : ENOENT; }

// setDamagedAside depends on this grouping: after a ReadOnly error the store still opens, after
// the others it does not.
SettingsStore::Problem problemOf(int error) {
    switch (error) {
        case EROFS:
        case EACCES:
        case EPERM:
            return SettingsStore::Problem::ReadOnly;
        case ENOSPC:
        case EDQUOT:
            return SettingsStore::Problem::DiskFull;
        default:
            return SettingsStore::Problem::Other;
    }
}

}  // namespace

SettingsStore& SettingsStore::instance() {
    static SettingsStore store(kGameFileName);
    // A switched-in store takes the place of the game's own for as long as the pointer is set.
    return switchedIn_ ? *switchedIn_ : store;
}

SettingsStore::SettingsStore(std::string fileName) : fileName_(std::move(fileName)) {}

namespace {

std::string& folderName() {
    static std::string name;
    return name;
}

}  // namespace

void SettingsStore::setFolderName(std::string name) { folderName() = std::move(name); }

// With the name "game" and only HOME set, to "/home/me", this gives "/home/me/.local/share/game".
// The result is empty when no name is set or neither variable holds an absolute path, and load
// refuses an empty folder.
std::string SettingsStore::defaultFolder() {
    const std::string& name = folderName();
    if (name.empty()) return {};
    // A relative XDG_DATA_HOME is invalid and ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/" + name;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share/" + name;
    return {};
}

std::string SettingsStore::filePath() const { return folder_ + "/" + fileName_; }
std::string SettingsStore::backupPath() const { return filePath() + ".bak"; }

// One entry, integer 3 under "lives", gives the header line, "i lives 3", then "end 1 " and the
// checksum. Every line ends in a newline, which decodeInto needs to find the last line.
std::string SettingsStore::encode(const Values& values) {
    std::string out = kHeader;
    out += '\n';
    for (const auto& [key, value] : values) {
        out += value.type;
        out += ' ';
        appendEscaped(out, key);
        out += ' ';
        switch (value.type) {
            case 'i':
                out += std::to_string(value.number);
                break;
            case 'b':
                out += value.number ? '1' : '0';
                break;
            case 's':
                appendEscaped(out, value.bytes);
                break;
            default:
                for (unsigned char c : value.bytes) appendHex(out, c);
                break;
        }
        out += '\n';
    }
    char check[32];
    // Summed before the "end" line is added, so it covers the text up to and including the newline
    // before that line. The zero padding matters: decodeInto wants exactly eight digits.
    std::snprintf(check, sizeof check, "%08x", crc32(out.data(), out.size()));
    out += "end " + std::to_string(values.size()) + " " + check + "\n";
    return out;
}

// On failure `out` is emptied, so a caller never sees the entries read before a bad line.
bool SettingsStore::decode(const std::string& text, Values& out) {
    out.clear();
    if (decodeInto(text, out)) return true;
    out.clear();
    return false;
}

// Checks the last line and the checksum first, then the header, then the entries, so no entry is
// parsed from a text whose sum is wrong.
bool SettingsStore::decodeInto(const std::string& text, Values& out) {
    if (text.size() < 2 || text.back() != '\n') return false;
    // Starting at size - 2 skips the final newline and finds the one that ends the line before.
    // The size test above keeps the subtraction from wrapping.
    auto checkStart = text.rfind('\n', text.size() - 2);
    if (checkStart == std::string::npos) return false;
    ++checkStart;
    std::string_view check(text.data() + checkStart, text.size() - checkStart - 1);
    std::string_view tag, count, sum;
    if (!splitEntry(check, tag, count, sum) || tag != "end" || sum.size() != 8) return false;
    std::size_t expectedEntries = 0;
    uint32_t expectedSum = 0;
    if (!parseNumber(count, expectedEntries) || !parseNumber(sum, expectedSum, 16)) return false;
    if (expectedEntries > kMaxEntries || crc32(text.data(), checkStart) != expectedSum) return false;

    std::string_view body(text.data(), checkStart);
    // The body ends in a newline, since checkStart lies just after one, so this search and those
    // in the loop always find something.
    auto lineEnd = body.find('\n');
    if (body.substr(0, lineEnd) != kHeader) return false;
    std::size_t pos = lineEnd + 1;
    while (pos < body.size()) {
        lineEnd = body.find('\n', pos);
        std::string key;
        Value value;
        // Stopping at the declared count, itself at most kMaxEntries, bounds the map before
        // another entry is decoded.
        if (out.size() == expectedEntries || !decodeEntry(body.substr(pos, lineEnd - pos), key, value)) return false;
        if (!out.emplace(std::move(key), std::move(value)).second) return false;  // duplicate key
        pos = lineEnd + 1;
    }
    return out.size() == expectedEntries;
}

// Returns false in every case, so callers can record the problem and leave in one statement.
bool SettingsStore::fail(Problem problem, std::string text) {
    problem_ = problem;
    problemText_ = std::move(text);
    log("SettingsStore: %s", problemText_.c_str());
    return false;
}

// open may create the folder and rename damaged files; inspect leaves the disk as it is, and the
// store then refuses to flush.
bool SettingsStore::open(const std::string& folder) { return load(folder, false); }

bool SettingsStore::inspect(const std::string& folder) { return load(folder, true); }

// True means load may go on, whether the file was moved, merely reported, or left in place with
// the store turned read-only. False means fail has recorded why not.
bool SettingsStore::setDamagedAside(const std::string& path, bool changeNothing) {
    if (changeNothing) {
        log("SettingsStore: %s is damaged", path.c_str());
        return true;
    }
    // Kept aside, a damaged file can never become the backup of a later flush.
    std::string keptAs;
    if (AtomicFile::keepDamaged(path, keptAs)) {
        log("SettingsStore: %s is damaged; kept as %s", path.c_str(), keptAs.c_str());
        return true;
    }
    const int error = AtomicFile::lastError();
    if (problemOf(error) != Problem::ReadOnly) {
        return fail(problemOf(error), path + " is damaged and cannot be moved aside: " + std::strerror(error));
    }
    // Nothing here can change, so the damaged file cannot be overwritten either: it stays.
    readOnly_ = true;
    // When main file and backup are both stuck, the text for the first one stays.
    if (problemText_.empty()) {
        problemText_ = path + " is damaged and the data folder takes no change (" + std::strerror(error) + ")";
    }
    return true;
}

// Resets the state, then settles the main file before looking at the backup. folder_ stays empty
// until the end, so after a failed load flush writes nothing.
bool SettingsStore::load(const std::string& folder, bool changeNothing) {
    values_.clear();
    loadState_ = LoadState::NotOpen;
    folder_.clear();
    readOnly_ = changeNothing;
    problem_ = Problem::None;
    problemText_.clear();
    if (folder.empty()) return fail(Problem::Other, "no data folder is known");
    if (changeNothing ? !AtomicFile::isFolder(folder) : !AtomicFile::makeFolder(folder)) {
        const int error = changeNothing ? notAFolderError(folder) : AtomicFile::lastError();
        return fail(problemOf(error), "the data folder " + folder + " cannot be used: " + std::strerror(error));
    }
    const std::string main = folder + "/" + fileName_;
    const std::string backup = main + ".bak";
    std::string why;
    const FileState mainState = loadFile(main, values_, why);
    // No fallback to the backup here: a later flush would otherwise replace a file whose content
    // was never read.
    if (mainState == FileState::Unreadable) return fail(Problem::Other, why);
    if (mainState == FileState::Damaged && !setDamagedAside(main, changeNothing)) return false;
    if (mainState == FileState::Ok) {
        loadState_ = LoadState::Loaded;
        // The next flush turns the file into the backup: a damaged backup is kept first.
        Values old;
        // Decoded into `old`, so the values from the main file stay as they are. A missing or
        // unreadable backup does not stop the load.
        if (!changeNothing && loadFile(backup, old, why) == FileState::Damaged && !setDamagedAside(backup, false)) {
            return false;
        }
    } else {
        const FileState backupState = loadFile(backup, values_, why);
        if (backupState == FileState::Unreadable) return fail(Problem::Other, why);
        if (backupState == FileState::Damaged && !setDamagedAside(backup, changeNothing)) return false;
        // A missing main file with a good backup also lands here; Fresh is left for the case where
        // neither file exists.
        if (backupState == FileState::Ok) {
            loadState_ = LoadState::FromBackup;
            log("SettingsStore: started from the last good copy %s", backup.c_str());
        } else if (mainState == FileState::Damaged || backupState == FileState::Damaged) {
            loadState_ = LoadState::DamagedStartedEmpty;
            log("SettingsStore: no good copy of %s left; starting empty", main.c_str());
        } else {
            loadState_ = LoadState::Fresh;
        }
    }
    folder_ = folder;
    // Loading still succeeds: values can be read and changed in memory, but flush refuses. In open
    // this is reached only through setDamagedAside, which has set the text logged here.
    if (readOnly_) {
        problem_ = Problem::ReadOnly;
        if (!changeNothing) log("SettingsStore: %s; opened read-only: saves will not be kept", problemText_.c_str());
    }
    return true;
}

// A key held under another type counts as absent: after setBoolForKey("x", true), asking for the
// integer "x" with default 7 gives 7. The other getters follow the same rule.
int32_t SettingsStore::getIntegerForKey(const std::string& key, int32_t defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.type == 'i' ? it->second.number : defaultValue;
}

bool SettingsStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.type == 'b' ? it->second.number != 0 : defaultValue;
}

std::string SettingsStore::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.type == 's' ? it->second.bytes : defaultValue;
}

// Empty for a missing key, for another type and for stored empty data alike; hasKey only tells
// whether the key exists under some type.
std::vector<uint8_t> SettingsStore::getDataForKey(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.type != 'd') return {};
    return {it->second.bytes.begin(), it->second.bytes.end()};
}

bool SettingsStore::hasKey(const std::string& key) const { return values_.count(key) != 0; }

std::vector<std::string> SettingsStore::keysWithPrefix(const std::string& prefix) const {
    std::vector<std::string> keys;
    // Keys are sorted, so those sharing a prefix are neighbours: among "a", "lv1", "lv2" and "m",
    // the prefix "lv" starts at "lv1" and stops at "m".
    for (auto it = values_.lower_bound(prefix); it != values_.end() && it->first.starts_with(prefix); ++it) {
        keys.push_back(it->first);
    }
    return keys;
}

// All setters end here. Key length, value length and entry count have the same limits as in
// decoding, so an accepted entry is not refused for them when read back. Nothing reaches the disk
// until flush.
bool SettingsStore::store(const std::string& key, Value value) {
    if (key.empty() || key.size() > kMaxKeyBytes) {
        log("SettingsStore: refused a key of %zu bytes", key.size());
        return false;
    }
    if (value.bytes.size() > kMaxValueBytes) {
        log("SettingsStore: refused a value of %zu bytes for \"%s\"", value.bytes.size(), key.c_str());
        return false;
    }
    auto it = values_.find(key);
    // A full store still takes a new value for a key it already holds.
    if (it == values_.end() && values_.size() >= kMaxEntries) {
        log("SettingsStore: refused \"%s\": the store is full", key.c_str());
        return false;
    }
    values_[key] = std::move(value);
    return true;
}

bool SettingsStore::setIntegerForKey(const std::string& key, int32_t value) { return store(key, {'i', value, {}}); }

bool SettingsStore::setBoolForKey(const std::string& key, bool value) { return store(key, {'b', value ? 1 : 0, {}}); }

bool SettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    return store(key, {'s', 0, value});
}

bool SettingsStore::setDataForKey(const std::string& key, const uint8_t* data, std::size_t size) {
    // Checked here as well as in store, so an oversized block is refused before it is copied into
    // a string.
    if (size > kMaxValueBytes) {
        log("SettingsStore: refused a value of %zu bytes for \"%s\"", size, key.c_str());
        return false;
    }
    // Null is accepted only with size 0, which stores an empty value without using the pointer.
    if (!data && size > 0) return false;
    return store(key, {'d', 0, size ? std::string(reinterpret_cast<const char*>(data), size) : std::string()});
}

void SettingsStore::deleteValueForKey(const std::string& key) { values_.erase(key); }

// Writes all values at once, not just the changed ones. A failed write leaves them in memory, so
// flush can be called again; a successful one clears the recorded problem.
bool SettingsStore::flush() {
    if (folder_.empty()) {
        log("SettingsStore: flush before open; nothing written");
        return false;
    }
    if (readOnly_) {
        log("SettingsStore: %s is read-only; nothing written", filePath().c_str());
        return false;
    }
    if (!AtomicFile::write(filePath(), encode(values_), backupPath())) {
        const int error = AtomicFile::lastError();
        return fail(problemOf(error), filePath() + " was not written: " + std::strerror(error));
    }
    problem_ = Problem::None;
    problemText_.clear();
    return true;
}

}  // namespace eng
