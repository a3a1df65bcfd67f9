/*
 * Turns the player state into one packed blob and back. Writer and parser walk the same shared
 * visit functions and put a four-byte count before each list, while writtenSize repeats that
 * layout as a sum, so the three have to change together. Writing ends in an overflow check against
 * the work area. Reading fills a separate staged state, which is mended and moved over the live
 * one only once the whole blob was accepted.
 */
#include "state/save/SaveByteCode.h"

#include "engine/Log.h"
#include "state/save/ByteReader.h"
#include "state/save/ByteWriter.h"
#include "state/save/SaveFieldOrder.h"
#include "state/save/SaveMender.h"
#include "state/records/StateLimits.h"

namespace {

template <class List>
int32_t countOf(const List& list) {
    return static_cast<int32_t>(list.size());  // the work area limit keeps every list far below 2^31
}

// Reads the blob front to back; the first problem ends it with a reason.
class Parser final {
public:
    Parser(const uint8_t* bytes, std::size_t size) : in_(bytes, size) {}

    // The reader is asked for ok() after groups of fields, not after each one, so this relies on a
    // failed read staying failed until the next check. Records are appended to the lists in `s`,
    // which must start empty.
    bool run(SavedPlayerState& s) {
        visitSaveHead(s, in_);
        if (!in_.ok()) return refuse("the blob ends inside the fixed head");
        int32_t stages = 0;
        if (!readCount("stage", SaveByteCode::kStageBytes, stages)) return false;
        // The mender can renumber stage records but adds none, so a list of another length is
        // refused here.
        if (stages != state_limits::kStageCount) {
            return refuse("the stage count is " + std::to_string(stages) + ", not " +
                          std::to_string(state_limits::kStageCount));
        }
        for (int32_t i = 0; i < stages; ++i) {
            StageData_MEM* stage = StageData_MEM::create(0, 0, 0);
            if (!stage) return refuse("out of memory");
            visitStageFields(*stage, in_);
            s.myStageArray_A_MEM.pushBack(stage);
        }
        visitSaveCurrentStage(s, in_);
        int32_t cards = 0;
        if (!readCount("card", SaveByteCode::kCardBytes, cards)) return false;
        // The count check allows only 101 bytes per card, and equipped items can use up bytes
        // meant for later cards. A card that then runs past the end is caught when its item count
        // is read.
        for (int32_t i = 0; i < cards; ++i) {
            CardData_MEM* card = CardData_MEM::create();
            if (!card) return refuse("out of memory");
            visitCardFields(*card, in_);
            if (!readItems("equipped-item", card->unitEqArr_MEM)) return false;
            s.myCardArray_MEM.pushBack(card);
        }
        if (!readItems("item", s.myItemArray_MEM)) return false;
        int32_t offers = 0;
        if (!readCount("offer", SaveByteCode::kOfferBytes, offers)) return false;
        for (int32_t i = 0; i < offers; ++i) {
            ShopItemData_MEM* offer = ShopItemData_MEM::create();
            if (!offer) return refuse("out of memory");
            visitOfferFields(*offer, in_);
            s.myShopItemDataArray_MEM.pushBack(offer);
        }
        visitSaveTail(s, in_);
        if (!in_.ok()) return refuse("the blob ends inside the tail");
        // What follows the tail (the four zero bytes) is not needed, but the writer adds them.
        // This is the only bound on the lists: whatever the writer can write is read back.
        if (in_.consumed() + SaveByteCode::kEndZeroBytes > SaveByteCode::kWorkAreaBytes) {
            // Having consumed 204796 bytes is still accepted, since the four zeros bring it to
            // exactly 204800; 204797 is refused.
            return refuse("the state could not be written back in the " +
                          std::to_string(SaveByteCode::kWorkAreaBytes) + "-byte work area");
        }
        return true;
    }

    const std::string& reason() const { return reason_; }

private:
    bool refuse(std::string why) {
        reason_ = std::move(why);
        return false;
    }

    // A count must be readable, not negative, and its records must fit in the bytes left.
    bool readCount(const char* what, std::size_t recordBytes, int32_t& count) {
        count = in_.i32();
        if (!in_.ok()) return refuse(std::string("the blob ends before the ") + what + " count");
        if (count < 0) return refuse(std::string("the ") + what + " count is negative (" + std::to_string(count) + ")");
        // The product is taken in 64 bits because a count near 2^31 times 101 would wrap in 32.
        // With 50 bytes left, two items (40 bytes) pass and three (60) are refused before any of
        // them is created.
        if (static_cast<uint64_t>(count) * recordBytes > in_.remaining()) {
            return refuse(std::string("the ") + what + " count " + std::to_string(count) + " needs more than the " +
                          std::to_string(in_.remaining()) + " bytes left");
        }
        return true;
    }

    bool readItems(const char* what, eng::RefVector<ItemData_MEM>& list) {
        int32_t count = 0;
        if (!readCount(what, SaveByteCode::kItemBytes, count)) return false;
        for (int32_t i = 0; i < count; ++i) {
            ItemData_MEM* item = ItemData_MEM::create();
            if (!item) return refuse("out of memory");
            visitItemFields(*item, in_);
            list.pushBack(item);
        }
        return true;
    }

    ByteReader in_;
    std::string reason_;
};

}  // namespace

bool SaveByteCode::write(const SavedPlayerState& s, std::vector<uint8_t>& out) {
    out.clear();
    ByteWriter w(out, kWorkAreaBytes);
    visitSaveHead(s, w);
    w.i32(countOf(s.myStageArray_A_MEM));
    for (const StageData_MEM* stage : s.myStageArray_A_MEM) visitStageFields(*stage, w);
    visitSaveCurrentStage(s, w);
    w.i32(countOf(s.myCardArray_MEM));
    for (const CardData_MEM* card : s.myCardArray_MEM) {
        visitCardFields(*card, w);
        w.i32(countOf(card->unitEqArr_MEM));
        for (const ItemData_MEM* item : card->unitEqArr_MEM) visitItemFields(*item, w);
        // Leaving early only saves work on a state that cannot be stored; the check after the end
        // zeros is what reports the failure.
        if (w.overflowed()) break;
    }
    w.i32(countOf(s.myItemArray_MEM));
    for (const ItemData_MEM* item : s.myItemArray_MEM) visitItemFields(*item, w);
    w.i32(countOf(s.myShopItemDataArray_MEM));
    for (const ShopItemData_MEM* offer : s.myShopItemDataArray_MEM) visitOfferFields(*offer, w);
    visitSaveTail(s, w);
    w.zeros(kEndZeroBytes);
    if (w.overflowed()) {
        eng::log("Save not written: the state needs more than the %zu-byte work area (%zu cards, %zu items)",
                 kWorkAreaBytes, s.myCardArray_MEM.size(), s.myItemArray_MEM.size());
        out.clear();
        return false;
    }
    return true;
}

// Everything but the list records comes to 227 bytes: 183 for the head, 16 for four counts, 8 for
// the current stage, 16 for the tail and 4 zeros. A card with two equipped items adds 101 + 2 x 20
// = 141, as kCardBytes already includes the card's own item count.
uint64_t SaveByteCode::writtenSize(const SavedPlayerState& s) {
    uint64_t size = kHeadBytes + kCountBytes + kStageBytes * s.myStageArray_A_MEM.size() + kCurrentStageBytes;
    size += kCountBytes;
    for (const CardData_MEM* card : s.myCardArray_MEM) size += kCardBytes + kItemBytes * card->unitEqArr_MEM.size();
    size += kCountBytes + kItemBytes * s.myItemArray_MEM.size();
    size += kCountBytes + kOfferBytes * s.myShopItemDataArray_MEM.size();
    return size + kTailBytes + kEndZeroBytes;
}

bool SaveByteCode::hasRoomFor(const SavedPlayerState& s, std::size_t moreBytes) {
    // The limit itself is allowed: at 204780 bytes one more 20-byte item just fits, at 204781 it
    // does not.
    return writtenSize(s) + moreBytes <= kWorkAreaBytes;
}

bool SaveByteCode::getByteCodeOfSave(SavedPlayerState& state, std::vector<uint8_t>& out) {
    // The check values are part of the head, so they have to be refreshed before the first byte is
    // written.
    state.refreshMixData();
    return write(state, out);
}

bool SaveByteCode::parse(const uint8_t* bytes, std::size_t size, SavedPlayerState& staged, std::string& whyRefused) {
    if (!bytes && size > 0) {
        whyRefused = "no bytes were given";
        return false;
    }
    if (size > kWorkAreaBytes) {
        whyRefused = "the blob has " + std::to_string(size) + " bytes, more than the " + std::to_string(kWorkAreaBytes) +
                     " a save can have";
        return false;
    }
    Parser parser(bytes, size);
    if (!parser.run(staged)) {
        whyRefused = parser.reason();
        return false;
    }
    return true;
}

// `mends` is replaced only when the parse succeeds. As an example of the shrinking, a dropped card
// with three items took 161 bytes and leaves 60 in the item list.
bool SaveByteCode::parseMended(const uint8_t* bytes, std::size_t size, int32_t fallbackLanguage,
                               SavedPlayerState& staged, std::vector<std::string>& mends, std::string& whyRefused) {
    if (!parse(bytes, size, staged, whyRefused)) return false;
    // Mending drops records or moves items between lists, so the state only gets smaller.
    mends = SaveMender::mend(staged, fallbackLanguage);
    return true;
}

bool SaveByteCode::restoreStrToSave(SavedPlayerState& live, const uint8_t* bytes, std::size_t size,
                                    std::string* whyRefused) {
    // Building in a local state means that a refusal halfway through the blob cannot leave `live`
    // half replaced. The language already in `live` is the fallback for an unknown stored one.
    SavedPlayerState staged;
    std::vector<std::string> mends;
    std::string reason;
    if (!parseMended(bytes, size, live.languageType, staged, mends, reason)) {
        eng::log("Save refused, state unchanged: %s", reason.c_str());
        if (whyRefused) *whyRefused = reason;
        return false;
    }
    for (const std::string& note : mends) eng::log("Save mended: %s", note.c_str());
    live = std::move(staged);
    eng::log("Save loaded: %zu cards", live.myCardArray_MEM.size());
    return true;
}
