#include "world/Drama.h"
#include "world/GameWorld.h"

// The run loop: fetch records until one must wait or the script ends. The commands that only
// move within the script and raise flags are handled here; the stage and world commands join the
// same switch.
int C_Drama::Run()
{
    // A script that jumps around without ever waiting must not hold the frame: after this many
    // records in one call it goes on at the next frame.
    static constexpr int kRecordsPerCall = 100000;
    C_GameWorld* world = C_GameWorld::GetInstance();
    for (int n = 0; n < kRecordsPerCall; ++n) {
        const C_DramaRecord r = FetchRecord();
        switch (r.command) {
        case kEndCommand:
            return 0;
        case kLabelCommand:
            break;
        case 6009:
            GotoRecord(kLabelCommand, r.a1, -1, -1);
            break;
        case 6012:
            if (world) world->SetFlag(r.a1, 1, 0);
            break;
        case 5001:
        case 5005:
            return 1;
        default:
            break;
        }
    }
    return 1;
}
