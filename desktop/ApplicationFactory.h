#pragma once

#include <memory>

#include "engine/Application.h"

// The game's app delegate, made once by main; null runs an empty scene.
std::unique_ptr<eng::Application> createApplication();
