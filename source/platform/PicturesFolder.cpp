#include "platform/Folders.h"

namespace plat {

std::string PicturesFolder()
{
    return PlayerFolder();
}

} // namespace plat
