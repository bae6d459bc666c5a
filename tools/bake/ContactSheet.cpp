/*
 * Builds one page that shows many pictures with their names and sizes. Sources are first gathered
 * as tiles that know how to load themselves; the thumbnails are then made in parallel, the tiles
 * laid out in rows, and all of it drawn on a page of just the size needed. The order matters,
 * because the layout needs the thumbnails' sizes and the page needs the layout.
 */
#include "tools/bake/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "tools/bake/Files.h"
#include "tools/bake/Parallel.h"
#include "tools/bake/Sheet.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr int kRowWidth = 1700;
constexpr int kGap = 10;
constexpr int kFontSize = 11;
constexpr int kLineHeight = 13;
constexpr int kLabelHeight = 2 * kLineHeight;
constexpr double kGroundGrey = 0.66;
constexpr double kCanvasGrey = 0.76;  // lighter, to show a picture's clear margins
constexpr double kLabelGrey = 0.08;

// Filled in stages: addTiles() sets the name and the loader, makeThumbnail() the size and the
// thumbnail, and layOut() the position.
struct Tile {
    std::string name;
    std::function<Image()> load;
    std::string size;
    Image thumbnail{0, 0};
    int x = 0;
    int y = 0;
};

void addTiles(const fs::path& source, std::vector<Tile>& tiles) {
    if (fs::is_directory(source)) {
        for (const fs::path& file : filesBelow(source)) {
            // Other files in a folder are skipped, whereas a source named directly is read as a
            // PNG unless it is a folder or an .svg.
            if (file.extension() == ".svg" || file.extension() == ".png") addTiles(file, tiles);
        }
    } else if (source.extension() == ".svg") {
        for (const Picture& picture : Sheet(source).pictures()) {
            // The loader keeps its own copy of the picture, as it is called long after this loop
            // has ended.
            tiles.push_back({picture.name, [picture] { return picture.render(); }});
        }
    } else {
        tiles.push_back({source.filename().string(), [source] { return Image::readPng(source); }});
    }
}

// The full picture is dropped on return, so only the thumbnails stay in memory together.
void makeThumbnail(Tile& tile, int cell) {
    const Image image = tile.load();
    // The cap of 1 keeps small pictures at their own size. With a cell of 100, one of 400 x 200 is
    // scaled by 0.25 to 100 x 50. Rounding up keeps a very thin side at one pixel or more.
    const double scale = std::min(1.0, 1.0 * cell / std::max(image.width(), image.height()));
    const auto scaled = [&](int side) { return static_cast<int>(std::ceil(side * scale)); };
    tile.size = std::to_string(image.width()) + " x " + std::to_string(image.height());
    tile.thumbnail = Image(scaled(image.width()), scaled(image.height()));
    tile.thumbnail.draw(image, 0, 0, scale);
}

Canvas labelCanvas(Image& image) {
    Canvas canvas = image.canvas();
    cairo_select_font_face(canvas.get(), "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas.get(), kFontSize);
    return canvas;
}

int widthOf(const std::string& text, cairo_t* canvas) {
    cairo_text_extents_t extents{};
    cairo_text_extents(canvas, text.c_str(), &extents);
    return static_cast<int>(std::ceil(extents.x_advance));
}

// Places the tiles in rows, and returns an empty page that holds them.
Image layOut(std::vector<Tile>& tiles) {
    // Text can only be measured on a canvas, and the page cannot exist before the layout is known.
    Image scratch(1, 1);
    const Canvas ruler = labelCanvas(scratch);
    int x = kGap, y = kGap, right = 0, bottom = 0;
    for (Tile& tile : tiles) {
        const int width = std::max({tile.thumbnail.width(), widthOf(tile.name, ruler.get()),
                                    widthOf(tile.size, ruler.get())});
        // A tile at the start of a row stays there even if it is wider than the row, so no row is
        // left empty.
        if (x > kGap && x + width > kRowWidth) {
            x = kGap;
            y = bottom;
        }
        tile.x = x;
        tile.y = y;
        x += width + kGap;
        right = std::max(right, x);
        // A row ends below its tallest tile. After a first tile of 100 x 50 with short labels, the
        // next starts at x = 120, and the next row at y = 10 + 50 + 26 + 10 = 96.
        bottom = std::max(bottom, y + tile.thumbnail.height() + kLabelHeight + kGap);
    }
    return {right, bottom};
}

void setGrey(cairo_t* canvas, double grey) { cairo_set_source_rgb(canvas, grey, grey, grey); }

void drawTile(const Tile& tile, Image& page) {
    const Canvas canvas = labelCanvas(page);
    setGrey(canvas.get(), kCanvasGrey);
    cairo_rectangle(canvas.get(), tile.x, tile.y, tile.thumbnail.width(), tile.thumbnail.height());
    cairo_fill(canvas.get());
    page.draw(tile.thumbnail, tile.x, tile.y);

    setGrey(canvas.get(), kLabelGrey);
    // Text is placed by its baseline, so the first line sits one line height below the thumbnail.
    int baseline = tile.y + tile.thumbnail.height();
    for (const std::string& line : {tile.name, tile.size}) {
        baseline += kLineHeight;
        cairo_move_to(canvas.get(), tile.x, baseline);
        cairo_show_text(canvas.get(), line.c_str());
    }
}

}  // namespace

Image makeContactSheet(const std::vector<fs::path>& sources, int cell) {
    std::vector<Tile> tiles;
    for (const fs::path& source : sources) addTiles(source, tiles);
    if (tiles.empty()) throw std::runtime_error("there are no pictures to show");
    // Each call changes only the tile of its own index, and the list no longer grows, so no lock
    // is needed.
    const auto errors =
        inParallel(tiles.size(), [&](std::size_t index) { makeThumbnail(tiles[index], cell); });
    if (!errors.empty()) throw std::runtime_error(errors.front());

    Image page = layOut(tiles);
    // The ground covers the whole page and must be painted before any tile.
    const Canvas ground = page.canvas();
    setGrey(ground.get(), kGroundGrey);
    cairo_paint(ground.get());
    for (const Tile& tile : tiles) drawTile(tile, page);
    return page;
}

}  // namespace bake
