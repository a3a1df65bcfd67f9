#pragma once

#include "engine/Node.h"
#include "engine/Scene.h"

// Two fresh nodes on the scene, set up alike, for comparing one action with the actions it
// replaces: `parts` runs the old actions, `fused` the new one.
struct SideBySide {
    eng::Node* parts = nullptr;
    eng::Node* fused = nullptr;
};

template <class Setup>
SideBySide sideBySide(eng::Scene* scene, Setup&& setup) {
    SideBySide pair{eng::Node::create(), eng::Node::create()};
    for (eng::Node* n : {pair.parts, pair.fused}) {
        scene->addChild(n);
        setup(n);
    }
    return pair;
}
