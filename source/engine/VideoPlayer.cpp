#include "engine/VideoPlayer.h"

#include "engine/Controller.h"
#include "engine/DataNote.h"
#include "engine/InputState.h"
#include "engine/ScanCodes.h"
#include "engine/Transform2D.h"

#include "platform/Audio.h"
#include "platform/Paths.h"
#include "platform/Video.h"

namespace {
constexpr plat::Argb kOpaqueBlack = 0xFF000000u;
constexpr plat::Argb kOpaqueWhite = 0xFFFFFFFFu;
} // namespace

C_VideoPlayer::C_VideoPlayer()
{
    // The video's sound goes through the one sound output; without one the video plays silent.
    plat::AudioOpen();
}

C_VideoPlayer::~C_VideoPlayer() = default;

bool C_VideoPlayer::Open(const char* fileName, bool isSkippable)
{
    // Rows the video does not cover stay black instead of showing whatever the texture held.
    texture = plat::Texture::Blank(kTextureSize, kTextureSize, "video");
    plat::Argb* pixels = nullptr;
    int pitch = 0;
    if (texture.Lock(&pixels, &pitch)) {
        for (int y = 0; y < kTextureSize; ++y) {
            plat::Argb* row = reinterpret_cast<plat::Argb*>(reinterpret_cast<uint8_t*>(pixels) + y * pitch);
            for (int x = 0; x < kTextureSize; ++x) row[x] = kOpaqueBlack;
        }
        texture.Unlock();
    }
    const std::string name = fileName ? fileName : "";
    std::string why;
    p_Video = plat::VideoDecoder::Open(plat::ResolvePath(name), true, &why);
    if (!p_Video) {
        NoteData("C_VideoPlayer::Open(): " + name + ": " + why + ", not played");
        return false;
    }
    skippable = isSkippable;
    return true;
}

int C_VideoPlayer::Update()
{
    if (state == -1) return -1;
    if (!p_Video) {
        // Nothing was opened (or the file could not be): the video is over at once.
        state = -1;
        return state;
    }
    C_Controller* controller = C_Controller::GetInstance();
    if (skippable && controller && controller->GetKeyState(kKeyEscape) == kInputPressed) state = -1;

    // The frame is decoded even in the frame of a skip.
    bool ended = true;
    plat::Argb* pixels = nullptr;
    int pitch = 0;
    if (texture.Lock(&pixels, &pitch)) {
        bool decoded = p_Video->DecodeFrame(pixels, pitch, kTextureSize, kTextureSize);
        texture.Unlock();
        ended = !decoded || p_Video->CurrentFrame() >= p_Video->FrameCount();
    }
    if (!ended) p_Video->WaitForNextFrame();
    if (ended) state = -1;
    if (state == -1) p_Video.reset();
    return state;
}

void C_VideoPlayer::Draw()
{
    plat::SpriteSetTransform(Transformation2D({0, 0}, {kScale, kScale}, {0, 0}, 0.0f, {0, 0}));
    plat::SpriteDraw(texture, {0, 0, kTextureSize, kTextureSize}, kOpaqueWhite);
    plat::SpriteSetTransform(plat::Transform2D::Identity());
}
