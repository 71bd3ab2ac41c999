#pragma once
// The headless device's deferred drawing. Clears and quads are kept in call order and turned into
// pixels only when something reads the frame back (a screenshot, a test comparing pixels, the
// window's picture), so a frame nobody looks at costs only the game's own work. The pixels come
// out exactly as drawing at once would give them: a texture the log reads that is about to change
// or go leaves the log a copy of its texels, and the frame the window is owed is shown before later
// drawing covers it.
#include "platform/headless/SoftRaster.h"
#include "platform/sdl/RenderInternal.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace plat::soft {

class FrameLog
{
public:
    // Past this many operations the log is drawn, whatever the game does not clear.
    static constexpr size_t kMaxOperations = 8192;

    // `show` gives the window the frame buffer as it stands, as the presented frame.
    explicit FrameLog(std::function<void()> show) : show(std::move(show)) {}

    // The frame buffer was replaced: nothing is pending and nothing is owed to the window.
    void Reset();
    void Fill(Surface fb, const IntRect& rect, Argb colour);
    void Quad(Surface fb, Texture::Impl& texture, const IntRect& src, Vec2 corner, const Transform2D& m,
              Argb colour);
    // The frame as drawn so far was presented; the window is owed it until Show.
    void Presented(Surface fb);
    // Draws everything pending into `fb`.
    void Settle(Surface fb);
    // Gives the window the last presented frame if it has not had it yet.
    void Show(Surface fb);
    // True while a pending operation reads `texture`.
    bool Uses(const Texture::Impl& texture) const;
    // `texture` is about to change: the pending operations that read it read a copy of its texels
    // as they are now.
    void Keep(Texture::Impl& texture);
    // `texture` is about to go: the pending operations that read it go on reading its texels,
    // which the log takes over instead of copying them.
    void Release(Texture::Impl& texture);
    size_t Pending() const { return operations.size(); }

private:
    // Plain data, so that the log moves its operations as bytes.
    struct Operation
    {
        const Texture::Impl* texture; // the texture drawn from, while its own texels are read
        const Argb* texels;           // null: a fill of `rect`; else the texture's texels or a copy
        int textureWidth;             // texels from one row of `texels` to the next
        IntRect rect;                 // the fill's rectangle, or the quad's texels
        Vec2 corner;
        Transform2D m;
        Argb colour;
    };
    // Texels copied by Keep, read by operations logged before `releasedAt`: the copy goes when
    // that many operations have left the log (they leave it first in, first out).
    struct Copy
    {
        uint64_t releasedAt;
        std::vector<Argb> texels;
    };
    static constexpr size_t kNone = static_cast<size_t>(-1);
    // Copies kept for reuse: at most two, of at most a video texture's texels each.
    static constexpr size_t kMaxSpares = 2;
    static constexpr size_t kMaxSpareTexels = 512 * 512;

    // Draws the first `n` operations and forgets them.
    void Apply(Surface fb, size_t n);
    void Run(Surface fb, size_t from, size_t to) const;
    void Limit(Surface fb);
    // Forgets the first `n` operations, and the copies only they read.
    void Forget(size_t n);

    std::function<void()> show;
    std::vector<Operation> operations; // the back buffer is the frame buffer with these drawn over it
    size_t presentedCount = 0;         // the presented frame: the first presentedCount of them
    bool showOwed = false;             // the window has not had the presented frame yet
    size_t lastCover = kNone;          // the last fill of the whole screen: nothing before it shows
    uint64_t epoch = 1;                // marks the textures the pending operations read
    uint64_t forgotten = 0;            // the operations that have left the log
    std::vector<Copy> copies;          // oldest first; seldom more than one
    // Copies no operation reads any more, filled again by the next Keep, so that a texture that
    // changes every frame (a video's) costs a copy, not a new buffer.
    std::vector<std::vector<Argb>> spares;
};

} // namespace plat::soft
