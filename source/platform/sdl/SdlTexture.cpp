/*
 * Holds a texture's Argb pixels in memory along with row spans classified from them. Both
 * factories build an Impl through MakeImpl, and the private constructor announces it with
 * TextureCreated; destruction or replacement reports TextureDestroyed. Pixel edits go between Lock
 * and Unlock, which drop the spans and mark the texture dirty, and TextureSpans classifies them
 * again on demand.
 */
#include "platform/sdl/RenderInternal.h"

#include <cstring>

namespace plat {

namespace sdl {
const soft::RowSpans* TextureSpans(Texture::Impl& impl)
{
    // The caller may be writing pixels during a lock, so spans taken now could go stale.
    if (impl.locked) return nullptr;
    if (!impl.spans.Ready()) impl.spans.Classify(impl.pixels.data(), impl.width, impl.height);
    return &impl.spans;
}
} // namespace sdl

Texture::Texture() = default;

Texture::~Texture()
{
    if (p_Impl) sdl::TextureDestroyed(p_Impl.get());
}

// Moving hands over the same Impl address, so the pointer given to TextureCreated stays valid and
// the emptied source reports nothing when destroyed.
Texture::Texture(Texture&& other) noexcept = default;

Texture& Texture::operator=(Texture&& other) noexcept
{
    if (this != &other) {
        // Must come before the assignment, which frees the old Impl.
        if (p_Impl) sdl::TextureDestroyed(p_Impl.get());
        p_Impl = std::move(other.p_Impl);
    }
    return *this;
}

Texture::Texture(std::unique_ptr<Impl> impl) : p_Impl(std::move(impl))
{
    sdl::TextureCreated(p_Impl.get());
}

namespace {
std::unique_ptr<Texture::Impl> MakeImpl(int width, int height, std::string name, std::vector<Argb> pixels)
{
    auto impl = std::make_unique<Texture::Impl>();
    impl->name = std::move(name);
    impl->width = width;
    impl->height = height;
    impl->pixels = std::move(pixels);
    impl->spans.Classify(impl->pixels.data(), width, height);
    return impl;
}
} // namespace

Texture Texture::FromImage(Image image, std::string name)
{
    // Widening before multiplying keeps 65536 x 65536 from overflowing int.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
        return Texture();
    return Texture(MakeImpl(image.width, image.height, std::move(name), std::move(image.pixels)));
}

Texture Texture::Blank(int width, int height, std::string name)
{
    if (width <= 0 || height <= 0) return Texture();
    return Texture(MakeImpl(width, height, std::move(name),
                            std::vector<Argb>(static_cast<size_t>(width) * static_cast<size_t>(height), 0)));
}

int Texture::Width() const
{
    return p_Impl ? p_Impl->width : 0;
}
int Texture::Height() const
{
    return p_Impl ? p_Impl->height : 0;
}

const std::string& Texture::Name() const
{
    static const std::string empty;
    return p_Impl ? p_Impl->name : empty;
}

// Fails on an empty texture, a null argument or a second Lock before Unlock. The pitch is in
// bytes: a width of 10 gives 40.
bool Texture::Lock(Argb** pixels, int* pitchBytes)
{
    if (!p_Impl || p_Impl->locked || !pixels || !pitchBytes) return false;
    sdl::TextureChanging(p_Impl.get());
    p_Impl->locked = true;
    p_Impl->opaque = -1;
    p_Impl->spans.Clear();
    *pixels = p_Impl->pixels.data();
    *pitchBytes = p_Impl->width * 4;
    return true;
}

void Texture::Unlock()
{
    if (!p_Impl || !p_Impl->locked) return;
    p_Impl->locked = false;
    p_Impl->dirty = true;
}

} // namespace plat
