#include "engine/StandIns.h"

namespace eng {

namespace {

struct Tables {
    std::span<const StandInFile> files;
    std::span<const StandInFamily> families;
    std::span<const StandInWords> words;
    std::span<const StandInSkeletonSlots> slots;
    std::function<int()> language;
};

Tables& tables() {
    static Tables installed;
    return installed;
}

}  // namespace

void StandIns::install(std::span<const StandInFile> files, std::span<const StandInFamily> families,
                       std::span<const StandInWords> words, std::span<const StandInSkeletonSlots> slots) {
    tables().files = files;
    tables().families = families;
    tables().words = words;
    tables().slots = slots;
}

void StandIns::uninstall() { tables() = Tables{}; }

void StandIns::setLanguageSource(std::function<int()> source) { tables().language = std::move(source); }

bool StandIns::isHalfSize(std::string_view name) {
    return name.find("-hd.") != std::string_view::npos || name.find("_hd.") != std::string_view::npos ||
           name.find("/hd/") != std::string_view::npos;
}

StandInLook StandIns::lookFor(std::string_view file) {
    for (const StandInFile& row : tables().files) {
        if (file == row.file) {
            return {Size(row.width, row.height), row.role, row.caption[0] ? &row.caption : nullptr, row.light,
                    row.bandFrom, row.bandTo};
        }
    }
    for (const StandInFamily& row : tables().families) {
        if (file.find(row.pattern) == std::string_view::npos) continue;
        const float scale = isHalfSize(file) ? 0.5f : 1.0f;
        return {Size(row.width * scale, row.height * scale), row.role, nullptr};
    }
    return {kDefaultSize, StandInRole::Plain, nullptr};
}

const StandInWords* StandIns::wordsFor(std::string_view skeleton, std::string_view key) {
    for (const StandInWords& row : tables().words) {
        if (key == row.key && skeleton == row.skeleton) return &row;
    }
    return nullptr;
}

std::span<const StandInSlotPlace> StandIns::slotsFor(std::string_view skeleton) {
    for (const StandInSkeletonSlots& row : tables().slots) {
        if (skeleton == row.skeleton) return row.slots;
    }
    return {};
}

std::string StandIns::text(const StandInCaption* caption) {
    if (!caption) return {};
    const int index = tables().language ? tables().language() : 0;
    const char* chosen = index >= 0 && index < 3 ? (*caption)[index] : nullptr;
    if (!chosen) chosen = (*caption)[0];
    return chosen ? chosen : "";
}

float StandIns::fontSizeFor(std::string_view fntFile) {
    constexpr float kBitmapFontSize = 40;  // the line of a full-size bitmap font
    return isHalfSize(fntFile) ? kBitmapFontSize * 0.5f : kBitmapFontSize;
}

}  // namespace eng
