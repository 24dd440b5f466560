// What an exercise's pictures show: the camera, the start and peak poses, and the equipment.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "catalog_source.h"
#include "scene.h"
#include "skeleton.h"

namespace pictures {

// One piece of equipment, drawn from the skeleton of the picture (`now`) and of the start pose
// (`first`, for things that stay put while the body moves).
struct Prop {
  std::string equipment;  // the equipment key it shows; empty for scenery (a wall, a step)
  std::function<void(Scene&, const Skeleton& now, const Skeleton& first)> draw;
};

struct Plan {
  std::string family;  // the movement pattern the pictures were drawn from
  Camera camera;
  Pose start, peak;
  bool single = false;  // one "main" picture (the start pose)
  std::vector<Prop> props;

  Plan& prop(std::string key, std::function<void(Scene&, const Skeleton&, const Skeleton&)> draw) {
    props.push_back({std::move(key), std::move(draw)});
    return *this;
  }
};

// The pictures of one exercise; throws std::runtime_error when no movement pattern fits it.
Plan plan_exercise(const PlannedExercise& e);

}  // namespace pictures
