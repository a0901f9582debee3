#pragma once
// Ray-marched solids for every decor piece that stands up from the floor (walls, pillars, houses,
// stairs, rocks). A piece is a list of primitives, each a signed distance function with a bounding
// box and a material number; the renderer looks along the game's isometric view direction, shades
// with one light from the front left, ambient occlusion and optional soft shadows, and can catch the
// pieces' shadows on the ground as a translucent dark layer over whatever floor lies beneath.
#include <cstdint>
#include <functional>
#include <vector>

#include "Canvas.h"
#include "Iso.h"
#include "Vec3.h"

namespace Sdf {
struct Box3 {
    V3 lo, hi;
    static Box3 Around(V3 c, V3 half, float pad = 0) {
        return {c - half - V3{pad, pad, pad}, c + half + V3{pad, pad, pad}};
    }
};

// Distance functions; all sizes are 3-D units (see Iso).
float Box(V3 p, V3 c, V3 half, float round = 0);
float CylinderZ(V3 p, V3 c, float r, float z0, float z1);
float ConeZ(V3 p, V3 c, float r0, float r1, float z0, float z1);  // radius r0 at z0, r1 at z1
float Sphere(V3 p, V3 c, float r);
float Ellipsoid(V3 p, V3 c, V3 r);
float TorusZ(V3 p, V3 c, float R, float r);
// A prism with a gable along x (ridge at height z1) over the rectangle c +- half in x, y.
float GableX(V3 p, V3 c, V3 half, float z0, float eaves, float z1);
float GableY(V3 p, V3 c, V3 half, float z0, float eaves, float z1);
// Pyramid over the square c +- half (x, y), base z0, apex z1.
float Pyramid(V3 p, V3 c, float halfX, float halfY, float z0, float z1);
float Capsule(V3 p, V3 a, V3 b, float r);
float SmoothMin(float a, float b, float k);
// A picture frame (size and lattice origin in whole pixels) that holds everything inside b.
Iso::Frame FrameFor(const Box3& b, int pad = 2);

constexpr int kGround = -1;  // material number of the ground plane hit

struct Prim {
    Box3 bounds;
    std::function<float(V3)> f;
    int mat = 0;
};

class Scene {
public:
    void Add(const Box3& bounds, std::function<float(V3)> f, int mat) {
        prims_.push_back({bounds, std::move(f), mat});
    }
    // Convenience for the common solids.
    void AddBox(V3 c, V3 half, int mat, float round = 0);
    void AddCylinder(V3 c, float r, float z0, float z1, int mat);
    void AddCone(V3 c, float r0, float r1, float z0, float z1, int mat);
    void AddSphere(V3 c, float r, int mat);
    void AddEllipsoid(V3 c, V3 r, int mat);
    const std::vector<Prim>& Prims() const { return prims_; }
    bool Empty() const { return prims_.empty(); }
    Box3 Bounds() const;

private:
    std::vector<Prim> prims_;
};

struct Hit {
    V3 p, n;
    int mat = 0;
    float ao = 1, shadow = 1;
    // Lattice coordinates and screen height of the point, for textures that must line up between
    // pieces.
    float u = 0, v = 0, hs = 0;
};

struct Surface {
    Rgba color;          // albedo, alpha 0 = nothing drawn here (the ray stops)
    float emit = 0;      // 0 lit normally, 1 fully self-lit
    bool unlit = false;  // colour taken as is (ground shadows, glows)
};
using MaterialFn = std::function<Surface(const Hit&)>;

struct Options {
    int ss = 2;                // supersampling per axis
    bool shadows = false;      // soft shadows on the solids
    bool ground = false;       // the ground plane z = 0 receives shadows (only where groundAt says)
    float groundDark = 0.55f;  // darkness of a full shadow on the ground
    float groundReach = 260;   // only solids this close (3-D units) along the light shade the ground
    std::function<bool(float u, float v)> groundAt;  // is there floor under this lattice point?
    float ambient = 0.42f, diffuse = 0.75f;
    int maxSteps = 96;
    // When set, only this region is traced (instead of the solids' bounds): for long runs clipped
    // to one piece, or to reach shadows cast beyond the solids.
    bool hasView = false;
    Box3 view;
};

V3 LightDir();
void Render(Canvas& canvas, const Iso::Frame& frame, const Scene& scene, const MaterialFn& mat,
            const Options& opt = {});
}  // namespace Sdf
