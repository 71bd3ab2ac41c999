#pragma once
// A draw recorder for tests: installed for its lifetime, inside an open scene and sprite pass, so
// that drawing code runs without any device and every sprite draw is kept in order.
#include "platform/Render.h"

#include <vector>

class DrawLog : public plat::DrawRecorder
{
public:
    DrawLog()
    {
        plat::SetDrawRecorder(this);
        plat::BeginScene();
        plat::SpriteBegin();
    }
    ~DrawLog() override
    {
        plat::SpriteEnd();
        plat::EndScene();
        plat::SetDrawRecorder(nullptr);
    }
    DrawLog(const DrawLog&) = delete;
    DrawLog& operator=(const DrawLog&) = delete;

    void OnDraw(const plat::DrawRecord& record) override { draws.push_back(record); }
    std::vector<plat::DrawRecord> draws;
};
