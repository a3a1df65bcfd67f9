#pragma once

// Gives the records' fusion its two rules from the layers above: the fused kind (the tier
// rule of AppUtils on the roster's tiers) and the unit's level-up steps. The app start-up
// calls it once, with installRosterFiller.
void installFusionRules();
