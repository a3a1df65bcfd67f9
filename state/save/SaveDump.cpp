/*
 * Turns a save blob into indented JSON for reading. The blob is parsed twice: once to show the
 * values exactly as stored, and once with mending to list what a load would change. The visit
 * functions that read the blob also supply the JSON keys, and the ordered JSON type keeps them in
 * stored order.
 */
#include "state/save/SaveDump.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/SettingsStore.h"
#include "state/save/SaveByteCode.h"
#include "state/save/SaveFieldOrder.h"
#include "state/save/SaveStore.h"

namespace {

using Json = nlohmann::ordered_json;

// Visitor that adds each field to a JSON object under its name.
class JsonFields final {
public:
    explicit JsonFields(Json& obj) : obj_(obj) {}
    void field(const char* name, int32_t value) { obj_[name] = value; }
    void field(const char* name, uint8_t value) { obj_[name] = value; }
    void field(const char* name, double value) {
        if (std::isfinite(value)) {
            obj_[name] = value;
        } else {
            // JSON has no number for these values and the library would print null, so a string
            // keeps which one it was.
            obj_[name] = std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
        }
    }
    template <std::size_t N>
    void field(const char* name, const int32_t (&values)[N]) {
        obj_[name] = Json::array();
        for (int32_t v : values) obj_[name].push_back(v);
    }

private:
    Json& obj_;
};

template <class Record, class Visit>
Json recordJson(const Record& record, Visit visit) {
    Json obj = Json::object();
    JsonFields fields(obj);
    visit(record, fields);
    return obj;
}

Json itemListJson(const eng::RefVector<ItemData_MEM>& items) {
    Json list = Json::array();
    for (const ItemData_MEM* item : items) {
        // The visit functions are templates and cannot be passed as arguments by name alone; the
        // lambda fixes the record and visitor types.
        list.push_back(recordJson(*item, [](const ItemData_MEM& i, JsonFields& f) { visitItemFields(i, f); }));
    }
    return list;
}

Json stateJson(const SavedPlayerState& s) {
    Json obj = Json::object();
    JsonFields fields(obj);
    // `fields` writes into the same object as the direct assignments below, so the lists land
    // between head and tail as they do in the blob.
    visitSaveHead(s, fields);
    obj["myStageArray_A_MEM"] = Json::array();
    for (const StageData_MEM* stage : s.myStageArray_A_MEM) {
        obj["myStageArray_A_MEM"].push_back(
            recordJson(*stage, [](const StageData_MEM& st, JsonFields& f) { visitStageFields(st, f); }));
    }
    visitSaveCurrentStage(s, fields);
    obj["myCardArray_MEM"] = Json::array();
    for (const CardData_MEM* card : s.myCardArray_MEM) {
        Json c = recordJson(*card, [](const CardData_MEM& cd, JsonFields& f) { visitCardFields(cd, f); });
        c["unitEqArr_MEM"] = itemListJson(card->unitEqArr_MEM);
        obj["myCardArray_MEM"].push_back(std::move(c));
    }
    obj["myItemArray_MEM"] = itemListJson(s.myItemArray_MEM);
    obj["myShopItemDataArray_MEM"] = Json::array();
    for (const ShopItemData_MEM* offer : s.myShopItemDataArray_MEM) {
        obj["myShopItemDataArray_MEM"].push_back(
            recordJson(*offer, [](const ShopItemData_MEM& o, JsonFields& f) { visitOfferFields(o, f); }));
    }
    visitSaveTail(s, fields);
    return obj;
}

}  // namespace

SaveDump::Result SaveDump::fromBytes(const uint8_t* bytes, std::size_t size) {
    SavedPlayerState stored;
    SavedPlayerState mended;
    std::vector<std::string> mends;
    std::string reason;
    // Parsing appends to the lists, so the second pass needs a state of its own. Its values are
    // dropped and only the notes are used; an unknown language is noted as set to 0, the fallback
    // given here.
    if (!SaveByteCode::parse(bytes, size, stored, reason) ||
        !SaveByteCode::parseMended(bytes, size, 0, mended, mends, reason)) {
        return {false, "The stored save (" + std::to_string(size) + " bytes) is refused: " + reason};
    }
    Json out = stateJson(stored);
    out["loadWouldMend"] = mends;
    out["blobLength"] = size;
    return {true, out.dump(2)};
}

SaveDump::Result SaveDump::fromStore() {
    // The length is tested first so that having no save and having a length without data give
    // different messages.
    if (!SaveStore::isExistSaveFile()) return {false, "There is no stored save."};
    const std::vector<uint8_t> blob = SaveStore::storedBlob();
    if (blob.empty()) return {false, "The stored save length is set but the save data is missing."};
    return fromBytes(blob.data(), blob.size());
}
