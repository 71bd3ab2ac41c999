// The text area's part of the sample world: the picture of the console's grid.
#include "SampleWorld.h"

void WriteSampleWorldText(const std::string& /*dir*/)
{
    AddSamplePicture("grid.png", 800, 600, "GRID");
}
