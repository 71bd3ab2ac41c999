#pragma once
// The game's icon as its window carries it, read from the installed icon file.
#include "platform/Picture.h"

#include <string>

namespace plat {

// The picture in `file`: not ok (with the reason) when the file is missing, empty, larger than an
// icon can be (1 MiB) or not a picture the decoder reads.
DecodeResult ReadIconFile(const std::string& file);

} // namespace plat
