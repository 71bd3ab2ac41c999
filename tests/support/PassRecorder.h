#pragma once
// A draw recorder for tests: installed for its lifetime, inside an open scene and sprite pass, so
// that drawing code runs without any device and every sprite draw is kept in order.
#include "platform/Render.h"
#include "platform/detail/Seams.h"

#include <vector>

class PassRecorder : public plat::DrawRecorder
{
public:
    PassRecorder()
    {
        plat::SetDrawRecorder(this);
        plat::BeginScene();
        plat::SpriteBegin();
    }
    ~PassRecorder() override
    {
        plat::SpriteEnd();
        plat::EndScene();
        plat::SetDrawRecorder(nullptr);
    }
    PassRecorder(const PassRecorder&) = delete;
    PassRecorder& operator=(const PassRecorder&) = delete;

    void OnDraw(const plat::DrawRecord& record) override { draws.push_back(record); }
    std::vector<plat::DrawRecord> draws;
};
