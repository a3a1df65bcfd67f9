#pragma once

#include <memory>

#include "engine/Application.h"

// The game's app delegate, made once by main (a placeholder title screen for now).
std::unique_ptr<eng::Application> createApplication();
