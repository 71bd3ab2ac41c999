#include "platform/Folders.h"

namespace plat {

std::string InstalledWorldFolder()
{
    return {};
}

} // namespace plat
