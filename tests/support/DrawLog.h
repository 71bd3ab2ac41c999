/*
 * Clears, draws and presents share one text log, so a test can check their order against each
 * other, while the full record of each draw is kept beside it.
 */
#pragma once
// Records every clear, draw and present of the renderer while it is installed.
#include "platform/Render.h"
#include "platform/detail/Seams.h"

#include <string>
#include <vector>

struct DrawLog : plat::DrawRecorder
{
    DrawLog() { plat::SetDrawRecorder(this); }
    ~DrawLog() override { plat::SetDrawRecorder(nullptr); }
    DrawLog(const DrawLog&) = delete;
    DrawLog& operator=(const DrawLog&) = delete;

    std::vector<std::string> log;
    std::vector<plat::DrawRecord> draws;
    void OnClear(const plat::IntRect& r, plat::Argb c) override
    {
        // Only the right and bottom edges are logged: right 800, bottom 600 and colour 0 give
        // "clear 800x600 0".
        log.push_back("clear " + std::to_string(r.right) + "x" + std::to_string(r.bottom) + " " +
                      std::to_string(c));
    }
    void OnDraw(const plat::DrawRecord& d) override
    {
        log.push_back("draw " + d.texture);
        draws.push_back(d);
    }
    void OnPresent() override { log.push_back("present"); }
};
