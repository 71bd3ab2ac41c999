// Linked only into qvplay-stage: the first state of the run plays a scene on the scenario stage
// instead of the start-up videos, through the model's test seam.
#include "support/StageShowcase.h"

#include "engine/Model.h"

namespace {
const bool kRegistered = [] {
    C_Model::SetStateFactoriesForTest({{C_Model::kInitialState, [] { return new C_StageShowcase(); }}});
    return true;
}();
} // namespace
