#pragma once
// What the player keeps in "Tevrin.ini", held by the world: the records read at start (the data
// folder's file, then the player's over it), the values the game changes over them (KeptKeys.h),
// and the one writer of the player's file. A change is set over the records by whoever makes it;
// the writer writes the whole file at most once a frame: a first change at once (so that a file
// that cannot be written is told on the step that changed it), the changes that follow within
// kSettleFrames once they settle (a slider stepped again and again, a window dragged to a size),
// and what is still pending at the end of the run.
#include "platform/Window.h"
#include "world/KeptKeys.h"
#include "world/SettingsFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class C_KeptSettings
{
public:
    // Frames without a change after which the changes that followed a write are written.
    static constexpr int kSettleFrames = 30;

    // The records held (the players' names, keys the game does not know, records without "=").
    C_SettingsFile& File() { return file; }
    const C_SettingsFile& File() const { return file; }
    // Forgets the records and whatever is pending (a new read follows).
    void Clear();

    // The walk-speed setting before the settings file sets it.
    static constexpr int kDefaultWalkSpeedSetting = 5;

    // The one value kept, as the records read and the last changes left it.
    const S_KeptValues& Values() const { return values; }
    // What a part took from a record read: held as the value, not written.
    void Hold(int S_KeptValues::*value, int v) { values.*value = v; }
    // Takes GROUP's part of `changed` into the value, sets its keys over the records (a value out
    // of its key's range is not set) and has the file written: now, or once the changes settle.
    // False with *why set when it was written now and failed; a later write that fails is told
    // through the teller.
    bool Keep(E_KeptGroup group, const S_KeptValues& changed, std::string* why = nullptr);
    // Once a frame, from the game's frame: writes what settled. Until it is first called (a tool,
    // a test of the world alone) every change is written at once.
    void Tick();
    // Writes what is pending now (at the end of the run). True when nothing failed.
    bool Flush(std::string* why = nullptr);
    bool IsPending() const { return pending; }
    // The files written so far through the write door (held back ones are none).
    int Writes() const { return writes; }
    // Where a write that failed after its change returned is told.
    void SetTeller(std::function<void(const std::string& why)> tell) { teller = std::move(tell); }

    // The window's choice the records hold (the defaults for keys they lack: full screen, sharp,
    // any size), with `fullscreen` over its own when set (the command line's, for this run only).
    // The window is made with it: what KeepWindowChoice keeps next follows from it.
    plat::WindowChoice WindowChoice(std::optional<bool> fullscreen);
    // Keeps the window's choice. The mode kept stays the file's while the command line's holds,
    // until the player switches it.
    bool KeepWindowChoice(const plat::WindowChoice& choice, std::string* why = nullptr);

    // What start-up read for the world to apply: each file's records as the reader parsed them, in
    // the order read (the data folder's first), and what was noted reading them.
    struct S_Read
    {
        std::vector<C_SettingsFile::Records> files;
        std::vector<std::string> notes;
        std::string folder;   // the data folder the files were read for
        bool pending = false; // read, not applied yet
    };
    S_Read& Read() { return read; }

private:
    bool WriteNow(std::string* why);

    // The parts' own values before the settings file sets them.
    static S_KeptValues StartingValues();

    C_SettingsFile file;
    S_KeptValues values = StartingValues();
    S_Read read;
    std::function<void(const std::string&)> teller;
    bool ticking = false;
    bool pending = false;
    int64_t frame = 0;
    int64_t lastWrite = INT64_MIN / 2; // the frame of the last write
    int64_t lastChange = 0;
    int writes = 0;
    // The mode the window was last given: it differs from the value's while the command line's
    // choice holds.
    bool shownFullscreen = true;
};
