// Exercise structure, hips, glutes and hamstrings. Row format: see ../plan.ts.
export const PLAN_ROWS = `
romanian-deadlift | strength pull compound intermediate upper_legs | hamstrings gluteus_maximus > erector_spinae forearms | barbell > dumbbell trap_bar smith_machine | weight_reps | pair | old: romanian-deadlift-barbell romanian_deadlift_barbell
dumbbell-romanian-deadlift | strength pull compound beginner upper_legs | hamstrings gluteus_maximus > erector_spinae forearms | dumbbell > kettlebell barbell | weight_reps | pair | old: romanian-deadlift-dumbbell romanian_deadlift_dumbbell
single-leg-romanian-deadlift | strength pull compound intermediate upper_legs | hamstrings gluteus_maximus > gluteus_medius erector_spinae | dumbbell > kettlebell | weight_reps | pair | old: single-leg-romanian-deadlift-dumbbell single_leg_romanian_deadlift_dumbbell
stiff-leg-deadlift | strength pull compound intermediate upper_legs | hamstrings > gluteus_maximus erector_spinae | barbell > dumbbell | weight_reps | pair | old: stiff-leg-deadlift-barbell stiff_leg_deadlift_barbell
sumo-deadlift | strength pull compound intermediate upper_legs | gluteus_maximus adductors quadriceps > hamstrings erector_spinae trapezius | barbell plates > kettlebell | weight_reps | pair | old: sumo-deadlift-barbell sumo_deadlift_barbell
trap-bar-deadlift | strength pull compound beginner upper_legs | quadriceps gluteus_maximus hamstrings > erector_spinae trapezius forearms | trap_bar > barbell | weight_reps | pair | old: deadlift-trap-bar deadlift_trap_bar
kettlebell-deadlift | strength pull compound beginner upper_legs | gluteus_maximus hamstrings > quadriceps erector_spinae | kettlebell > dumbbell | weight_reps | pair | old: deadlift-kettlebell deadlift_kettlebell
kettlebell-sumo-deadlift | strength pull compound beginner upper_legs | gluteus_maximus adductors > hamstrings quadriceps | kettlebell > dumbbell | weight_reps | pair | old: sumo-deadlift-kettlebell sumo_deadlift_kettlebell
good-morning | strength pull compound intermediate upper_legs | hamstrings erector_spinae > gluteus_maximus | barbell > smith_machine resistance_band | weight_reps | pair | old: good-morning-barbell good_morning_barbell
band-good-morning | strength pull compound beginner upper_legs | hamstrings erector_spinae > gluteus_maximus | resistance_band | reps_only | pair | old: good-morning-band good_morning_band
cable-pull-through | strength pull compound beginner upper_legs | gluteus_maximus hamstrings > erector_spinae | cable > resistance_band kettlebell | weight_reps | pair | old: pull-through-cable pull_through_cable
kettlebell-swing | strength dynamic compound intermediate upper_legs | gluteus_maximus hamstrings > erector_spinae anterior_deltoid forearms | kettlebell > dumbbell | weight_reps | pair | old: swing-kettlebell swing_kettlebell
single-arm-kettlebell-swing | strength dynamic compound intermediate upper_legs | gluteus_maximus hamstrings > obliques erector_spinae forearms | kettlebell | weight_reps | pair | old: single-arm-swing-kettlebell single_arm_swing_kettlebell
lying-leg-curl | strength pull isolation beginner upper_legs | hamstrings > gastrocnemius | leg_curl > cable resistance_band | weight_reps | pair | old: lying-leg-curl-machine lying_leg_curl_machine
seated-leg-curl | strength pull isolation beginner upper_legs | hamstrings > gastrocnemius | leg_curl > cable | weight_reps | pair | old: seated-leg-curl-machine seated_leg_curl_machine
standing-leg-curl | strength pull isolation beginner upper_legs | hamstrings > gastrocnemius | leg_curl > cable | weight_reps | pair | old: standing-leg-curl-machine standing_leg_curl_machine
dumbbell-leg-curl | strength pull isolation intermediate upper_legs | hamstrings | dumbbell flat_bench > leg_curl | weight_reps | pair | old: leg-curl-dumbbell leg_curl_dumbbell
stability-ball-leg-curl | strength pull isolation intermediate upper_legs | hamstrings > gluteus_maximus | stability_ball > suspension_trainer | reps_only | pair | old: leg-curl-ball leg_curl_ball
suspension-leg-curl | strength pull isolation intermediate upper_legs | hamstrings > gluteus_maximus | suspension_trainer > stability_ball | reps_only | pair | old: leg-curl-suspension leg_curl_suspension
nordic-hamstring-curl | strength pull isolation advanced upper_legs | hamstrings > gluteus_maximus gastrocnemius | - > glute_ham_developer | reps_only | pair | old: nordic-hamstring-curl-bodyweight nordic_hamstring_curl_bodyweight
glute-ham-raise | strength pull compound advanced upper_legs | hamstrings gluteus_maximus > gastrocnemius erector_spinae | glute_ham_developer | reps_only | pair | old: glute-ham-raise-machine glute_ham_raise_machine
reverse-hyperextension | strength pull isolation intermediate upper_legs | gluteus_maximus > hamstrings erector_spinae | back_extension_machine > stability_ball flat_bench | reps_only | pair | old: reverse-hyperextension-machine reverse_hyperextension_machine
hip-thrust | strength push compound intermediate upper_legs | gluteus_maximus > hamstrings quadriceps adductors | barbell flat_bench > smith_machine hip_thrust_machine dumbbell | weight_reps | pair | old: hip-thrust-barbell hip_thrust_barbell
machine-hip-thrust | strength push compound beginner upper_legs | gluteus_maximus > hamstrings | hip_thrust_machine > barbell | weight_reps | pair | old: hip-thrust-machine hip_thrust_machine
smith-machine-hip-thrust | strength push compound beginner upper_legs | gluteus_maximus > hamstrings quadriceps | smith_machine flat_bench > barbell | weight_reps | pair | old: hip-thrust-smith hip_thrust_smith
dumbbell-hip-thrust | strength push compound beginner upper_legs | gluteus_maximus > hamstrings | dumbbell flat_bench > kettlebell | weight_reps | pair | old: hip-thrust-dumbbell hip_thrust_dumbbell
single-leg-hip-thrust | strength push compound intermediate upper_legs | gluteus_maximus > hamstrings gluteus_medius | flat_bench > dumbbell | reps_only | pair | old: single-leg-hip-thrust-bodyweight single_leg_hip_thrust_bodyweight
band-hip-thrust | strength push compound beginner upper_legs | gluteus_maximus > gluteus_medius hamstrings | loop_band flat_bench > resistance_band | reps_only | pair | old: hip-thrust-band hip_thrust_band
glute-bridge | strength push isolation beginner upper_legs | gluteus_maximus > hamstrings | - > loop_band | reps_only | pair | old: glute-bridge-bodyweight glute_bridge_bodyweight
barbell-glute-bridge | strength push isolation beginner upper_legs | gluteus_maximus > hamstrings | barbell > dumbbell smith_machine | weight_reps | pair | old: glute-bridge-barbell glute_bridge_barbell
single-leg-glute-bridge | strength push isolation beginner upper_legs | gluteus_maximus > hamstrings gluteus_medius | - | reps_only | pair | old: single-leg-glute-bridge-bodyweight single_leg_glute_bridge_bodyweight
frog-pump | strength push isolation beginner upper_legs | gluteus_maximus > adductors | - > dumbbell | reps_only | pair
cable-glute-kickback | strength push isolation beginner upper_legs | gluteus_maximus > hamstrings | cable > resistance_band | weight_reps | pair
donkey-kick | strength push isolation beginner upper_legs | gluteus_maximus > hamstrings | - > loop_band | reps_only | pair
band-glute-kickback | strength push isolation beginner upper_legs | gluteus_maximus > hamstrings | loop_band > cable | reps_only | pair
fire-hydrant | strength push isolation beginner upper_legs | gluteus_medius > gluteus_maximus abductors | - > loop_band | reps_only | main
clamshell | strength push isolation beginner upper_legs | gluteus_medius > abductors | loop_band | reps_only | main
banded-lateral-walk | strength push isolation beginner upper_legs | gluteus_medius abductors > gluteus_maximus | loop_band > resistance_band | reps_only | main
monster-walk | strength push isolation beginner upper_legs | gluteus_medius gluteus_maximus > abductors | loop_band | reps_only | main
side-lying-leg-raise | strength push isolation beginner upper_legs | gluteus_medius abductors | - > loop_band | reps_only | pair
hip-abduction-machine | strength push isolation beginner upper_legs | abductors gluteus_medius > gluteus_maximus | hip_abduction_machine > cable loop_band | weight_reps | pair
hip-adduction-machine | strength pull isolation beginner upper_legs | adductors | hip_adduction_machine > cable | weight_reps | pair
cable-hip-abduction | strength push isolation beginner upper_legs | gluteus_medius abductors | cable > loop_band | weight_reps | pair
cable-hip-adduction | strength pull isolation beginner upper_legs | adductors | cable > resistance_band | weight_reps | pair
copenhagen-plank | strength static isolation advanced upper_legs | adductors > obliques | flat_bench | duration | main
sumo-squat | strength push compound beginner upper_legs | adductors gluteus_maximus > quadriceps | dumbbell > kettlebell | weight_reps | pair
standing-hamstring-stretch | stretching static isolation beginner upper_legs | hamstrings > gastrocnemius | - | duration | main
seated-hamstring-stretch | stretching static isolation beginner upper_legs | hamstrings > erector_spinae | - | duration | main
lying-hamstring-stretch | stretching static isolation beginner upper_legs | hamstrings > gastrocnemius | resistance_band | duration | main
seated-forward-fold | stretching static compound beginner upper_legs | hamstrings erector_spinae > gastrocnemius | - | duration | main
wide-leg-forward-fold | stretching static compound beginner upper_legs | hamstrings adductors | - | duration | main
pigeon-stretch | stretching static compound intermediate upper_legs | gluteus_maximus hip_flexors > gluteus_medius | - | duration | main
figure-four-stretch | stretching static isolation beginner upper_legs | gluteus_maximus gluteus_medius | - | duration | main
seated-glute-stretch | stretching static isolation beginner upper_legs | gluteus_maximus gluteus_medius | flat_bench | duration | main
butterfly-stretch | stretching static isolation beginner upper_legs | adductors > hip_flexors | - | duration | main
frog-stretch | stretching static isolation intermediate upper_legs | adductors | - | duration | main
side-lunge-stretch | stretching static isolation beginner upper_legs | adductors > hamstrings | - | duration | main
ninety-ninety-hip-stretch | stretching static compound intermediate upper_legs | gluteus_medius gluteus_maximus > hip_flexors | - | duration | main
lizard-stretch | stretching static compound intermediate upper_legs | hip_flexors adductors > hamstrings | - | duration | main
happy-baby-stretch | stretching static compound beginner upper_legs | adductors gluteus_maximus > erector_spinae | - | duration | main
standing-it-band-stretch | stretching static isolation beginner upper_legs | abductors gluteus_medius | - | duration | main
leg-swings | stretching dynamic compound beginner upper_legs | hip_flexors hamstrings > gluteus_maximus | - | duration | main
lateral-leg-swings | stretching dynamic compound beginner upper_legs | adductors abductors | - | duration | main
hip-circles | stretching dynamic compound beginner upper_legs | hip_flexors gluteus_medius > adductors | - | duration | main
walking-knee-hug | stretching dynamic compound beginner upper_legs | gluteus_maximus hamstrings > hip_flexors | - | duration | main
b-stance-hip-thrust | strength push compound intermediate upper_legs | gluteus_maximus > hamstrings gluteus_medius | barbell flat_bench > dumbbell smith_machine | weight_reps | pair
kas-glute-bridge | strength push isolation intermediate upper_legs | gluteus_maximus > hamstrings | barbell flat_bench > smith_machine | weight_reps | pair
dumbbell-glute-bridge | strength push isolation beginner upper_legs | gluteus_maximus > hamstrings | dumbbell > kettlebell plates | weight_reps | pair
cable-romanian-deadlift | strength pull compound beginner upper_legs | hamstrings gluteus_maximus > erector_spinae | cable > resistance_band | weight_reps | pair
kettlebell-romanian-deadlift | strength pull compound beginner upper_legs | hamstrings gluteus_maximus > erector_spinae forearms | kettlebell > dumbbell | weight_reps | pair
smith-machine-romanian-deadlift | strength pull compound beginner upper_legs | hamstrings gluteus_maximus > erector_spinae | smith_machine > barbell | weight_reps | pair
staggered-stance-romanian-deadlift | strength pull compound intermediate upper_legs | hamstrings gluteus_maximus > gluteus_medius erector_spinae | dumbbell > kettlebell barbell | weight_reps | pair
landmine-romanian-deadlift | strength pull compound beginner upper_legs | hamstrings gluteus_maximus > erector_spinae | landmine barbell | weight_reps | pair
dumbbell-stiff-leg-deadlift | strength pull compound beginner upper_legs | hamstrings > gluteus_maximus erector_spinae | dumbbell > kettlebell | weight_reps | pair
seated-good-morning | strength pull isolation advanced upper_legs | erector_spinae > hamstrings gluteus_maximus | barbell flat_bench | weight_reps | pair
smith-machine-good-morning | strength pull compound intermediate upper_legs | hamstrings erector_spinae > gluteus_maximus | smith_machine > barbell | weight_reps | pair
cable-hip-flexion | strength pull isolation beginner upper_legs | hip_flexors > quadriceps | cable > loop_band | weight_reps | pair
glute-bridge-march | strength push isolation beginner upper_legs | gluteus_maximus > hamstrings transverse_abdominis | - | reps_only | main
side-lying-hip-adduction | strength pull isolation beginner upper_legs | adductors | - | reps_only | pair
adductor-rock-back | stretching dynamic isolation beginner upper_legs | adductors > hamstrings | - | duration | main
frankenstein-walk | stretching dynamic isolation beginner upper_legs | hamstrings > hip_flexors | - | duration | main
`;
