#pragma once

// A screen-base header that reaches up into the player state: the layer check refuses it.
#include "engine/Node.h"
#include "state/records/PlayerState.h"
