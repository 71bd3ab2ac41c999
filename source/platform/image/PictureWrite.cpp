/*
 * Encodes pictures to PNG or JPEG in memory and answers a failure with an empty vector. There are
 * three PNG paths: a quick one through libpng's simplified interface, one that first plans the
 * header, chunks and packed rows of a requested layout and then has libpng write them, and one
 * that assembles the chunks itself around rows the caller has already filtered. JPEG goes through
 * libjpeg with an optional scan script. Both libraries report errors by a jump, so the functions
 * that are jumped back to hold only plain data, while their callers own the vectors and library
 * objects and release them on either outcome.
 */
#include "platform/PictureWrite.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>
#include <libdeflate.h>
#include <png.h>

namespace plat {

namespace {
bool Valid(const Image& image)
{
    // The encoders index pixels by width and height alone, so the count must match exactly. Each
    // side is widened before multiplying to keep the product out of int.
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
}

struct JpegError
{
    // Must stay the first member: libjpeg knows only this part, and OnJpegError casts its address
    // back to the whole struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg requires that this does not return. The message is dropped, as callers learn only that
// encoding failed.
void OnJpegError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

bool Compress(jpeg_compress_struct& cinfo, JpegError& err, const Image& image, int quality,
              const JpegLayout& layout, const std::vector<jpeg_scan_info>& scans, unsigned char** out,
              unsigned long* outSize, JSAMPLE* row)
{
    // Set before the first libjpeg call here, so that an error in any of them lands on this line.
    // The row buffer and the output pointer belong to the caller and outlive the jump.
    if (setjmp(err.jump)) return false;
    // With a null *out, libjpeg allocates the buffer itself and the caller must free it.
    jpeg_mem_dest(&cinfo, out, outSize);
    cinfo.image_width = static_cast<JDIMENSION>(image.width);
    cinfo.image_height = static_cast<JDIMENSION>(image.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Needs the input colour space set above, and resets quality and scan script, so both must be
    // set after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // An explicit script wins over the progressive flag; with neither, the file is a single-pass
    // baseline one.
    if (!scans.empty()) {
        cinfo.scan_info = scans.data();
        cinfo.num_scans = static_cast<int>(scans.size());
    } else if (layout.progressive) {
        jpeg_simple_progression(&cinfo);
    }
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop. Alpha is dropped,
    // since the casts keep just the low 8 bits of each shifted colour.
    while (cinfo.next_scanline < cinfo.image_height) {
        const Argb* src = &image.pixels[static_cast<size_t>(cinfo.next_scanline) * image.width];
        for (int x = 0; x < image.width; ++x) {
            row[x * 3] = static_cast<JSAMPLE>(src[x] >> 16);
            row[x * 3 + 1] = static_cast<JSAMPLE>(src[x] >> 8);
            row[x * 3 + 2] = static_cast<JSAMPLE>(src[x]);
        }
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    // Flushes the last data and stores the final buffer address and length through out and
    // outSize.
    jpeg_finish_compress(&cinfo);
    return true;
}
// What libpng is asked to write: the header's values, the chunks and the rows already in the
// stored form (samples packed, 16-bit ones big-endian).
struct PngPlan
{
    int colourType = 0;
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<png_color> palette;
    // Alpha of the palette entries, in the same order as `palette`; empty means that no tRNS chunk
    // is written for them.
    std::vector<png_byte> paletteAlpha;
    bool keyed = false;
    png_color_16 key{};
    // 0 leaves the gAMA chunk out.
    double gamma = 0;
    bool srgb = false;
    // A PNG filter type from 0 to 4; a negative value leaves the choice to libpng.
    int filter = -1;
    std::vector<std::vector<png_byte>> rows;
};

// The I/O pointer is the output vector that WritePlanned registered, so the file simply grows at
// its end.
void AppendToVector(png_structp png, png_bytep data, size_t size)
{
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// Given a null flush function, libpng would use its own, which takes the I/O pointer for a FILE*.
void FlushNothing(png_structp) {}

// Only plain data lives here: libpng's errors jump back to it.
bool WritePlanned(png_structp png, png_infop info, const PngPlan& plan, png_bytepp rows, int width,
                  int height, std::vector<uint8_t>* out)
{
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out, AppendToVector, FlushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), plan.bitDepth,
                 plan.colourType, plan.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // libpng's filter flags are consecutive bits starting at PNG_FILTER_NONE, so a shift by the
    // type picks one: 0 gives none, 4 gives Paeth.
    if (plan.filter >= 0) png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE << plan.filter);
    if (!plan.palette.empty())
        png_set_PLTE(png, info, plan.palette.data(), static_cast<int>(plan.palette.size()));
    if (!plan.paletteAlpha.empty())
        png_set_tRNS(png, info, plan.paletteAlpha.data(), static_cast<int>(plan.paletteAlpha.size()),
                     nullptr);
    // The second form of tRNS, one transparent colour. PlanPng fills either this or the palette
    // alpha, not both.
    if (plan.keyed) png_set_tRNS(png, info, nullptr, 0, &plan.key);
    if (plan.gamma > 0) png_set_gAMA(png, info, plan.gamma);
    if (plan.srgb) png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    // Writes the header and the chunks set so far, so everything that belongs before the pixels
    // must be set by now.
    png_write_info(png, info);
    // Takes whole rows even for an interlaced file, as libpng splits them into the passes itself.
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

// Works out the header, chunks and stored rows; false when the picture does not fit the layout.
bool PlanPng(const Image& image, const PngLayout& layout, PngPlan& plan)
{
    using Colour = PngLayout::Colour;
    const int depth = layout.bitDepth;
    const bool lowDepthAllowed = layout.colour == Colour::Grey || layout.colour == Colour::Palette;
    const bool sixteenAllowed = layout.colour != Colour::Palette;
    // Depths 1, 2 and 4 exist in PNG only for grey and palette pictures, and 16 for all but
    // palette.
    if (!(depth == 8 || (depth == 16 && sixteenAllowed) ||
          ((depth == 1 || depth == 2 || depth == 4) && lowDepthAllowed)))
        return false;
    plan.bitDepth = depth;
    plan.interlaced = layout.interlaced;
    plan.gamma = layout.gamma;
    plan.srgb = layout.srgb;
    if (layout.filter > 4) return false;
    plan.filter = layout.filter;
    // Capped at 8 bits because `stored` handles depth 16 before it uses this value.
    const unsigned maxValue = (1u << std::min(depth, 8)) - 1;
    // An 8-bit value as the stored sample (16-bit: v * 257, low depths: the nearest level).
    auto stored = [&](unsigned v) -> unsigned {
        // 257 repeats the byte in both halves, 0xAB becoming 0xABAB, so 255 reaches 65535 exactly.
        // At depth 2, 100 becomes (300 + 127) / 255 = 1 and 128 becomes 2.
        if (depth == 16) return v * 257;
        return (v * maxValue + 127) / 255;
    };
    int channels = 1;
    switch (layout.colour) {
    case Colour::Grey:
        plan.colourType = PNG_COLOR_TYPE_GRAY;
        break;
    case Colour::GreyAlpha:
        plan.colourType = PNG_COLOR_TYPE_GRAY_ALPHA, channels = 2;
        break;
    case Colour::Rgb:
        plan.colourType = PNG_COLOR_TYPE_RGB, channels = 3;
        break;
    case Colour::Rgba:
        plan.colourType = PNG_COLOR_TYPE_RGB_ALPHA, channels = 4;
        break;
    case Colour::Palette:
        plan.colourType = PNG_COLOR_TYPE_PALETTE;
        break;
    }

    std::vector<Argb> entries; // the palette, in the order the colours first appear
    if (layout.colour == Colour::Palette) {
        for (Argb p : image.pixels) {
            // Compares alpha too, so the same colour at two opacities takes two entries.
            if (std::find(entries.begin(), entries.end(), p) != entries.end()) continue;
            // Tested before adding: at depth 2 a fifth distinct colour makes the layout fail.
            if (entries.size() == (size_t{1} << depth)) return false;
            entries.push_back(p);
        }
        // The layout can ask for a tRNS chunk even if every entry is opaque; a translucent entry
        // forces one.
        bool translucent = layout.trns;
        for (Argb p : entries) {
            plan.palette.push_back(
                {static_cast<png_byte>(p >> 16), static_cast<png_byte>(p >> 8), static_cast<png_byte>(p)});
            translucent = translucent || (p >> 24) != 0xFF;
        }
        if (translucent)
            for (Argb p : entries) plan.paletteAlpha.push_back(static_cast<png_byte>(p >> 24));
    } else if (layout.trns && (layout.colour == Colour::Grey || layout.colour == Colour::Rgb)) {
        // One colour stands for "transparent": every pixel of alpha 0 has it, no other pixel does.
        auto clear =
            std::find_if(image.pixels.begin(), image.pixels.end(), [](Argb p) { return p >> 24 == 0; });
        // Without a fully transparent pixel there is no colour to use as the key.
        if (clear == image.pixels.end()) return false;
        const Argb keyColour = *clear & 0xFFFFFF;
        for (Argb p : image.pixels) {
            const bool isKey = layout.colour == Colour::Grey
                                   ? ((p >> 16) & 0xFF) == ((keyColour >> 16) & 0xFF)
                                   : (p & 0xFFFFFF) == keyColour;
            // A key can only say fully clear or fully opaque, so a partial alpha is refused, as
            // are clear pixels of differing colours and an opaque pixel in the key colour.
            if ((p >> 24 == 0) != isKey || (p >> 24 != 0 && p >> 24 != 0xFF)) return false;
        }
        plan.keyed = true;
        plan.key.red = static_cast<png_uint_16>(stored((keyColour >> 16) & 0xFF));
        plan.key.green = static_cast<png_uint_16>(stored((keyColour >> 8) & 0xFF));
        plan.key.blue = static_cast<png_uint_16>(stored(keyColour & 0xFF));
        // libpng reads `gray` for grey pictures and the three colours for RGB, so both forms are
        // filled.
        plan.key.gray = plan.key.red;
    } else if (layout.trns) {
        return false; // the alpha channel says it already
    }

    // Rows are rounded up to whole bytes: 5 grey pixels at depth 2 are 10 bits and take 2 bytes.
    // They start zeroed because `put` ORs small samples in.
    const size_t bitsPerRow = static_cast<size_t>(image.width) * channels * depth;
    plan.rows.assign(static_cast<size_t>(image.height), std::vector<png_byte>((bitsPerRow + 7) / 8, 0));
    for (int y = 0; y < image.height; ++y) {
        std::vector<png_byte>& row = plan.rows[static_cast<size_t>(y)];
        size_t bit = 0;
        auto put = [&](unsigned sample) {
            if (depth == 16) {
                row[bit / 8] = static_cast<png_byte>(sample >> 8);
                row[bit / 8 + 1] = static_cast<png_byte>(sample);
            } else {
                // Samples fill a byte from its high end: at depth 2 the second one, at bit 2,
                // shifts by 8 - 2 - 2 = 4. At depth 8 the shift is 0.
                row[bit / 8] |= static_cast<png_byte>(sample << (8 - depth - bit % 8));
            }
            bit += static_cast<size_t>(depth);
        };
        for (int x = 0; x < image.width; ++x) {
            const Argb p = image.pixels[static_cast<size_t>(y) * image.width + x];
            const unsigned a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            switch (layout.colour) {
            case Colour::Grey:
                // Grey is taken from red alone; green and blue are neither mixed in nor checked.
                put(stored(r));
                break;
            case Colour::GreyAlpha:
                put(stored(r)), put(stored(a));
                break;
            case Colour::Rgb:
                put(stored(r)), put(stored(g)), put(stored(b));
                break;
            case Colour::Rgba:
                put(stored(r)), put(stored(g)), put(stored(b)), put(stored(a));
                break;
            case Colour::Palette:
                // The search succeeds because `entries` was built from these same pixels. The
                // index is stored as it is, not scaled by `stored`.
                put(static_cast<unsigned>(std::find(entries.begin(), entries.end(), p) - entries.begin()));
                break;
            }
        }
    }
    return true;
}

} // namespace

std::vector<uint8_t> EncodePng(const Image& image, const PngLayout& layout)
{
    PngPlan plan;
    if (!Valid(image) || !PlanPng(image, layout, plan)) return {};
    std::vector<png_bytep> rows;
    // These pointers lead into plan.rows, which must stay unchanged until the file is written.
    for (auto& row : plan.rows) rows.push_back(row.data());
    // With no error handlers given, libpng's default one jumps to the point WritePlanned sets.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return {};
    png_infop info = png_create_info_struct(png);
    std::vector<uint8_t> out;
    const bool ok = info && WritePlanned(png, info, plan, rows.data(), image.width, image.height, &out);
    png_destroy_write_struct(&png, &info);
    // An error midway leaves the start of a file in the vector, which must not pass for a result.
    if (!ok) out.clear();
    return out;
}

std::vector<uint8_t> EncodePngRows(int width, int height, bool alpha, const std::vector<uint8_t>& rows)
{
    return EncodePngRows(width, height, alpha, rows, PngExtras{});
}

std::vector<uint8_t> EncodePngRows(int width, int height, bool alpha, const std::vector<uint8_t>& rows,
                                   const PngExtras& extras)
{
    if (extras.windowBits < 8 || extras.windowBits > 15) return {};
    // Each row is one filter-type byte followed by its samples, so 2 x 3 RGB needs 3 * (1 + 6) =
    // 21 bytes. The filter bytes are compressed as given.
    if (width <= 0 || height <= 0 ||
        rows.size() != static_cast<size_t>(height) * (1 + static_cast<size_t>(width) * (alpha ? 4 : 3)))
        return {};
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto put32 = [&](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
    };
    auto chunk = [&](const auto* type, const uint8_t* body, size_t size) {
        put32(static_cast<uint32_t>(size));
        // Marks the place after the length field, because a PNG checksum covers the type and body
        // but not the length.
        const size_t start = out.size();
        out.insert(out.end(), type, type + 4);
        out.insert(out.end(), body, body + size);
        put32(static_cast<uint32_t>(libdeflate_crc32(0, out.data() + start, size + 4)));
    };
    // Big-endian sides, then 8 bits per sample, colour type 6 (RGBA) or 2 (RGB), and zeros for the
    // standard compression and filter methods and no interlacing.
    const uint8_t header[13] = {static_cast<uint8_t>(width >> 24),
                                static_cast<uint8_t>(width >> 16),
                                static_cast<uint8_t>(width >> 8),
                                static_cast<uint8_t>(width),
                                static_cast<uint8_t>(height >> 24),
                                static_cast<uint8_t>(height >> 16),
                                static_cast<uint8_t>(height >> 8),
                                static_cast<uint8_t>(height),
                                8,
                                static_cast<uint8_t>(alpha ? 6 : 2),
                                0,
                                0,
                                0};
    chunk("IHDR", header, sizeof header);
    // One compressor per thread: making one is a large allocation, and fuzzing calls this often.
    struct Free
    {
        void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
    };
    thread_local std::unique_ptr<libdeflate_compressor, Free> compressor(libdeflate_alloc_compressor(6));
    if (!compressor) return {};
    std::vector<uint8_t> packed(libdeflate_zlib_compress_bound(compressor.get(), rows.size()));
    packed.resize(
        libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), packed.data(), packed.size()));
    // libdeflate returns 0 when the output does not fit, which leaves the vector empty here.
    if (packed.empty()) return {};
    // The header's window (CINFO) and its check bits, so that the two bytes are a multiple of 31.
    packed[0] = static_cast<uint8_t>((extras.windowBits - 8) << 4 | 8);
    packed[1] = static_cast<uint8_t>(packed[1] & 0xE0);
    // The line above cleared the five check bits. For 0x78 0x80, 30848 % 31 is 3, so 28 is added
    // and the byte becomes 0x9C. The outer % 31 adds 0 when the remainder is already 0.
    packed[1] = static_cast<uint8_t>(packed[1] + (31 - (packed[0] * 256 + packed[1]) % 31) % 31);
    // Writes the extra chunks of one side of the image data, in the order the caller listed them.
    auto extra = [&](bool afterData) {
        for (const PngExtras::Chunk& c : extras.chunks)
            if (c.afterData == afterData) chunk(c.type.data(), c.body.data(), c.body.size());
    };
    extra(false);
    chunk("IDAT", packed.data(), packed.size());
    extra(true);
    chunk("IEND", nullptr, 0);
    return out;
}

std::vector<uint8_t> EncodePng(const Image& image)
{
    if (!Valid(image)) return {};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    // An Argb word lies in little-endian memory as blue, green, red, alpha, so the pixels are
    // passed without conversion.
    png.format = PNG_FORMAT_BGRA;
    // Speed over size (the writers pack thousands of pictures); one pass into a buffer of the
    // largest size a PNG of this picture can have: asking for the size first would compress the
    // picture twice.
    png.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::vector<uint8_t> out(size);
    // `size` goes in as the capacity and comes back as the bytes written. This interface returns 0
    // on an error instead of jumping, so no setjmp is needed.
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), image.width * 4, nullptr))
        return {};
    out.resize(size);
    out.shrink_to_fit(); // the bound is far above what most pictures need
    return out;
}

std::vector<uint8_t> EncodeJpeg(const Image& image, int quality)
{
    return EncodeJpeg(image, quality, JpegLayout{});
}

std::vector<uint8_t> EncodeJpeg(const Image& image, int quality, const JpegLayout& layout)
{
    if (!Valid(image)) return {};
    std::vector<jpeg_scan_info> scans;
    for (const JpegScan& s : layout.scans) {
        jpeg_scan_info scan{};
        // Checked before the copy below, since component_index is a fixed array of
        // MAX_COMPS_IN_SCAN entries.
        if (s.components.empty() || s.components.size() > MAX_COMPS_IN_SCAN) return {};
        scan.comps_in_scan = static_cast<int>(s.components.size());
        std::copy(s.components.begin(), s.components.end(), scan.component_index);
        scan.Ss = s.first;
        scan.Se = s.last;
        scan.Ah = s.high;
        scan.Al = s.low;
        scans.push_back(scan);
    }
    jpeg_compress_struct cinfo{};
    JpegError err{};
    cinfo.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnJpegError;
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Allocated here, not in Compress, so that a jump out of libjpeg skips no destructor.
    std::vector<JSAMPLE> row(static_cast<size_t>(image.width) * 3);
    const bool ok = Compress(cinfo, err, image, quality, layout, scans, &buffer, &size, row.data());
    // Runs after success and failure alike. It does not free the output buffer, which is copied
    // and then freed below; freeing null is harmless.
    jpeg_destroy_compress(&cinfo);
    std::vector<uint8_t> out;
    if (ok && buffer) out.assign(buffer, buffer + size);
    std::free(buffer);
    return out;
}

} // namespace plat
