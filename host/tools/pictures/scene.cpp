/*
 * Projects simple solids to flat outlines and paints them in depth order, with no depth buffer.
 * The Scene methods reduce each solid to one Shape: usually the convex hull of its projected
 * points, a single depth, and inner details such as visible faces. fit() then turns the bounds of
 * one or more scenes into a pixel scale and offset, and draw() applies that framing while
 * painting. Outlines and line widths stay in scene units until then, whereas border widths are
 * already in pixels.
 */
#include "scene.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace pictures {

// Turns by yaw about the vertical axis, then tilts by pitch. The resulting z equals the dot
// product of p and toward_viewer(), so it grows toward the viewer. With yaw 90 and pitch 0, the
// point (1, 0, 0) gets z = 1. The two methods must keep the same sign conventions.
Vec3 Camera::view(const Vec3& p) const {
  const double cy = std::cos(rad(yaw)), sy = std::sin(rad(yaw));
  const double cp = std::cos(rad(pitch)), sp = std::sin(rad(pitch));
  const double x = p.x * cy - p.z * sy;
  const double z = p.x * sy + p.z * cy;
  return {x, p.y * cp - z * sp, p.y * sp + z * cp};
}

Vec3 Camera::toward_viewer() const {
  const double cp = std::cos(rad(pitch));
  return {std::sin(rad(yaw)) * cp, std::sin(rad(pitch)), std::cos(rad(yaw)) * cp};
}

// Sorts by x, then y, and builds the lower chain left to right and the upper chain back again.
// Fewer than three points are returned unchanged.
std::vector<P2> convex_hull(std::vector<P2> pts) {
  if (pts.size() < 3) return pts;
  std::sort(pts.begin(), pts.end(), [](const P2& a, const P2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  auto turn = [](const P2& o, const P2& a, const P2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  // Room for both chains before the surplus points are popped.
  std::vector<P2> hull(2 * pts.size());
  std::size_t k = 0;
  // A turn of zero or less pops the middle point, which removes duplicates and points on a
  // straight edge: for (0,0), (1,0), (2,0) the turn is 0 and (1,0) goes.
  for (std::size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // t keeps the return pass from popping points of the finished lower chain.
  for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && turn(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
    hull[k++] = pts[i - 1];
  }
  // The return pass ends on the starting point again, so the last entry is dropped.
  hull.resize(k - 1);
  return hull;
}

// u and v are the half axes as vectors from the centre. The last point stops one step short of the
// first, so none is repeated.
std::vector<P2> Scene::ellipse(const Vec3& centre, const Vec3& u, const Vec3& v, int steps) const {
  std::vector<P2> out;
  out.reserve(steps);
  for (int i = 0; i < steps; ++i) {
    double t = 2 * kPi * i / steps;
    out.push_back(project(centre + u * std::cos(t) + v * std::sin(t)));
  }
  return out;
}

namespace {

void circle(std::vector<P2>& out, P2 c, double r, int steps = 24) {
  for (int i = 0; i < steps; ++i) {
    double t = 2 * kPi * i / steps;
    out.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
  }
}

Shape solid(std::vector<P2> points, Rgb fill, double depth) {
  Shape s;
  s.outline = convex_hull(std::move(points));
  s.fill = fill;
  s.stroke = fill.shade(0.55);
  s.depth = depth;
  return s;
}

}  // namespace

// The hull around two projected circles gives the tapered limb shape. If one circle contains the
// other, only the larger remains. A positive bias moves the shape later in the paint order.
Shape& Scene::capsule(const Vec3& a, double ra, const Vec3& b, double rb, Rgb fill, double bias) {
  std::vector<P2> pts;
  circle(pts, project(a), ra);
  circle(pts, project(b), rb);
  return add(solid(std::move(pts), fill, (depth(a) + depth(b)) / 2 + bias));
}

Shape& Scene::sphere(const Vec3& c, double r, Rgb fill, double bias) {
  std::vector<P2> pts;
  circle(pts, project(c), r, 32);
  return add(solid(std::move(pts), fill, depth(c) + bias));
}

// The outline is the hull of both projected end rings. The ends must differ, since the axis
// direction comes from b - a.
Shape& Scene::cylinder(const Vec3& a, const Vec3& b, double r, Rgb fill, double bias) {
  const Vec3 axis = normalized(b - a);
  const Vec3 u = perpendicular(axis) * r, v = cross(axis, perpendicular(axis)) * r;
  std::vector<P2> pts = ellipse(a, u, v);
  std::vector<P2> end = ellipse(b, u, v);
  pts.insert(pts.end(), end.begin(), end.end());
  Shape& s = add(solid(std::move(pts), fill, (depth(a) + depth(b)) / 2 + bias));
  const double facing = dot(axis, camera_.toward_viewer());
  // Shows the end cap that faces the viewer: b when the axis points toward the viewer, otherwise
  // a. Below 0.05, within about 3 degrees of side-on, the cap is too thin to draw.
  if (std::abs(facing) > 0.05) s.details.push_back({facing > 0 ? end : ellipse(a, u, v), fill.mix({1, 1, 1}, 0.25)});
  return s;
}

// Half the thickness goes to each side, so centre stays in the middle of the disc.
Shape& Scene::disc(const Vec3& centre, const Vec3& normal, double r, double thickness, Rgb fill, double bias) {
  const Vec3 n = normalized(normal) * (thickness / 2);
  return cylinder(centre - n, centre + n, r, fill, bias);
}

// ax, ay and az reach from the centre to the faces, so they are half the edges. The bits of i pick
// the corner signs: i = 5 gives +ax, -ay, +az.
Shape& Scene::box(const Vec3& c, const Vec3& ax, const Vec3& ay, const Vec3& az, Rgb fill, double bias) {
  std::vector<P2> pts;
  for (int i = 0; i < 8; ++i)
    pts.push_back(project(c + ax * ((i & 1) ? 1 : -1) + ay * ((i & 2) ? 1 : -1) + az * ((i & 4) ? 1 : -1)));
  Shape& s = add(solid(pts, fill, depth(c) + bias));
  const Vec3 view = camera_.toward_viewer();
  const Vec3 light = normalized({0.3, 1.0, 0.45});
  const Vec3 axes[3] = {ax, ay, az};
  for (int k = 0; k < 3; ++k) {
    for (int sgn : {-1, 1}) {
      Vec3 n = normalized(axes[k]) * sgn;
      // Opposite faces have opposite normals, so at most one per axis passes and no more than
      // three are drawn.
      if (dot(n, view) <= 0.01) continue;
      const Vec3& e1 = axes[(k + 1) % 3];
      const Vec3& e2 = axes[(k + 2) % 3];
      Vec3 fc = c + axes[k] * sgn;
      Polygon face;
      // The corners run around the face; another order could make its edges cross.
      face.points = {project(fc + e1 + e2), project(fc + e1 - e2), project(fc - e1 - e2), project(fc - e1 + e2)};
      // Brightness runs from 0.78 for faces turned from the light up to 1.08. An upward face gets
      // about 0.78 + 0.3 * 0.88 = 1.04.
      face.fill = fill.shade(0.78 + 0.3 * std::max(0.0, dot(n, light)));
      s.details.push_back(face);
    }
  }
  return s;
}

// Keeps the points in their given order as an open path instead of taking a hull. The width is in
// scene units and grows with the framing scale.
Shape& Scene::line(const std::vector<Vec3>& points, double width, Rgb colour, double bias) {
  Shape s;
  double d = 0;
  for (const auto& p : points) {
    s.outline.push_back(project(p));
    d += depth(p);
  }
  s.fill = colour;
  s.stroke = colour.shade(0.6);
  s.line_width = width;
  // The average depth would divide by zero for an empty list, so that case uses 0.
  s.depth = (points.empty() ? 0 : d / static_cast<double>(points.size())) + bias;
  return add(std::move(s));
}

Shape& Scene::hull(const std::vector<Vec3>& points, Rgb fill, double bias) {
  std::vector<P2> pts;
  double d = 0;
  for (const auto& p : points) {
    pts.push_back(project(p));
    d += depth(p);
  }
  return add(solid(std::move(pts), fill, (points.empty() ? 0 : d / static_cast<double>(points.size())) + bias));
}

// Lines are padded by half their width. An empty scene leaves the box inverted, with x0 above x1,
// which fit() relies on to detect it.
void Scene::bounds(double& x0, double& y0, double& x1, double& y1) const {
  x0 = y0 = std::numeric_limits<double>::max();
  x1 = y1 = std::numeric_limits<double>::lowest();
  for (const auto& s : shapes_) {
    const double pad = s.line_width / 2;
    for (const auto& p : s.outline) {
      x0 = std::min(x0, p.x - pad);
      y0 = std::min(y0, p.y - pad);
      x1 = std::max(x1, p.x + pad);
      y1 = std::max(y1, p.y + pad);
    }
  }
}

Framing fit(const std::vector<const Scene*>& scenes, int w, int h, double margin, double max_scale) {
  double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = std::numeric_limits<double>::lowest(), y1 = x1;
  for (const Scene* s : scenes) {
    double a, b, c, d;
    s->bounds(a, b, c, d);
    x0 = std::min(x0, a);
    y0 = std::min(y0, b);
    x1 = std::max(x1, c);
    y1 = std::max(y1, d);
  }
  if (x1 < x0) return {};
  Framing f;
  const double bw = std::max(x1 - x0, 1e-3), bh = std::max(y1 - y0, 1e-3);
  // The tightest limit wins. For a 320 pixel side and margin 0.07, 275.2 pixels are usable: a 2 m
  // box gets 137.6 pixels per metre, while a 1 m box is held at a max_scale of 150.
  f.scale = std::min({(w * (1 - 2 * margin)) / bw, (h * (1 - 2 * margin)) / bh, max_scale});
  f.ox = w / 2.0 - (x0 + x1) / 2 * f.scale;
  // The sign differs from ox because scene y points up and pixel y points down.
  f.oy = h / 2.0 + (y0 + y1) / 2 * f.scale;
  return f;
}

namespace {

void path(cairo_t* cr, const std::vector<P2>& pts, const Framing& f, bool close) {
  cairo_new_path(cr);
  for (std::size_t i = 0; i < pts.size(); ++i) {
    P2 p = f.px(pts[i]);
    if (i == 0)
      cairo_move_to(cr, p.x, p.y);
    else
      cairo_line_to(cr, p.x, p.y);
  }
  if (close) cairo_close_path(cr);
}

void set(cairo_t* cr, const Rgb& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

}  // namespace

// Paints the lowest depth first, so nearer shapes cover farther ones. The stable sort keeps shapes
// of equal depth in the order they were added.
void draw(cairo_t* cr, const Scene& scene, const Framing& framing) {
  std::vector<std::size_t> order(scene.shapes().size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return scene.shapes()[a].depth < scene.shapes()[b].depth; });
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (std::size_t i : order) {
    const Shape& s = scene.shapes()[i];
    if (s.outline.empty()) continue;
    if (s.line_width > 0) {
      path(cr, s.outline, framing, false);
      set(cr, s.stroke);
      // The wider stroke goes underneath, and the fill colour over it leaves a rim of stroke_px on
      // both sides. At scale 150 a width of 0.04 gives a 6 pixel core.
      cairo_set_line_width(cr, s.line_width * framing.scale + 2 * s.stroke_px);
      cairo_stroke_preserve(cr);
      set(cr, s.fill);
      cairo_set_line_width(cr, s.line_width * framing.scale);
      cairo_stroke(cr);
      continue;
    }
    path(cr, s.outline, framing, true);
    set(cr, s.fill);
    cairo_fill_preserve(cr);
    if (!s.details.empty()) {
      cairo_save(cr);
      // Keeps details inside the outline. Save and restore are needed around it because a cairo
      // clip can only shrink otherwise.
      cairo_clip_preserve(cr);
      for (const auto& d : s.details) {
        if (d.points.size() < 3) continue;
        path(cr, d.points, framing, true);
        set(cr, d.fill);
        cairo_fill(cr);
      }
      cairo_restore(cr);
      // The details replaced the current path, and cairo_restore does not bring it back. The
      // border is stroked last, unclipped, so its outer half stays visible.
      path(cr, s.outline, framing, true);
    }
    set(cr, s.stroke);
    cairo_set_line_width(cr, s.stroke_px);
    cairo_stroke(cr);
  }
}

}  // namespace pictures
