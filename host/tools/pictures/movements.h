// The movement patterns: each builds the pictures of the exercises that follow it.
#pragma once

#include "plan.h"

namespace pictures {

// Legs
Plan squat(const PlannedExercise& e);
Plan jump_squat(const PlannedExercise& e);
Plan pistol_squat(const PlannedExercise& e);
Plan sissy_squat(const PlannedExercise& e);
Plan cossack_squat(const PlannedExercise& e);
Plan wall_sit(const PlannedExercise& e);
Plan deep_squat_hold(const PlannedExercise& e);
Plan lunge(const PlannedExercise& e);
Plan lateral_lunge(const PlannedExercise& e);
Plan step_up(const PlannedExercise& e);

// A standing figure holding the exercise's equipment (used while a pattern is missing).
Plan generic(const PlannedExercise& e);

}  // namespace pictures
