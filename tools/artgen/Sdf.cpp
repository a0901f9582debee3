/*
 * Builds solids from signed distance functions, negative inside and positive outside, and traces
 * them into a canvas. A Scene keeps each solid as a distance function with a bounding box and a
 * material number. Render sends parallel rays along one fixed view direction, steps each by the
 * distance to the nearest solid, then shades the hit with light, shadow and occlusion. A first
 * pass takes one ray per pixel, and a second refines only pixels that differ from their
 * neighbours. The boxes decide which solids a ray tests at all, so each box must enclose its
 * solid.
 */
#include "Sdf.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <thread>

namespace Sdf {
float Box(V3 p, V3 c, V3 half, float round) {
    // The core box shrinks by round and the result grows back by it, so the outer size stays at
    // half. With half 10 and round 2, a point 10 out on one axis gives q = 2, and 2 - 2 = 0 puts
    // it on the surface.
    V3 q = Abs(p - c) - half + V3{round, round, round};
    return Max(q, 0).Len() + std::min(std::max(q.x, std::max(q.y, q.z)), 0.f) - round;
}

float CylinderZ(V3 p, V3 c, float r, float z0, float z1) {
    float dr = std::hypot(p.x - c.x, p.y - c.y) - r;
    float mid = (z0 + z1) / 2, half = (z1 - z0) / 2;
    float dz = std::fabs(p.z - mid) - half;
    // The first term is the depth inside, the second the distance outside. Beyond a rim both gaps
    // are positive and hypot measures to the rim itself.
    return std::min(std::max(dr, dz), 0.f) + std::hypot(std::max(dr, 0.f), std::max(dz, 0.f));
}

float ConeZ(V3 p, V3 c, float r0, float r1, float z0, float z1) {
    // Capped cone as an intersection of slabs; exact enough for marching with a safety factor.
    float h = z1 - z0;
    // Clamping keeps the radius at r0 below the cone and r1 above it. z1 must be greater than z0,
    // because h is a divisor here and in the slope.
    float t = Clamp01((p.z - z0) / h);
    float r = r0 + (r1 - r0) * t;
    float slope = (r0 - r1) / h;
    // Turns the horizontal gap into one perpendicular to the slanted side. With r0 = 10, r1 = 0
    // and height 10 the slope is 1, so a horizontal gap of 4 becomes about 2.83.
    float dr = (std::hypot(p.x - c.x, p.y - c.y) - r) / std::sqrt(1 + slope * slope);
    float dz = std::max(z0 - p.z, p.z - z1);
    return std::max(dr, dz);
}

float Sphere(V3 p, V3 c, float r) {
    return (p - c).Len() - r;
}

float Ellipsoid(V3 p, V3 c, V3 r) {
    V3 q = p - c;
    V3 a{q.x / r.x, q.y / r.y, q.z / r.z};
    V3 b{q.x / (r.x * r.x), q.y / (r.y * r.y), q.z / (r.z * r.z)};
    float k0 = a.Len(), k1 = b.Len();
    // An estimate, exact only when the three radii are equal: radius 10 and a point 20 away give
    // k0 = 2, k1 = 0.2 and 2 * 1 / 0.2 = 10. k1 is zero only at the centre, where the smallest
    // radius is the depth.
    return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(r.x, std::min(r.y, r.z));
}

float TorusZ(V3 p, V3 c, float R, float r) {
    V3 q = p - c;
    // Distance to the ring's centre circle within the xy plane; adding the height in the next line
    // leaves a plain circle of radius r.
    float a = std::hypot(q.x, q.y) - R;
    return std::hypot(a, q.z) - r;
}

float GableX(V3 p, V3 c, V3 half, float z0, float eaves, float z1) {
    V3 q = p - c;
    float box =
        std::max(std::max(std::fabs(q.x) - half.x, std::fabs(q.y) - half.y), std::max(z0 - p.z, p.z - z1));
    // Roof planes through the eaves line (|y| = half.y at z = eaves) and the ridge (y = 0, z = z1).
    float rise = z1 - eaves, run = half.y;
    float l = std::hypot(rise, run);
    // Zero on the roof: at |y| = run and z = eaves the two products cancel, as they do at the
    // ridge. Dividing by l makes it a true distance to the plane.
    float plane = (std::fabs(q.y) * rise + (p.z - z1) * run) / l;
    return std::max(box, plane);
}

float GableY(V3 p, V3 c, V3 half, float z0, float eaves, float z1) {
    // Swapping x and y in the point, centre and half sizes turns the ridge to run along y without
    // changing any distance.
    V3 r{p.y, p.x, p.z}, rc{c.y, c.x, c.z}, rh{half.y, half.x, half.z};
    return GableX(r, rc, rh, z0, eaves, z1);
}

float Pyramid(V3 p, V3 c, float halfX, float halfY, float z0, float z1) {
    V3 q = p - c;
    float h = z1 - z0;
    float lx = std::hypot(h, halfX), ly = std::hypot(h, halfY);
    // Each face plane passes through the base edge at z0 and the apex at z1. The faces close at
    // the apex, so only the bottom needs a slab of its own.
    float px = (std::fabs(q.x) * h + (p.z - z1) * halfX) / lx;
    float py = (std::fabs(q.y) * h + (p.z - z1) * halfY) / ly;
    return std::max(std::max(px, py), z0 - p.z);
}

float Capsule(V3 p, V3 a, V3 b, float r) {
    V3 pa = p - a, ba = b - a;
    // Position of the nearest point on the segment, clamped to its ends, which gives the round
    // caps. a and b must differ, or this divides zero by zero.
    float h = Clamp01(Dot(pa, ba) / Dot(ba, ba));
    return (pa - ba * h).Len() - r;
}

Iso::Frame FrameFor(const Box3& b, int pad) {
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    // The three bits of c pick low or high on x, y and z, which visits all eight corners.
    for (int c = 0; c < 8; ++c) {
        V3 p{(c & 1) ? b.hi.x : b.lo.x, (c & 2) ? b.hi.y : b.lo.y, (c & 4) ? b.hi.z : b.lo.z};
        float sx = (p.x + p.y) / Iso::kSqrt2, sy = 0.75f * (p.x - p.y) / Iso::kSqrt2 + Iso::kCos * p.z;
        minX = std::min(minX, sx), maxX = std::max(maxX, sx), minY = std::min(minY, sy),
        maxY = std::max(maxY, sy);
    }
    Iso::Frame f;
    // The origin's pixel lies as far from the left and top as the box reaches, plus pad. With minX
    // = -10.2, maxX = 20.5 and pad 2, left is 11 + 2 = 13 and the width is 13 + 21 + 2 = 36.
    int left = static_cast<int>(std::ceil(-minX)) + pad, top = static_cast<int>(std::ceil(maxY)) + pad;
    f.ox = static_cast<float>(left);
    f.oy = static_cast<float>(top);
    f.w = left + static_cast<int>(std::ceil(maxX)) + pad;
    f.h = top + static_cast<int>(std::ceil(-minY)) + pad;
    return f;
}

float SmoothMin(float a, float b, float k) {
    // Once a and b differ by k or more, h is 0 or 1 and the result is the plain minimum. The blend
    // is deepest at a = b, where it drops k / 4 below both. k must not be zero.
    float h = Clamp01(0.5f + 0.5f * (b - a) / k);
    return Lerp(b, a, h) - k * h * (1 - h);
}

void Scene::AddBox(V3 c, V3 half, int mat, float round) {
    Add(
        Box3::Around(c, half, 1), [=](V3 p) { return Box(p, c, half, round); }, mat);
}
// The box leaves one unit around the solid, since a ray already counts as hitting a little outside
// the surface. The function captures its values by copy, so it can outlive this call.
void Scene::AddCylinder(V3 c, float r, float z0, float z1, int mat) {
    Add(
        {{c.x - r - 1, c.y - r - 1, z0 - 1}, {c.x + r + 1, c.y + r + 1, z1 + 1}},
        [=](V3 p) { return CylinderZ(p, c, r, z0, z1); }, mat);
}
void Scene::AddCone(V3 c, float r0, float r1, float z0, float z1, int mat) {
    // The wider end sets the box, whichever way the cone narrows.
    float r = std::max(r0, r1);
    Add(
        {{c.x - r - 1, c.y - r - 1, z0 - 1}, {c.x + r + 1, c.y + r + 1, z1 + 1}},
        [=](V3 p) { return ConeZ(p, c, r0, r1, z0, z1); }, mat);
}
void Scene::AddSphere(V3 c, float r, int mat) {
    Add(
        Box3::Around(c, {r, r, r}, 1), [=](V3 p) { return Sphere(p, c, r); }, mat);
}
void Scene::AddEllipsoid(V3 c, V3 r, int mat) {
    Add(
        Box3::Around(c, r, 1), [=](V3 p) { return Ellipsoid(p, c, r); }, mat);
}

Box3 Scene::Bounds() const {
    // Starts inside out so that the first solid sets every side. An empty scene returns it that
    // way, with lo above hi.
    Box3 b{{1e9f, 1e9f, 1e9f}, {-1e9f, -1e9f, -1e9f}};
    for (const Prim& pr : prims_) {
        b.lo = {std::min(b.lo.x, pr.bounds.lo.x), std::min(b.lo.y, pr.bounds.lo.y),
                std::min(b.lo.z, pr.bounds.lo.z)};
        b.hi = {std::max(b.hi.x, pr.bounds.hi.x), std::max(b.hi.y, pr.bounds.hi.y),
                std::max(b.hi.z, pr.bounds.hi.z)};
    }
    return b;
}

V3 LightDir() {
    // Points from a surface towards the light, the direction in which Shadow marches.
    return V3{-0.62f, 0.22f, 0.75f}.Norm();
}

namespace {
// The view direction: along it a point keeps its screen position and goes deeper into the picture.
const V3 kView = V3{0.4677f, -0.4677f, -0.75f}.Norm();

// Clips the whole line, not just its forward half, so t0 and t1 may be negative. Use them only
// when the result is true: a miss on a parallel axis returns before they are set.
bool Slab(const Box3& b, V3 o, V3 d, float& t0, float& t1) {
    float lo = -1e9f, hi = 1e9f;
    const float oa[3] = {o.x, o.y, o.z}, da[3] = {d.x, d.y, d.z};
    const float la[3] = {b.lo.x, b.lo.y, b.lo.z}, ha[3] = {b.hi.x, b.hi.y, b.hi.z};
    for (int k = 0; k < 3; ++k) {
        // A line nearly parallel to this pair of faces either misses the box or is not limited by
        // them; dividing would blow up.
        if (std::fabs(da[k]) < 1e-6f) {
            if (oa[k] < la[k] || oa[k] > ha[k]) return false;
            continue;
        }
        float a = (la[k] - oa[k]) / da[k], c = (ha[k] - oa[k]) / da[k];
        if (a > c) std::swap(a, c);
        lo = std::max(lo, a);
        hi = std::min(hi, c);
    }
    t0 = lo;
    t1 = hi;
    return hi >= lo;
}

// Holds the state of one ray at a time. live is refilled for each sample, so a Tracer must not be
// shared between threads.
struct Tracer {
    const Scene& scene;
    std::vector<int> live;  // primitives along the current ray

    // Looks only at the solids in live, so it holds good on the current ray and close to it. On a
    // tie the solid added first keeps its material.
    float Dist(V3 p, int* mat) const {
        float best = 1e9f;
        for (int k : live) {
            float d = scene.Prims()[static_cast<size_t>(k)].f(p);
            if (d < best) {
                best = d;
                if (mat) *mat = scene.Prims()[static_cast<size_t>(k)].mat;
            }
        }
        return best;
    }
    // Occlusion and shadow points leave the view ray, so these need every solid and not just live.
    float DistAll(V3 p) const {
        float best = 1e9f;
        float best2 = 1e18f;
        for (const Prim& pr : scene.Prims()) {
            V3 q = Max(pr.bounds.lo - p, 0) + Max(p - pr.bounds.hi, 0);
            if (Dot(q, q) > best2) continue;  // its box is farther than the nearest solid so far
            float d = pr.f(p);
            // Inside a solid the limit falls to zero, and from then on only boxes that contain p
            // are still evaluated.
            if (d < best) best = d, best2 = d > 0 ? d * d : 0;
        }
        return best;
    }
    V3 Normal(V3 p) const {
        // The solids along the ray include every one near the hit point.
        const float e = 0.35f;
        // Four corners of a tetrahedron give the gradient with four evaluations instead of six.
        // The offsets sum to zero, so the distance at p itself cancels out.
        V3 k1{1, -1, -1}, k2{-1, -1, 1}, k3{-1, 1, -1}, k4{1, 1, 1};
        V3 n = k1 * Dist(p + k1 * e, nullptr) + k2 * Dist(p + k2 * e, nullptr) +
               k3 * Dist(p + k3 * e, nullptr) + k4 * Dist(p + k4 * e, nullptr);
        return n.Norm();
    }
    float Occlusion(V3 p, V3 n) const {
        float occ = 0, w = 1;
        // Probes 5, 10, 15 and 20 units out. In the open each distance equals h and adds nothing.
        // If every distance were half of h, the sum would be 10.36 and the result about 0.42.
        for (int k = 1; k <= 4; ++k) {
            float h = 5.f * k;
            occ += (h - DistAll(p + n * h)) * w;
            w *= 0.6f;
        }
        return Clamp01(1 - occ / 18);
    }
    float Shadow(V3 p, V3 l, float reach = 260) const {
        // Starts 2 units out so the surface does not shade itself.
        float res = 1, t = 2;
        for (int k = 0; k < 20 && t < reach; ++k) {
            float d = DistAll(p + l * t);
            if (d < 0.05f) return 0;
            // The narrowest clearance relative to distance gives the soft edge: passing a solid by
            // 2 at t = 28 leaves 7 * 2 / 28 = 0.5 of the light.
            res = std::min(res, 7 * d / t);
            t += std::clamp(d, 2.5f, 24.f);
        }
        return Clamp01(res);
    }
};
}  // namespace

void Render(Canvas& canvas, const Iso::Frame& frame, const Scene& scene, const MaterialFn& mat,
            const Options& opt) {
    if (scene.Empty()) return;
    Box3 all = opt.hasView ? opt.view : scene.Bounds();
    // Keeps the plane z = 0 inside the traced box even when every solid starts at or above it.
    if (opt.ground) all.lo.z = std::min(all.lo.z, -1.f);
    const V3 light = LightDir();
    // Screen rectangle covered by the scene's bounds.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int c = 0; c < 8; ++c) {
        V3 p{(c & 1) ? all.hi.x : all.lo.x, (c & 2) ? all.hi.y : all.lo.y, (c & 4) ? all.hi.z : all.lo.z};
        float sx = (p.x + p.y) / Iso::kSqrt2, sy = 0.75f * (p.x - p.y) / Iso::kSqrt2 + Iso::kCos * p.z;
        minX = std::min(minX, sx), maxX = std::max(maxX, sx), minY = std::min(minY, sy),
        maxY = std::max(maxY, sy);
    }
    // One spare pixel on each side, clipped to the canvas. Rows count downwards, so the top row
    // comes from maxY.
    int px0 = std::max(0, static_cast<int>(std::floor(frame.ox + minX)) - 1);
    int px1 = std::min(canvas.Width() - 1, static_cast<int>(std::ceil(frame.ox + maxX)) + 1);
    int py0 = std::max(0, static_cast<int>(std::floor(frame.oy - maxY)) - 1);
    int py1 = std::min(canvas.Height() - 1, static_cast<int>(std::ceil(frame.oy - minY)) + 1);

    const int ss = std::max(1, opt.ss);
    // One ray through screen point (X, Y) relative to the lattice origin, y up; premultiplied colour.
    auto sample = [&](Tracer& tr, float X, float Y) {
        Rgba out{0, 0, 0, 0};
        // Point of the ray at z = 0, then back up along the view to the top of the scene.
        float apb = X * Iso::kSqrt2, amb = Y * Iso::kSqrt2 / 0.75f;
        // Solves x + y and x - y from the screen position. kView points down, so negative t is
        // above the floor and t = 0 is on it.
        V3 o{(apb + amb) / 2, (apb - amb) / 2, 0};
        float t0, t1;
        if (!Slab(all, o, kView, t0, t1)) return out;
        tr.live.clear();
        // Keeps only solids whose boxes the ray crosses within the traced range; Dist and Normal
        // depend on this list.
        for (size_t k = 0; k < scene.Prims().size(); ++k) {
            float a, b;
            if (Slab(scene.Prims()[k].bounds, o, kView, a, b) && b >= t0 && a <= t1)
                tr.live.push_back(static_cast<int>(k));
        }
        float tGround = opt.ground ? -o.z / kView.z : 1e9f;  // o.z = 0, so 0
        bool groundChecked = !opt.ground;
        float t = t0;
        bool hit = false;
        int m = 0;
        Surface s;
        Hit h;
        // The floor under the piece is not part of it: it only darkens where the piece
        // shades it, and only where groundAt says there is floor.
        auto groundHit = [&] {
            if (tGround < t0 || tGround > t1) return false;  // the floor outside the traced box
            V3 g = o + kView * tGround;
            if (!opt.groundAt || !opt.groundAt(Iso::U(g), Iso::V(g))) return false;
            h.p = g;
            h.n = {0, 0, 1};
            h.mat = kGround;
            // Far from every solid the floor is neither occluded nor shaded: skip the work.
            float clear = tr.DistAll(g);
            h.ao = clear > 24 ? 1 : tr.Occlusion(g, h.n);
            h.shadow = clear > opt.groundReach ? 1 : tr.Shadow(g + V3{0, 0, 0.5f}, light, opt.groundReach);
            // The stronger of shadow and occlusion wins; they are not multiplied. Unshadowed floor
            // with ao = 0.5 gives 1 - 0.675 = 0.325 of groundDark, while full shadow gives all of
            // it.
            float dark = opt.groundDark * (1 - std::min(h.shadow, 0.35f + 0.65f * h.ao));
            s.color = {0, 0, 0, dark};
            s.unlit = true;
            return true;  // the floor hides everything below it, shaded or not
        };
        for (int step = 0; step < opt.maxSteps && t <= t1; ++step) {
            // Tested before the solids at the same t, so the floor covers whatever lies at or
            // under it.
            if (!groundChecked && t >= tGround) {
                groundChecked = true;
                if (groundHit()) {
                    hit = true;
                    break;
                }
            }
            V3 p = o + kView * t;
            float d = tr.live.empty() ? 1e9f : tr.Dist(p, &m);
            if (d < 0.25f) {
                h.p = p;
                h.n = tr.Normal(p);
                h.mat = m;
                h.u = Iso::U(p), h.v = Iso::V(p), h.hs = Iso::Hs(p);
                h.ao = tr.Occlusion(p, h.n);
                // Lifted off the surface along the normal, so the march does not start by meeting
                // the solid it left.
                h.shadow = opt.shadows ? tr.Shadow(p + h.n * 0.8f, light) : 1;
                s = mat(h);
                hit = true;
                break;
            }
            // Cone and ellipsoid distances are approximate, so each step falls a little short to
            // avoid passing through a surface.
            float stepLen = std::min(d * 0.9f, 40.f);
            // Stops the step at the floor, so the floor test happens there and not somewhere
            // beneath it.
            if (!groundChecked && t + stepLen > tGround) stepLen = std::max(tGround - t, 0.01f);
            t += std::max(stepLen, 0.05f);
            if (tr.live.empty() && groundChecked) break;
        }
        // The march can end before reaching the floor test, by running out of steps or leaving the
        // box.
        if (!hit && !groundChecked) hit = groundHit();
        if (!hit || s.color.a <= 0) return out;
        Rgba c = s.color;
        if (!s.unlit) {
            float dif = std::max(0.f, Dot(h.n, light)) * h.shadow;
            float sky = 0.5f + 0.5f * h.n.z;
            float lit = opt.ambient * h.ao * (0.75f + 0.25f * sky) + opt.diffuse * dif * (0.6f + 0.4f * h.ao);
            // Emission replaces lighting in proportion: lit = 0.5 and emit = 0.4 give 0.3 + 0.4 =
            // 0.7, and emit = 1 shows the plain colour even in shadow.
            float k = lit * (1 - s.emit) + s.emit;
            c = {c.r * k, c.g * k, c.b * k, c.a};
        }
        out = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
        return out;
    };
    // One ray per pixel, then more where the picture changes from a pixel to its neighbours
    // (silhouettes, creases, texture edges): nearly the quality of full supersampling for a
    // fraction of the rays.
    const int bw = px1 - px0 + 1, bh = py1 - py0 + 1;
    if (bw <= 0 || bh <= 0) return;
    std::vector<Rgba> first(static_cast<size_t>(bw) * static_cast<size_t>(bh));
    std::vector<Rgba> final(first.size());
    // Big pieces trace their rows on several threads, so one large picture does not hold up the
    // painter's other work.
    int threads =
        bw * bh > 30000 ? std::max(1, static_cast<int>(std::thread::hardware_concurrency()) / 2) : 1;
    // Workers claim rows from a shared counter, each with its own Tracer. A row callback may write
    // only to its own row, and the material and groundAt functions must tolerate calls from
    // several threads at once.
    auto rows = [&](const std::function<void(Tracer&, int)>& row) {
        std::atomic<int> next{0};
        auto work = [&] {
            Tracer tr{scene, {}};
            tr.live.reserve(scene.Prims().size());
            for (int r; (r = next.fetch_add(1)) < bh;) row(tr, r);
        };
        std::vector<std::thread> pool;
        for (int t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
        // Joining here means the first pass is complete before the second reads its neighbours.
        for (auto& t : pool) t.join();
    };
    auto index = [&](int x, int y) {
        return static_cast<size_t>(y) * static_cast<size_t>(bw) + static_cast<size_t>(x);
    };
    rows([&](Tracer& tr, int by) {
        for (int bx = 0; bx < bw; ++bx)
            first[index(bx, by)] = sample(tr, px0 + bx + 0.5f - frame.ox, frame.oy - (py0 + by + 0.5f));
    });
    // Clamped at the border, so edge pixels compare with themselves instead of reading outside the
    // buffer.
    auto at = [&](int x, int y) -> const Rgba& {
        return first[index(std::clamp(x, 0, bw - 1), std::clamp(y, 0, bh - 1))];
    };
    // Reads first and writes final, so the outcome does not depend on the order in which rows
    // finish.
    rows([&](Tracer& tr, int by) {
        for (int bx = 0; bx < bw; ++bx) {
            Rgba c = at(bx, by);
            bool edge = false;
            if (ss > 1)
                for (int dy = -1; dy <= 1 && !edge; ++dy)
                    for (int dx = -1; dx <= 1 && !edge; ++dx) {
                        const Rgba& q = at(bx + dx, by + dy);
                        float d = std::fabs(q.r - c.r) + std::fabs(q.g - c.g) + std::fabs(q.b - c.b);
                        edge = std::fabs(q.a - c.a) > 0.08f || d > 0.3f;
                    }
            if (edge) {
                // The new rays replace the first sample. With ss = 2 they sit at 0.25 and 0.75 of
                // the pixel on each axis.
                Rgba acc{0, 0, 0, 0};
                float px = static_cast<float>(px0 + bx), py = static_cast<float>(py0 + by);
                for (int sy = 0; sy < ss; ++sy)
                    for (int sx = 0; sx < ss; ++sx) {
                        Rgba q =
                            sample(tr, px + (sx + 0.5f) / ss - frame.ox, frame.oy - (py + (sy + 0.5f) / ss));
                        acc = {acc.r + q.r, acc.g + q.g, acc.b + q.b, acc.a + q.a};
                    }
                float n = static_cast<float>(ss * ss);
                // Averaging premultiplied colours keeps empty samples from darkening a silhouette;
                // they lower only the coverage.
                c = {acc.r / n, acc.g / n, acc.b / n, acc.a / n};
            }
            final[index(bx, by)] = c;
        }
    });
    for (int by = 0; by < bh; ++by)
        for (int bx = 0; bx < bw; ++bx) {
            const Rgba& c = final[index(bx, by)];
            // Also guards the division below, which turns the colour back from premultiplied to
            // straight.
            if (c.a <= 0) continue;
            canvas.Blend(px0 + bx, py0 + by, {c.r / c.a, c.g / c.a, c.b / c.a, c.a});
        }
}
}  // namespace Sdf
