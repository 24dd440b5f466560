// Picks the movement pattern of an exercise from its structure and the words of its slug.
#include <stdexcept>

#include "kit.h"
#include "movements.h"

namespace pictures {
using kit::any_of;

Plan generic(const PlannedExercise& e) {
  Plan plan;
  plan.family = "generic";
  plan.single = e.pictures == "main";
  plan.start = kit::stand();
  plan.peak = kit::stand();
  kit::arms(plan.peak, 90, 0, 0);
  kit::hold(plan, e);
  return plan;
}

Plan plan_exercise(const PlannedExercise& e) {
  const auto has = [&](const char* w) { return e.has(w); };
  if (has("pistol") || has("skater")) return pistol_squat(e);
  if (has("sissy")) return sissy_squat(e);
  if (has("cossack")) return cossack_squat(e);
  if (has("wall") && has("sit")) return wall_sit(e);
  if (has("deep") && has("squat")) return deep_squat_hold(e);
  if (has("jump") && has("squat")) return jump_squat(e);
  if (has("step") && has("up")) return step_up(e);
  if (has("lateral") && has("lunge") && !has("stretch")) return lateral_lunge(e);
  if ((has("lunge") || has("split")) && e.category != "stretching" && !has("spiderman")) return lunge(e);
  if (has("squat") && !has("hack") && !has("thrust") && !has("overhead") && e.category != "stretching") return squat(e);
  return generic(e);
}

}  // namespace pictures
