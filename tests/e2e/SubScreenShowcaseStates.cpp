// Linked only into qvplay-subscreens: the first state of the run opens the stage's screens from
// the sample world's scripts instead of playing the start-up videos, through the model's test seam.
#include "support/SubScreenShowcase.h"

#include "engine/Model.h"

namespace {
const bool kRegistered = [] {
    C_Model::SetStateFactoriesForTest({{C_Model::kInitialState, [] { return new C_SubScreenShowcase(); }}});
    return true;
}();
} // namespace
