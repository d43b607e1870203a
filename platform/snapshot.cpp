/*
 * Saves a framebuffer as a PNG with one palette index per byte, and reads such a file back. Taking
 * a snapshot by name is left to Machine. Both PNG functions run in the same order: open the file,
 * create the two libpng structures, set the error return, then transfer header, palette and rows.
 */
#include "platform/snapshot.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/machine.h"

namespace pc {

namespace {

// unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

bool snapshot(std::string_view name) {
    return Machine::get().snapshot(std::string(name));
}

bool write_png(const std::string& path, const Framebuffer& fb) {
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng reports an error in the calls below by jumping back here, where setjmp then returns
    // non-zero. The structures must be freed on this path too; the file is closed by its owner.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f.get());
    png_set_IHDR(png, info, fb.width, fb.height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color colours[16];
    for (int i = 0; i < 16; ++i) {
        Rgb c = rgb_of(fb.palette[i]);
        colours[i] = {c.r, c.g, c.b};
    }
    png_set_PLTE(png, info, colours, 16);
    png_write_info(png, info);
    for (int y = 0; y < fb.height; ++y)
        png_write_row(png, fb.pixels.data() + static_cast<size_t>(y) * fb.width);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // stdio may still hold the last bytes, and the closer drops the result of fclose, so a full
    // disk would go unnoticed without this flush.
    return std::fflush(f.get()) == 0;
}

bool read_png(const std::string& path, Framebuffer& fb) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, f.get());
    png_read_info(png, info);
    bool indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE &&
                   png_get_bit_depth(png, info) == 8;
    // Any other kind of PNG leaves fb as it was and gives false.
    if (indexed) {
        fb.width = static_cast<int>(png_get_image_width(png, info));
        fb.height = static_cast<int>(png_get_image_height(png, info));
        fb.pixels.assign(static_cast<size_t>(fb.width) * fb.height, 0);
        for (int y = 0; y < fb.height; ++y)
            png_read_row(png, fb.pixels.data() + static_cast<size_t>(y) * fb.width, nullptr);
        png_colorp pal = nullptr;
        int n = 0;
        png_get_PLTE(png, info, &pal, &n);
        // Back from 8-bit levels (0, 85, 170, 255) to 6-bit palette values.
        for (int i = 0; i < 16 && i < n; ++i) {
            // Each level holds two bits of the palette value. For 170, 85, 0 the levels are 2, 1
            // and 0: red sets bit 2, green sets bit 4 and blue none, which gives 20.
            auto bits = [](uint8_t level, int hi, int lo) {
                int l = level / 85;
                return ((l >> 1) << hi) | ((l & 1) << lo);
            };
            fb.palette[i] = static_cast<uint8_t>(bits(pal[i].red, 2, 5) | bits(pal[i].green, 1, 4) |
                                                 bits(pal[i].blue, 0, 3));
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return indexed;
}

}  // namespace pc
