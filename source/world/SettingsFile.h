#pragma once
// The settings file "Tevrin.ini" as the game keeps it between runs: NUL-terminated "key=value"
// records. Every record read is held byte for byte and in its order (the players' names, keys this
// program does not know, records without "="); what the game changes is set over them and the whole
// is written into the player's folder. Keys are compared without regard to case.
//
// The world holds one (C_KeptSettings), which alone writes it.
#include "packages/ReplaceFile.h"
#include "platform/Words.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// What the player is told when the settings could not be written (the port's own words, CP950).
inline std::string SettingsNotWrittenWords()
{
    return plat::GameWord("The settings could not be saved.");
}

// What the player is told, once, when their own settings file is there but could not be read
// (WHY: "cannot be read: Permission denied", "not a regular file", "larger than 1048576 bytes"):
// it is left as it is.
std::string SettingsFileLeftAsItIs(const std::string& why);

class C_SettingsFile
{
public:
    using Records = std::vector<std::pair<std::string, std::string>>;

    // Forgets every record.
    void Clear();
    // Takes the records of one file over those held: a record whose key is held already replaces
    // the last record of that key in its place; any other is appended (a record without "=" only
    // when the same bytes are not held yet).
    void Take(const uint8_t* data, size_t size);
    // The value of the last record of `key`, or none.
    std::optional<std::string> Find(std::string_view key) const;
    // Sets `key`'s record to key "=" value: in the place of the last record of the key, else at the
    // end. A key is never empty and holds no "=" or NUL; a value holds no NUL (both are cut there).
    void Set(const std::string& key, const std::string& value);
    // The file's bytes: every record and its NUL.
    std::vector<uint8_t> Bytes() const;
    // Writes the records whole over the player's settings file, through a temporary file and a
    // rename (the old file stays whole when anything fails). False with *why set on failure. While
    // the player's own file could not be read (HoldBack), nothing is written over it and the
    // answer is true: the player was told when it was read.
    bool Write(std::string* why = nullptr) const;
    // From now until Clear, the player's settings file is left as it is.
    void HoldBack() { heldBack = true; }
    bool IsHeldBack() const { return heldBack; }
    // The file Write writes: "Tevrin.ini" in the player's folder.
    static std::string PlayerFile();

private:
    // Places one record as Take describes.
    void Place(std::string record);

    std::vector<std::string> records; // each without its NUL
    bool heldBack = false;
    // Where each key's last record is (keys folded to lower case, as they compare), and each
    // record without a key: a file of any size is taken in one pass.
    std::unordered_map<std::string, size_t> byKey;
    std::unordered_map<std::string, size_t> byBytes;
};
