// A picture as a list of flat shapes seen through an orthographic camera, drawn far to near.
#pragma once

#include <cairo.h>

#include <vector>

#include "math3d.h"

namespace pictures {

struct Rgb {
  double r = 0, g = 0, b = 0;
  Rgb shade(double k) const { return {r * k, g * k, b * k}; }
  Rgb mix(const Rgb& o, double t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }
};
constexpr Rgb hex(unsigned v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }

struct P2 {
  double x = 0, y = 0;
};

// Looks at the scene from `yaw` degrees around the vertical (0: from the figure's right side,
// 90: from the front) and `pitch` degrees from above.
struct Camera {
  double yaw = 20, pitch = 8;
  Vec3 view(const Vec3& p) const;  // to camera space: x right, y up, z toward the viewer
  Vec3 toward_viewer() const;      // world direction pointing at the viewer
};

struct Polygon {
  std::vector<P2> points;
  Rgb fill;
};

struct Shape {
  std::vector<P2> outline;  // closed polygon, or an open polyline when `line_width` > 0
  Rgb fill, stroke;
  double line_width = 0;         // world units, for open polylines
  double stroke_px = 1.3;        // outline width in pixels
  std::vector<Polygon> details;  // drawn over the fill, clipped to the outline
  double depth = 0;
};

class Scene {
 public:
  explicit Scene(Camera camera) : camera_(camera) {}
  const Camera& camera() const { return camera_; }

  // Solids, each one shape sorted by its depth (plus `bias`, positive draws later).
  Shape& capsule(const Vec3& a, double ra, const Vec3& b, double rb, Rgb fill, double bias = 0);
  Shape& sphere(const Vec3& c, double r, Rgb fill, double bias = 0);
  Shape& cylinder(const Vec3& a, const Vec3& b, double r, Rgb fill, double bias = 0);
  Shape& box(const Vec3& centre, const Vec3& ax, const Vec3& ay, const Vec3& az, Rgb fill, double bias = 0);
  Shape& line(const std::vector<Vec3>& points, double width, Rgb colour, double bias = 0);
  // The convex hull of 3D points (flat filled).
  Shape& hull(const std::vector<Vec3>& points, Rgb fill, double bias = 0);
  // A disc of radius r about `normal`, `thickness` thick.
  Shape& disc(const Vec3& centre, const Vec3& normal, double r, double thickness, Rgb fill, double bias = 0);
  Shape& add(Shape shape) {
    shapes_.push_back(std::move(shape));
    return shapes_.back();
  }

  P2 project(const Vec3& p) const {
    Vec3 v = camera_.view(p);
    return {v.x, v.y};
  }
  double depth(const Vec3& p) const { return camera_.view(p).z; }
  std::vector<P2> ellipse(const Vec3& centre, const Vec3& u, const Vec3& v, int steps = 28) const;

  const std::vector<Shape>& shapes() const { return shapes_; }
  // Extent in camera space: min x, min y, max x, max y.
  void bounds(double& x0, double& y0, double& x1, double& y1) const;

 private:
  Camera camera_;
  std::vector<Shape> shapes_;
};

std::vector<P2> convex_hull(std::vector<P2> points);

// Maps camera space to pixels.
struct Framing {
  double scale = 100, ox = 0, oy = 0;
  P2 px(const P2& p) const { return {ox + p.x * scale, oy - p.y * scale}; }
};

// A framing that fits the union of the scenes' bounds into a w x h picture.
Framing fit(const std::vector<const Scene*>& scenes, int w, int h, double margin, double max_scale);

void draw(cairo_t* cr, const Scene& scene, const Framing& framing);

}  // namespace pictures
