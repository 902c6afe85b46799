/*
 * Turns JPEG bytes into an SDL surface with libjpeg, which reports trouble through callbacks.
 * decodeJpeg owns the state that must outlive a failed decode, hooks up the callbacks and lets run
 * do the decoding. The error and progress callbacks may jump back to run's setjmp; run then
 * returns false, and decodeJpeg frees a half-filled surface and picks the reason from what the
 * callbacks left behind.
 */
#include "sdl/jpeg_decode.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

namespace story::sdl {

namespace {

// Errors leave through longjmp, back to decodeJpeg; libjpeg's warnings (corrupt data
// it goes on through) are not printed.
struct Errors {
    // Must stay the first member: the callbacks get a pointer to this part and cast it back to the
    // whole Errors.
    jpeg_error_mgr pub;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

struct Monitor {
    // First for the same reason: onProgress casts common->progress back to Monitor.
    jpeg_progress_mgr pub;
    const std::atomic<bool>* cancel = nullptr;
    std::uint64_t budget = 0;  // coefficient walks the picture may take in all
    std::uint64_t spent = 0;
    int scan = 0;  // the last scan counted
    bool overBudget = false;
    bool cancelled = false;
};

[[noreturn]] void leave(j_common_ptr common) {
    auto* errors = reinterpret_cast<Errors*>(common->err);
    std::longjmp(errors->escape, 1);
}

void onError(j_common_ptr common) {
    auto* errors = reinterpret_cast<Errors*>(common->err);
    (*common->err->format_message)(common, errors->message);
    leave(common);
}

void quiet(j_common_ptr) {}

// Called as each row of blocks is read or put out, and as a scan begins: a new scan is
// counted whole, before any of its data is read.
void onProgress(j_common_ptr common) {
    auto* monitor = reinterpret_cast<Monitor*>(common->progress);
    if (monitor->cancel && monitor->cancel->load(std::memory_order_relaxed)) {
        monitor->cancelled = true;
        leave(common);
    }
    auto* d = reinterpret_cast<j_decompress_ptr>(common);
    // Later calls within a scan already counted stop here, so its cost is added once.
    if (d->input_scan_number == monitor->scan || d->comps_in_scan <= 0) return;
    monitor->scan = d->input_scan_number;
    // The cost of one block in this scan: the coefficients it covers, plus one for the block. A
    // progressive scan with Ss 1 and Se 5 costs 6, a baseline one 65.
    const std::uint64_t band = static_cast<std::uint64_t>(d->progressive_mode ? d->Se - d->Ss + 1 : 64) + 1;
    for (int i = 0; i < d->comps_in_scan && i < MAX_COMPS_IN_SCAN; ++i) {
        const jpeg_component_info* c = d->cur_comp_info[i];
        monitor->spent += static_cast<std::uint64_t>(c->width_in_blocks) * c->height_in_blocks * band;
    }
    if (monitor->spent > monitor->budget) {
        monitor->overBudget = true;
        leave(common);
    }
}

// The part of decodeJpeg that longjmp may leave: nothing in it needs destroying.
bool run(jpeg_decompress_struct& cinfo, Errors& errors, Monitor& monitor, std::string_view file,
         SDL_Surface* volatile& surface, bool& arithmetic) {
    // Calls that can raise a libjpeg error must come after this line, since onError jumps to
    // errors.escape. A jump lands here with 1.
    if (setjmp(errors.escape)) return false;
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(file.data()), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.arith_code) {
        arithmetic = true;
        return false;
    }
    std::uint64_t blocks = 0;
    for (int i = 0; i < cinfo.num_components; ++i) {
        blocks += static_cast<std::uint64_t>(cinfo.comp_info[i].width_in_blocks) * cinfo.comp_info[i].height_in_blocks;
    }
    // For 1000 blocks over all components the budget is 4 * 65 * 1000 = 260000; one baseline scan
    // of them spends 65000.
    monitor.budget = kMostJpegWalks * kBlockWalk * blocks;
    cinfo.progress = &monitor.pub;
    // As the picture library reads a JPEG: CMYK as its four channels, anything else as RGB.
    if (cinfo.num_components == 4) {
        cinfo.out_color_space = JCS_CMYK;
        cinfo.quantize_colors = FALSE;
        jpeg_calc_output_dimensions(&cinfo);
        surface = SDL_CreateRGBSurface(0, static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                                       32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
    } else {
        cinfo.out_color_space = JCS_RGB;
        cinfo.quantize_colors = FALSE;
        jpeg_calc_output_dimensions(&cinfo);
        surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(cinfo.output_width),
                                                 static_cast<int>(cinfo.output_height), 24, SDL_PIXELFORMAT_RGB24);
    }
    if (!surface) return false;
    jpeg_start_decompress(&cinfo);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Rows are decoded straight into the surface, stepping by pitch because SDL may pad a row
        // beyond its pixels.
        JSAMPROW row = static_cast<JSAMPROW>(surface->pixels) +
                       static_cast<std::size_t>(cinfo.output_scanline) * static_cast<std::size_t>(surface->pitch);
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

}  // namespace

DecodedJpeg decodeJpeg(std::string_view file, const std::atomic<bool>* cancel) {
    DecodedJpeg out;
    jpeg_decompress_struct cinfo{};
    Errors errors{};
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = onError;
    errors.pub.output_message = quiet;
    Monitor monitor{};
    monitor.pub.progress_monitor = onProgress;
    monitor.cancel = cancel;
    // Volatile, as run sets it after setjmp and the value is still needed here after a longjmp.
    SDL_Surface* volatile surface = nullptr;
    bool arithmetic = false;
    const bool done = run(cinfo, errors, monitor, file, surface, arithmetic);
    jpeg_destroy_decompress(&cinfo);
    if (done) {
        out.surface = surface;
        return out;
    }
    if (surface) SDL_FreeSurface(surface);
    // The flags are tested before the message, because a jump from onProgress writes no text. With
    // no flag and no message, the surface could not be created and SDL holds the reason.
    if (monitor.cancelled) {
        out.cancelled = true;
        out.problem = "the reader was closing";
    } else if (arithmetic) {
        out.problem = "it is arithmetic-coded, as no art is";
    } else if (monitor.overBudget) {
        out.problem = "its scans walk its pixels more than " + std::to_string(kMostJpegWalks) +
                      " times over, more than an encoder writes";
    } else if (errors.message[0] != '\0') {
        out.problem = errors.message;
    } else {
        out.problem = SDL_GetError();
    }
    return out;
}

}  // namespace story::sdl
