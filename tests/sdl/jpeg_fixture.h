#pragma once
// JPEGs written by libjpeg in the test itself: noise, so that every block has
// coefficients to decode, in the codings and scan scripts an encoder can be told to use.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace story::sdl::testing {

enum class JpegCoding {
    Baseline,
    Progressive,  // libjpeg's own scan script
    Arithmetic,
    // Successive approximation down from bit 10, each bit refined over the whole band
    // in three pieces (two for the last component): 94 scans.
    Refined,
};

inline std::string noiseJpeg(int w, int h, JpegCoding coding, bool subsampled = false) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 100, TRUE);
    if (!subsampled) {
        for (int i = 0; i < 3; ++i) c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
    }
    std::vector<jpeg_scan_info> script;
    if (coding == JpegCoding::Progressive) jpeg_simple_progression(&c);
    if (coding == JpegCoding::Arithmetic) c.arith_code = TRUE;
    if (coding == JpegCoding::Refined) {
        auto scan = [&](int comps, int first, int ss, int se, int ah, int al) {
            jpeg_scan_info s{};
            s.comps_in_scan = comps;
            for (int i = 0; i < comps; ++i) s.component_index[i] = first + i;
            s.Ss = ss;
            s.Se = se;
            s.Ah = ah;
            s.Al = al;
            script.push_back(s);
        };
        scan(3, 0, 0, 0, 0, 10);
        for (int al = 9; al >= 0; --al) scan(3, 0, 0, 0, al + 1, al);
        for (int comp = 0; comp < 3; ++comp) {
            scan(1, comp, 1, 63, 0, 10);
            for (int al = 9; al >= 0; --al) {
                if (comp < 2) {
                    scan(1, comp, 1, 21, al + 1, al);
                    scan(1, comp, 22, 42, al + 1, al);
                    scan(1, comp, 43, 63, al + 1, al);
                } else {
                    scan(1, comp, 1, 31, al + 1, al);
                    scan(1, comp, 32, 63, al + 1, al);
                }
            }
        }
        c.scan_info = script.data();
        c.num_scans = static_cast<int>(script.size());
    }
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
    std::uint32_t seed = 2024;
    while (c.next_scanline < c.image_height) {
        for (auto& v : row) {
            seed = seed * 1664525u + 1013904223u;
            v = static_cast<unsigned char>(seed >> 24);
        }
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&c, &p, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return bytes;
}

}  // namespace story::sdl::testing
