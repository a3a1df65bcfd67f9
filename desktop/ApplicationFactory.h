#pragma once

#include <memory>

#include "engine/Application.h"

// The game's app delegate, made once by main.
std::unique_ptr<eng::Application> createApplication();
