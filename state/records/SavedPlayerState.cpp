#include "state/records/SavedPlayerState.h"

#include <cmath>

#include "state/records/StateLimits.h"

namespace {

// Weights of the three check values and the tolerance of the comparison. Any positive
// weights work as long as writing and checking use the same ones; each weight is well
// above the tolerance, so a change of one unit in gold, gems or wins is noticed.
constexpr double kWeightA_Gold = 3.17, kWeightA_Gem = 7.43;
constexpr double kWeightB_Gold = 1.91, kWeightB_Win = 5.29;
constexpr double kWeightC_Gem = 2.63, kWeightC_Gold = 4.07;
constexpr double kTolerance = 0.01;

bool withinTolerance(double stored, double recomputed) {
    return std::fabs(stored - recomputed) <= kTolerance;  // false for NaN
}

}  // namespace

double SavedPlayerState::return_MixData_A() const { return kWeightA_Gold * rs_Gold + kWeightA_Gem * rs_Gem; }

double SavedPlayerState::return_MixData_B() const {
    return kWeightB_Gold * rs_Gold + kWeightB_Win * amt_Match_Mine_Win;
}

double SavedPlayerState::return_MixData_C() const { return kWeightC_Gem * rs_Gem + kWeightC_Gold * rs_Gold; }

void SavedPlayerState::refreshMixData() {
    mixData_A = return_MixData_A();
    mixData_B = return_MixData_B();
    mixData_C = return_MixData_C();
}

bool SavedPlayerState::isOKfromCheat() const {
    if (amt_Match_Mine_Win >= state_limits::kVersusCountCap) return false;
    return withinTolerance(mixData_A, return_MixData_A()) && withinTolerance(mixData_B, return_MixData_B()) &&
           withinTolerance(mixData_C, return_MixData_C());
}
