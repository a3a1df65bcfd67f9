#pragma once

// The actors layer's slots of the scene registry: the display units that the record panels
// and the new-heroes notice show.
void registerActorsServices();
