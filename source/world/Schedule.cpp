// The schedule of (day, event) pairs that script commands book and cancel.
#include "world/GameWorld.h"

#include <algorithm>

void C_GameWorld::ScheduleEvent(int d, int event)
{
    schedule.emplace_back(d, event);
}

void C_GameWorld::UnscheduleEvent(int d)
{
    const auto entry =
        std::find_if(schedule.begin(), schedule.end(), [d](const auto& e) { return e.first == d; });
    if (entry != schedule.end()) schedule.erase(entry);
}
