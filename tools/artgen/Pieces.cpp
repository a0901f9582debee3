/*
 * Chooses the box to draw, sizes the canvas from its frame, then traces the scene into it.
 */
#include "Pieces.h"

Piece Shoot(const Sdf::Scene& scene, const Sdf::MaterialFn& mat, const Sdf::Options& opt, int pad) {
    Piece p;
    Sdf::Box3 b = opt.hasView ? opt.view : scene.Bounds();
    p.frame = Sdf::FrameFor(b, pad);
    p.canvas = Canvas(p.frame.w, p.frame.h);
    Sdf::Render(p.canvas, p.frame, scene, mat, opt);
    return p;
}
