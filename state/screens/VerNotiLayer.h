#pragma once

#include <cstdint>
#include <vector>

#include "app/BaseLayer.h"

class DialogWindow;
class MainMenu;

namespace eng {
class Menu;
}

// The once-per-version notice over the main menu that presents the unit kinds new in the
// running version ("NEW HEROES JOIN!"). The menu builds the units; the notice lays them out.
class VerNotiLayer final : public BaseLayer {
public:
    // A display unit of the kind (the registry's notice unit), or null (logged).
    static eng::Node* makeUnit(int32_t unitKind, LangType lang, int32_t btType);
    // The unit kinds new in the running version, in order; empty in this version.
    static std::vector<int32_t>& newUnitKinds();

    // The menu adds the notice at z 9; null when it cannot be made.
    static VerNotiLayer* createWith(MainMenu* owner);

    bool init(MainMenu* owner);
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    // Lays out the owner's new units on the notice.
    void refreshUnitArr();
    // Exit, go and the back key close the notice through the owner.
    void close();

    DialogWindow* getTitleText() const { return titleText_; }
    eng::Menu* getButtonMenu() const { return buttonMenu_; }

protected:
    VerNotiLayer() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);

private:
    MainMenu* owner_ = nullptr;  // outlives the notice
    DialogWindow* titleText_ = nullptr;
    eng::Menu* buttonMenu_ = nullptr;
};
