#include "platform/Folders.h"

namespace plat {

namespace {
std::string g_dataFolder = ".";
std::string g_playerFolder = ".";

std::string Join(const std::string& folder, const std::string& name)
{
    if (name.empty()) return folder;
    return folder == "." ? name : folder + "/" + name;
}
} // namespace

void SetFolders(const std::string& dataFolder, const std::string& playerFolder)
{
    g_dataFolder = dataFolder.empty() ? "." : dataFolder;
    g_playerFolder = playerFolder.empty() ? "." : playerFolder;
}

const std::string& DataFolder()
{
    return g_dataFolder;
}

const std::string& PlayerFolder()
{
    return g_playerFolder;
}

std::string DataPath(const std::string& name)
{
    return Join(g_dataFolder, name);
}

std::string PlayerPath(const std::string& name)
{
    return Join(g_playerFolder, name);
}

} // namespace plat
