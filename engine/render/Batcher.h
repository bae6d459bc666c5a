#pragma once

#include <array>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Occlusion.h"

namespace engine {

// Turns a draw list into triangles. Filling pixels is what costs, above all on a software renderer,
// so it leaves out the clear parts of pictures and whatever lies behind solid parts, and lets solid
// parts go without blending.
class Batcher {
public:
    enum class Shading {
        solid,
        blended,
        reduced,  // blended, and shown so small that each pixel has to average several samples
    };

    struct Vertex {
        Point position;  // in the world
        Point sample;    // in the uploaded texture, from 0 to 1
        Point spread;    // how far from `sample` a reduced picture's samples lie
        Pixel tint;      // premultiplied
    };

    // A run of triangles that one call can draw.
    struct Batch {
        Texture* texture;
        Shading shading;
        Rect clip;
        int firstVertex;
        int vertexCount;
    };

    // `zoom` is the number of the target's pixels to one unit of the world.
    // The result points to the list's textures.
    void build(const DrawList& list, float zoom = 1);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    // Whether solid parts cover the whole area, so that it need not be cleared.
    bool coversEverything() const { return occlusion_.hidesEverything(); }

private:
    // A part of a quad that has to be drawn.
    struct Piece {
        const DrawList::Quad* quad;
        std::array<Point, 4> corners;  // in the world
        Shading shading;
    };

    void cut(const DrawList::Quad& quad);
    void cutPatches(const DrawList::Quad& quad, bool solid);
    void emit(const Piece& piece);

    float zoom_ = 1;
    Occlusion occlusion_;
    std::vector<Texture*> textures_;
    std::vector<Piece> pieces_;  // from front to back
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
