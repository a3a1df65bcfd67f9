#pragma once

#include <cstdint>
#include <string>

#include "app/AppTypes.h"
#include "engine/Node.h"
#include "engine/Size.h"

class DialogWindow;
class ItemSprite;

namespace eng {
class Sprite;
}  // namespace eng

// A framed box with two lines that names an item and its effect ("Attack  +  7"), or two free
// texts. It keeps the last item shown and does not watch it.
class ItemInfoUI final : public eng::Node {
public:
    static constexpr const char* kSeparator = "  +  ";

    static ItemInfoUI* create();
    // The effect line of an item: its effect name, the separator and the amount. An effect
    // without a name (2, the heart, among them) gives " " in place of the name, logged.
    static std::string effectLine(ItemEffType effect, int32_t amount);

    void setMsg(const std::string& line1, const std::string& line2);
    // The item's name and effect line; null blanks both lines.
    void refreshData(ItemSprite* item);

    ItemSprite* baseItem = nullptr;  // not owned
    eng::Size winSize;
    float scale = 1;
    bool wide = false;
    // Children.
    eng::Sprite* infoBox_Spr = nullptr;
    DialogWindow* itemName_Dial = nullptr;
    DialogWindow* itemEff_Dial = nullptr;

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    ItemInfoUI() = default;
    ~ItemInfoUI() override = default;
    bool init() override;
};
