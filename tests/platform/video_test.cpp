#include "platform/Clock.h"
#include "platform/Video.h"

#include "TempDir.h"
#include "media/BinkContainer.h"
#include "media/VideoFrames.h"
#include "media/WaveWriter.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <fstream>

namespace {

constexpr uint32_t kCanary = 0x12345678u;

TEST(VideoTest, DecodesEveryFrameInOrderAndEnds)
{
    TempDir dir;
    std::string error;
    ASSERT_TRUE(qvtools::WriteNumberedVideo(dir / "v.bik", 512, 384, 30, 3, 0xFF2040C0u, true, &error))
        << error;
    auto v = plat::VideoDecoder::Open(dir / "v.bik", false);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Width(), 512);
    EXPECT_EQ(v->Height(), 384);
    EXPECT_EQ(v->FrameCount(), 3);
    EXPECT_DOUBLE_EQ(v->FramesPerSecond(), 30.0);
    std::vector<uint32_t> tex(512 * 512, 0xFF000000u);
    std::vector<uint32_t> expected;
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(v->DecodeFrame(tex.data(), 512 * 4, 512, 512));
        EXPECT_EQ(v->CurrentFrame(), n);
        qvtools::PaintNumberedFrame(expected, 512, 384, 0xFF2040C0u, n);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), tex.begin())) << "frame " << n;
    }
    EXPECT_EQ(tex[512 * 400], 0xFF000000u); // rows below the video stay as they were
    EXPECT_FALSE(v->DecodeFrame(tex.data(), 512 * 4, 512, 512));
}

TEST(VideoTest, WaitsOnTheVirtualClockForEachFrame)
{
    TempDir dir;
    std::string error;
    ASSERT_TRUE(qvtools::WriteNumberedVideo(dir / "v.bik", 64, 48, 15, 15, 0xFF808080u, false, &error))
        << error;
    auto v = plat::VideoDecoder::Open(dir / "v.bik");
    ASSERT_TRUE(v);
    std::vector<uint32_t> tex(512 * 512);
    const int64_t start = plat::PerformanceCounter();
    while (v->DecodeFrame(tex.data(), 512 * 4, 512, 512)) v->WaitForNextFrame();
    const double seconds = double(plat::PerformanceCounter() - start) / double(plat::PerformanceFrequency());
    EXPECT_NEAR(seconds, 1.0, 0.001); // headless: no real waiting, the clock jumps to each due time
}

TEST(VideoTest, LargerVideoIsClippedToTheTarget)
{
    TempDir dir;
    std::string error;
    ASSERT_TRUE(qvtools::WriteNumberedVideo(dir / "big.avi", 640, 600, 15, 1, 0xFF00FF00u, false, &error))
        << error;
    auto v = plat::VideoDecoder::Open(dir / "big.avi");
    ASSERT_TRUE(v);
    // A 512 x 512 target inside a larger buffer: every word around it must survive.
    const int pitch = 600;
    std::vector<uint32_t> buf(pitch * 520, kCanary);
    ASSERT_TRUE(v->DecodeFrame(buf.data(), pitch * 4, 512, 512));
    for (int y = 0; y < 520; ++y)
        for (int x = 0; x < pitch; ++x) {
            uint32_t px = buf[y * pitch + x];
            if (x < 512 && y < 512)
                ASSERT_TRUE(px == 0xFF00FF00u || px == 0xFFFFFFFFu) << x << "," << y;
            else
                ASSERT_EQ(px, kCanary) << x << "," << y;
        }
}

TEST(VideoTest, MissingOrDamagedFilesEndWithoutHarm)
{
    TempDir dir;
    EXPECT_EQ(plat::VideoDecoder::Open(dir / "none.bik"), nullptr);
    qvtools::WriteBytes(dir / "junk.bik", std::vector<uint8_t>(5000, 0x5A));
    EXPECT_EQ(plat::VideoDecoder::Open(dir / "junk.bik"), nullptr);

    std::string error;
    ASSERT_TRUE(qvtools::WriteNumberedVideo(dir / "v.bik", 320, 240, 15, 8, 0xFFC02020u, false, &error));
    std::ifstream in(dir / "v.bik", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    bytes.resize(bytes.size() * 2 / 3);
    qvtools::WriteBytes(dir / "cut.bik", bytes);
    auto v = plat::VideoDecoder::Open(dir / "cut.bik");
    if (!v) return; // refusing it is as good as ending it
    std::vector<uint32_t> tex(512 * 512);
    int decoded = 0;
    while (decoded < 100 && v->DecodeFrame(tex.data(), 512 * 4, 512, 512)) ++decoded;
    EXPECT_LT(decoded, 8);
}

// The names of the files below DIR that were opened while the watch was on.
class OpenWatch
{
public:
    explicit OpenWatch(const std::string& dir) : fd(inotify_init1(IN_NONBLOCK))
    {
        if (fd >= 0) inotify_add_watch(fd, dir.c_str(), IN_OPEN);
    }
    ~OpenWatch()
    {
        if (fd >= 0) close(fd);
    }
    bool Ok() const { return fd >= 0; }
    std::vector<std::string> Opened()
    {
        std::vector<std::string> names;
        alignas(inotify_event) char buf[4096];
        for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
            for (char* p = buf; p < buf + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->len > 0) names.emplace_back(e->name);
                p += sizeof(inotify_event) + e->len;
            }
        return names;
    }

private:
    int fd;
};

// A video is one local file in one of the game's containers: a playlist saved under a video's name
// is refused, and the files it names are never opened.
TEST(VideoTest, PlaylistsAreRefusedAndOpenNothingElse)
{
    TempDir dir;
    std::string error;
    ASSERT_TRUE(qvtools::WriteNumberedVideo(dir / "other.avi", 64, 48, 15, 2, 0xFF808080u, false, &error));
    struct Case
    {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"concat list", "ffconcat version 1.0\nfile 'other.avi'\n"},
        {"HLS playlist", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\nother.avi\n#EXT-X-ENDLIST\n"},
        {"HLS playlist of a URL",
         "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\nhttp://127.0.0.1:9/v.avi\n#EXT-X-ENDLIST\n"},
    };
    for (const Case& c : cases) {
        qvtools::WriteBytes(dir / "opening.bik", std::vector<uint8_t>(c.text.begin(), c.text.end()));
        OpenWatch watch(dir.Path());
        ASSERT_TRUE(watch.Ok());
        EXPECT_EQ(plat::VideoDecoder::Open(dir / "opening.bik", false), nullptr) << c.what;
        for (const std::string& name : watch.Opened()) EXPECT_EQ(name, "opening.bik") << c.what;
    }
    // A name that reads as a protocol is only a file name.
    EXPECT_EQ(plat::VideoDecoder::Open("http://127.0.0.1:9/v.avi", false), nullptr);
}

// The video library's own container states its frame count in its header: that is the count, even
// when the frames past the second are missing from the file.
TEST(VideoTest, FrameCountComesFromTheContainer)
{
    TempDir dir;
    std::vector<uint8_t> bink = qvtools::BuildBinkContainer({64, 48, 15, 5, 16});
    bink.resize(bink.size() - 3 * 16);
    qvtools::WriteBytes(dir / "cut.bik", bink);
    auto v = plat::VideoDecoder::Open(dir / "cut.bik", false);
    ASSERT_TRUE(v) << "the video library's own container is one of the game's";
    EXPECT_EQ(v->FrameCount(), 5);
    EXPECT_EQ(v->Width(), 64);
    EXPECT_DOUBLE_EQ(v->FramesPerSecond(), 15.0);
}

} // namespace
