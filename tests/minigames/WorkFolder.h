#pragma once
// A fresh working folder for one test, entered while the object lives (the games open "chkhit.dat"
// and "data/g4/G_4_025.bin" by relative paths), removed with everything in it at the end.
#include "TempDir.h"

#include "minigames/QuizWriter.h"
#include "minigames/RegionMaps.h"
#include "packwriters/SimplePackWriter.h"

#include <filesystem>
#include <string>
#include <vector>

class WorkFolder
{
public:
    WorkFolder() : previous(std::filesystem::current_path()) { std::filesystem::current_path(dir.Path()); }
    ~WorkFolder() { std::filesystem::current_path(previous); }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    std::string operator/(const std::string& name) const { return dir / name; }

    // "chkhit.dat" with one entry ("\" separators) per map.
    void HitMaps(const std::vector<PackEntry>& entries) const
    {
        WriteSimplePack(dir / "chkhit.dat", entries);
    }

    // 74 questions "Q00" ... with answers "A1" to "A4"; question i is answered by (i % 4) + 1.
    static std::vector<qvtools::QuizRecord> Questions()
    {
        std::vector<qvtools::QuizRecord> q(74);
        for (int i = 0; i < 74; ++i) {
            q[size_t(i)].question = "Q" + std::string(i < 10 ? "0" : "") + std::to_string(i);
            for (int k = 0; k < 4; ++k) q[size_t(i)].answers[k] = "A" + std::to_string(k + 1);
            q[size_t(i)].correct = i % 4 + 1;
        }
        return q;
    }
    void Quiz(const std::vector<qvtools::QuizRecord>& records = Questions()) const
    {
        qvtools::WriteQuizFile(dir / "data/g4/G_4_025.bin", records);
    }

private:
    TempDir dir;
    std::filesystem::path previous;
};
