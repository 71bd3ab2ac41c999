// JPEG through libjpeg. libjpeg reports fatal errors by calling a function that must not return:
// ours jumps back to the decoding function, which holds nothing that needs a destructor there.
#include "platform/image/Decoders.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

namespace plat::image {

namespace {

// libjpeg's standard progression writes 10 scans (6 for a grey picture), and other encoders'
// scripts about as many. Each scan is a pass over the whole picture's coefficients, so a file of
// thousands of scans takes minutes to read: one of more than ten times what encoders write is
// refused as soon as the scan past the limit begins.
constexpr int kMaxScans = 100;

struct ErrorManager
{
    jpeg_error_mgr base;
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    unsigned scanned = 0; // bit c: component c was in a scan
};

void OnError(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings are ignored, except that the data ends early, at the end of the file or at a marker
// (the end marker of a file cut short and closed again, say): libjpeg would then make up the
// missing rows, and a picture cut short is damaged, not a picture. So is a progression whose scans
// do not follow each other (one taken out): libjpeg would refine coefficients it never had.
void OnMessage(j_common_ptr cinfo, int level)
{
    const int code = cinfo->err->msg_code;
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_BOGUS_PROGRESSION))
        (*cinfo->err->error_exit)(cinfo);
}

// Called between libjpeg's steps through the data, so at least once in every scan after its header.
void OnProgress(j_common_ptr common)
{
    const auto* cinfo = reinterpret_cast<j_decompress_ptr>(common);
    auto* err = reinterpret_cast<ErrorManager*>(common->err);
    if (cinfo->input_scan_number > kMaxScans) {
        std::snprintf(err->message, sizeof err->message, "more than %d scans", kMaxScans);
        std::longjmp(err->jump, 1);
    }
    for (int i = 0; i < cinfo->comps_in_scan; ++i)
        err->scanned |= 1u << cinfo->cur_comp_info[i]->component_index;
}

// Once a file of several scans is read whole: libjpeg decodes a component no scan held as flat grey,
// and a coefficient whose last bits never came as if they were 0. Either is a file cut short at a
// scan's end (and closed again) or one with scans taken out.
bool EveryScanCame(const jpeg_decompress_struct& cinfo, const ErrorManager& err)
{
    if (err.scanned != (1u << cinfo.num_components) - 1) return false;
    if (!cinfo.progressive_mode) return true;
    for (int c = 0; c < cinfo.num_components; ++c)
        for (int k = 0; k < DCTSIZE2; ++k)
            if (cinfo.coef_bits[c][k] != 0) return false;
    return true;
}

// Reads the header; true when width and height are known. Only plain data lives here.
bool ReadHeader(jpeg_decompress_struct& cinfo, ErrorManager& err, const uint8_t* data, size_t size)
{
    if (setjmp(err.jump)) return false;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK)
        cinfo.out_color_space = JCS_CMYK;
    else
        cinfo.out_color_space = JCS_RGB;
    return true;
}

// Decodes into `out` (width x height ARGB, allocated by the caller).
bool ReadPixels(jpeg_decompress_struct& cinfo, ErrorManager& err, Argb* out, JSAMPLE* row, int width)
{
    if (setjmp(err.jump)) return false;
    jpeg_start_decompress(&cinfo); // reads every scan of a file of several
    if (jpeg_has_multiple_scans(&cinfo) && !EveryScanCame(cinfo, err)) {
        std::snprintf(err.message, sizeof err.message, "scans are missing");
        return false;
    }
    const bool cmyk = cinfo.out_color_space == JCS_CMYK;
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW rows[1] = {row};
        const JDIMENSION y = cinfo.output_scanline;
        if (jpeg_read_scanlines(&cinfo, rows, 1) != 1) return false;
        Argb* dst = out + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x) {
            const JSAMPLE* p = row + x * (cmyk ? 4 : 3);
            uint32_t r = p[0], g = p[1], b = p[2];
            if (cmyk) { // Adobe's inverted CMYK, as nearly every CMYK JPEG stores it
                r = p[0] * p[3] / 255;
                g = p[1] * p[3] / 255;
                b = p[2] * p[3] / 255;
            }
            dst[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

} // namespace

DecodeResult DecodeJpeg(const uint8_t* data, size_t size)
{
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnError;
    err.base.emit_message = OnMessage;
    jpeg_create_decompress(&cinfo);
    err.progress.progress_monitor = OnProgress;
    cinfo.progress = &err.progress; // after jpeg_create_decompress, which clears it
    DecodeResult r;
    if (!ReadHeader(cinfo, err, data, size)) {
        r = Failure(std::string("damaged JPEG: ") + err.message);
    } else if (CheckSize(cinfo.image_width, cinfo.image_height, r)) {
        const int width = static_cast<int>(cinfo.image_width);
        r.image.width = width;
        r.image.height = static_cast<int>(cinfo.image_height);
        r.image.pixels.assign(static_cast<size_t>(width) * cinfo.image_height, 0);
        std::vector<JSAMPLE> row(static_cast<size_t>(width) * 4);
        if (ReadPixels(cinfo, err, r.image.pixels.data(), row.data(), width))
            r.ok = true;
        else
            r = Failure(std::string("damaged JPEG: ") + err.message, cinfo.image_width, cinfo.image_height);
    }
    jpeg_destroy_decompress(&cinfo);
    return r;
}

} // namespace plat::image
