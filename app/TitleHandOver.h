#pragma once

namespace eng {
class Scene;
}

// The scene the logo splash hands over to. The title screen lives in a layer above the app
// shell, so the executable registers its factory here before launching; until one is
// registered an empty screen on the screen base stands in (logged).
class TitleHandOver final {
public:
    using Factory = eng::Scene* (*)();
    TitleHandOver() = delete;
    static void setFactory(Factory factory);
    static eng::Scene* makeTitleScene();
};
