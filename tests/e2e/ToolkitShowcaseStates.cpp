// Linked only into qvplay-toolkit: the first state of the run is the toolkit showcase instead of
// the start-up videos, through the model's test seam.
#include "support/ToolkitShowcase.h"

#include "engine/Model.h"

namespace {
const bool kRegistered = [] {
    C_Model::SetStateFactoriesForTest({{C_Model::kInitialState, [] { return new C_ToolkitShowcase(); }}});
    return true;
}();
} // namespace
