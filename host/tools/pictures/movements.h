// The movement patterns: each builds the pictures of the exercises that follow it.
#pragma once

#include "plan.h"

namespace pictures {

// Legs
Plan squat(const PlannedExercise& e);
// All patterns share this signature: the exercise comes in by const reference and a fresh Plan
// goes out by value, so one pattern can serve several exercises and read their differences from e.
Plan jump_squat(const PlannedExercise& e);
Plan pistol_squat(const PlannedExercise& e);
Plan sissy_squat(const PlannedExercise& e);
Plan cossack_squat(const PlannedExercise& e);
Plan wall_sit(const PlannedExercise& e);
Plan deep_squat_hold(const PlannedExercise& e);
Plan lunge(const PlannedExercise& e);
Plan lateral_lunge(const PlannedExercise& e);
Plan step_up(const PlannedExercise& e);
Plan leg_press(const PlannedExercise& e);
Plan hack_squat(const PlannedExercise& e);
Plan leg_extension(const PlannedExercise& e);
Plan calf_raise(const PlannedExercise& e);

// Hips
Plan deadlift(const PlannedExercise& e);
Plan romanian_deadlift(const PlannedExercise& e);
// The family set in the returned plan is written to families.txt and compared whole with the words
// of --sheet-filter, so renaming it changes both.
Plan good_morning(const PlannedExercise& e);
Plan pull_through(const PlannedExercise& e);
Plan kettlebell_swing(const PlannedExercise& e);
Plan back_extension(const PlannedExercise& e);
Plan superman(const PlannedExercise& e);
Plan hip_thrust(const PlannedExercise& e);
Plan leg_curl(const PlannedExercise& e);
Plan ball_leg_curl(const PlannedExercise& e);
Plan nordic_curl(const PlannedExercise& e);
Plan hip_abduction(const PlannedExercise& e);
Plan side_lying_leg(const PlannedExercise& e);
Plan glute_kickback(const PlannedExercise& e);
Plan fire_hydrant(const PlannedExercise& e);
Plan band_walk(const PlannedExercise& e);
Plan copenhagen_plank(const PlannedExercise& e);

// Pushing
Plan bench_press(const PlannedExercise& e);
// The plan's single flag must be true exactly when e.pictures is "main". For an exercise that owns
// its pictures, main stops the run on a mismatch.
Plan dumbbell_fly(const PlannedExercise& e);
Plan pullover(const PlannedExercise& e);
Plan machine_chest_press(const PlannedExercise& e);
Plan machine_fly(const PlannedExercise& e);
Plan cable_fly(const PlannedExercise& e);
Plan standing_chest_press(const PlannedExercise& e);
Plan push_up(const PlannedExercise& e);
Plan pike_push_up(const PlannedExercise& e);
Plan wall_walk(const PlannedExercise& e);
Plan dip(const PlannedExercise& e);

// Shoulders
Plan overhead_press(const PlannedExercise& e);
// Functions passed to prop() are stored in the plan and run after the pattern has returned, so
// they must capture locals by value, not by reference.
Plan landmine_press(const PlannedExercise& e);
Plan lateral_raise(const PlannedExercise& e);
Plan front_raise(const PlannedExercise& e);
Plan reverse_fly(const PlannedExercise& e);
Plan face_pull(const PlannedExercise& e);
Plan upright_row(const PlannedExercise& e);
Plan external_rotation(const PlannedExercise& e);
Plan wall_slide(const PlannedExercise& e);
Plan kettlebell_halo(const PlannedExercise& e);
Plan rear_delt_row(const PlannedExercise& e);

// Pulling
Plan pull_up(const PlannedExercise& e);
Plan pulldown(const PlannedExercise& e);
// The key given to prop() is how main finds an exercise to show a piece of equipment, and it must
// equal the catalogue's key exactly. If no drawn plan carries a key that the catalogue has a
// picture for, the run stops.
Plan row(const PlannedExercise& e);
Plan shrug(const PlannedExercise& e);
Plan scapular_retraction(const PlannedExercise& e);
Plan rope_climb(const PlannedExercise& e);

// Arms
Plan curl(const PlannedExercise& e);
Plan triceps_extension(const PlannedExercise& e);
Plan wrist_curl(const PlannedExercise& e);
Plan wrist_roller(const PlannedExercise& e);
Plan forearm_rotation(const PlannedExercise& e);

// Core
Plan crunch(const PlannedExercise& e);
Plan cable_crunch(const PlannedExercise& e);
Plan sit_up(const PlannedExercise& e);
Plan leg_raise(const PlannedExercise& e);
Plan dragon_flag(const PlannedExercise& e);
Plan floor_core(const PlannedExercise& e);
Plan plank_hold(const PlannedExercise& e);
Plan rollout(const PlannedExercise& e);
Plan ball_tuck(const PlannedExercise& e);
Plan rotation(const PlannedExercise& e);
Plan side_bend(const PlannedExercise& e);

// Whole body
Plan olympic_lift(const PlannedExercise& e);
// An std::exception that leaves plan_exercise is reported with the exercise's slug and ends the
// run, even for an exercise that owns no pictures.
Plan complex_lift(const PlannedExercise& e);
Plan throw_ball(const PlannedExercise& e);
Plan jump(const PlannedExercise& e);
Plan carry(const PlannedExercise& e);
Plan sled(const PlannedExercise& e);
Plan crawl(const PlannedExercise& e);
Plan turkish_get_up(const PlannedExercise& e);
Plan figure_eight(const PlannedExercise& e);
Plan cardio(const PlannedExercise& e);
Plan stretch(const PlannedExercise& e);

}  // namespace pictures
