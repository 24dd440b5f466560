// Exercise structure, quads, lunges and calves. Row format: see ../plan.ts.
export const PLAN_ROWS = `
back-squat | strength push compound intermediate upper_legs | quadriceps gluteus_maximus > adductors hamstrings erector_spinae | barbell > smith_machine dumbbell | weight_reps | pair | old: back-squat-barbell back_squat_barbell
pause-squat | strength push compound advanced upper_legs | quadriceps gluteus_maximus > adductors erector_spinae | barbell | weight_reps | pair=back-squat | old: pause-squat-barbell pause_squat_barbell
front-squat | strength push compound advanced upper_legs | quadriceps > gluteus_maximus erector_spinae rectus_abdominis | barbell > smith_machine kettlebell | weight_reps | pair | old: front-squat-barbell front_squat_barbell
box-squat | strength push compound intermediate upper_legs | quadriceps gluteus_maximus > hamstrings adductors | barbell plyo_box > smith_machine | weight_reps | pair | old: box-squat-barbell box_squat_barbell
zercher-squat | strength push compound advanced upper_legs | quadriceps gluteus_maximus > rectus_abdominis biceps_brachii erector_spinae | barbell | weight_reps | pair | old: zercher-squat-barbell zercher_squat_barbell
goblet-squat | strength push compound beginner upper_legs | quadriceps gluteus_maximus > adductors rectus_abdominis | dumbbell > kettlebell | weight_reps | pair | old: goblet-squat-dumbbell goblet_squat_dumbbell
kettlebell-goblet-squat | strength push compound beginner upper_legs | quadriceps gluteus_maximus > adductors rectus_abdominis | kettlebell > dumbbell | weight_reps | pair | old: goblet-squat-kettlebell goblet_squat_kettlebell
dumbbell-squat | strength push compound beginner upper_legs | quadriceps gluteus_maximus > adductors hamstrings | dumbbell > kettlebell | weight_reps | pair | old: squat-dumbbell squat_dumbbell
smith-machine-squat | strength push compound beginner upper_legs | quadriceps gluteus_maximus > hamstrings adductors | smith_machine > barbell | weight_reps | pair | old: squat-smith squat_smith
landmine-squat | strength push compound beginner upper_legs | quadriceps gluteus_maximus > rectus_abdominis | landmine barbell | weight_reps | pair | old: squat-landmine squat_landmine
bodyweight-squat | strength push compound beginner upper_legs | quadriceps gluteus_maximus > hamstrings adductors | - | reps_only | pair | old: squat-bodyweight squat_bodyweight
pistol-squat | strength push compound advanced upper_legs | quadriceps gluteus_maximus > gluteus_medius hip_flexors | - > suspension_trainer | reps_only | pair | old: pistol-squat-bodyweight pistol_squat_bodyweight
sissy-squat | strength push isolation advanced upper_legs | quadriceps > hip_flexors | - > plates | reps_only | pair | old: sissy-squat-bodyweight sissy_squat_bodyweight
hack-squat | strength push compound beginner upper_legs | quadriceps > gluteus_maximus adductors | hack_squat > leg_press smith_machine | weight_reps | pair | old: hack-squat-machine hack_squat_machine
barbell-hack-squat | strength push compound intermediate upper_legs | quadriceps > gluteus_maximus hamstrings forearms | barbell > hack_squat | weight_reps | pair | old: hack-squat-barbell hack_squat_barbell
leg-press | strength push compound beginner upper_legs | quadriceps gluteus_maximus > hamstrings adductors | leg_press > hack_squat | weight_reps | pair | old: leg-press-machine leg_press_machine
single-leg-press | strength push compound beginner upper_legs | quadriceps gluteus_maximus > hamstrings | leg_press | weight_reps | pair | old: single-leg-press-machine single_leg_press_machine
wide-stance-leg-press | strength push compound beginner upper_legs | gluteus_maximus adductors > quadriceps hamstrings | leg_press | weight_reps | pair | old: wide-stance-leg-press-machine wide_stance_leg_press_machine
wall-sit | strength static isolation beginner upper_legs | quadriceps > gluteus_maximus | - > stability_ball | duration | main | old: wall-sit-bodyweight wall_sit_bodyweight
leg-extension | strength push isolation beginner upper_legs | quadriceps | leg_extension > resistance_band | weight_reps | pair | old: leg-extension-machine leg_extension_machine
single-leg-extension | strength push isolation beginner upper_legs | quadriceps | leg_extension | weight_reps | pair | old: single-leg-extension-machine single_leg_extension_machine
split-squat | strength push compound beginner upper_legs | quadriceps gluteus_maximus > hamstrings adductors | - > dumbbell | reps_only | pair | old: split-squat-bodyweight split_squat_bodyweight
dumbbell-split-squat | strength push compound beginner upper_legs | quadriceps gluteus_maximus > hamstrings adductors | dumbbell > kettlebell | weight_reps | pair | old: split-squat-dumbbell split_squat_dumbbell
bulgarian-split-squat | strength push compound intermediate upper_legs | quadriceps gluteus_maximus > adductors hamstrings gluteus_medius | dumbbell flat_bench > barbell kettlebell smith_machine | weight_reps | pair | old: bulgarian-split-squat-dumbbell bulgarian_split_squat_dumbbell
barbell-bulgarian-split-squat | strength push compound advanced upper_legs | quadriceps gluteus_maximus > adductors hamstrings | barbell flat_bench > smith_machine | weight_reps | pair | old: bulgarian-split-squat-barbell bulgarian_split_squat_barbell
smith-machine-split-squat | strength push compound beginner upper_legs | quadriceps gluteus_maximus > hamstrings | smith_machine > barbell | weight_reps | pair | old: split-squat-smith split_squat_smith
forward-lunge | strength push compound beginner upper_legs | quadriceps gluteus_maximus > hamstrings adductors | - > dumbbell | reps_only | pair | old: forward-lunge-bodyweight forward_lunge_bodyweight
reverse-lunge | strength push compound beginner upper_legs | gluteus_maximus quadriceps > hamstrings adductors | - > dumbbell | reps_only | pair | old: reverse-lunge-bodyweight reverse_lunge_bodyweight
dumbbell-reverse-lunge | strength push compound beginner upper_legs | gluteus_maximus quadriceps > hamstrings adductors | dumbbell > kettlebell barbell | weight_reps | pair | old: reverse-lunge-dumbbell reverse_lunge_dumbbell
walking-lunge | strength push compound beginner upper_legs | quadriceps gluteus_maximus > hamstrings adductors gluteus_medius | - > dumbbell | reps_only | pair | old: walking-lunge-bodyweight walking_lunge_bodyweight
dumbbell-walking-lunge | strength push compound intermediate upper_legs | quadriceps gluteus_maximus > hamstrings adductors | dumbbell > kettlebell barbell | weight_reps | pair | old: walking-lunge-dumbbell walking_lunge_dumbbell
barbell-lunge | strength push compound intermediate upper_legs | quadriceps gluteus_maximus > hamstrings adductors | barbell > smith_machine | weight_reps | pair
lateral-lunge | strength push compound beginner upper_legs | adductors quadriceps > gluteus_maximus | - > dumbbell kettlebell | reps_only | pair
dumbbell-lateral-lunge | strength push compound intermediate upper_legs | adductors quadriceps > gluteus_maximus | dumbbell > kettlebell | weight_reps | pair
curtsy-lunge | strength push compound beginner upper_legs | gluteus_medius quadriceps > gluteus_maximus adductors | - > dumbbell | reps_only | pair
cossack-squat | strength push compound intermediate upper_legs | adductors quadriceps > gluteus_maximus hamstrings | - > kettlebell | reps_only | pair
step-up | strength push compound beginner upper_legs | quadriceps gluteus_maximus > hamstrings gluteus_medius | plyo_box > flat_bench | reps_only | pair
dumbbell-step-up | strength push compound beginner upper_legs | quadriceps gluteus_maximus > hamstrings | dumbbell plyo_box > flat_bench | weight_reps | pair
barbell-step-up | strength push compound intermediate upper_legs | quadriceps gluteus_maximus > hamstrings | barbell plyo_box > flat_bench | weight_reps | pair
lateral-step-up | strength push compound beginner upper_legs | quadriceps gluteus_medius > gluteus_maximus | plyo_box > dumbbell | reps_only | pair
suspension-squat | strength push compound beginner upper_legs | quadriceps gluteus_maximus | suspension_trainer > rings | reps_only | pair
standing-calf-raise | strength push isolation beginner lower_legs | gastrocnemius > soleus | standing_calf_raise_machine > smith_machine dumbbell | weight_reps | pair
seated-calf-raise | strength push isolation beginner lower_legs | soleus > gastrocnemius | seated_calf_raise_machine > dumbbell | weight_reps | pair
donkey-calf-raise | strength push isolation intermediate lower_legs | gastrocnemius > soleus | donkey_calf_raise_machine > smith_machine | weight_reps | pair
smith-machine-calf-raise | strength push isolation beginner lower_legs | gastrocnemius > soleus | smith_machine plates > standing_calf_raise_machine | weight_reps | pair
leg-press-calf-raise | strength push isolation beginner lower_legs | gastrocnemius > soleus | leg_press > standing_calf_raise_machine | weight_reps | pair
single-leg-dumbbell-calf-raise | strength push isolation beginner lower_legs | gastrocnemius > soleus | dumbbell plates > kettlebell | weight_reps | pair
barbell-calf-raise | strength push isolation intermediate lower_legs | gastrocnemius > soleus | barbell plates > smith_machine | weight_reps | pair
bodyweight-calf-raise | strength push isolation beginner lower_legs | gastrocnemius > soleus | - > plates | reps_only | pair
tibialis-raise | strength pull isolation beginner lower_legs | soleus > gastrocnemius | - > plates | reps_only | pair
standing-quad-stretch | stretching static isolation beginner upper_legs | quadriceps > hip_flexors | - | duration | main
side-lying-quad-stretch | stretching static isolation beginner upper_legs | quadriceps > hip_flexors | - | duration | main
kneeling-hip-flexor-stretch | stretching static isolation beginner upper_legs | hip_flexors > quadriceps | - | duration | main
couch-stretch | stretching static compound intermediate upper_legs | quadriceps hip_flexors | - > flat_bench | duration | main
wall-calf-stretch | stretching static isolation beginner lower_legs | gastrocnemius > soleus | - | duration | main
bent-knee-calf-stretch | stretching static isolation beginner lower_legs | soleus > gastrocnemius | - | duration | main
step-calf-stretch | stretching static isolation beginner lower_legs | gastrocnemius > soleus | plyo_box > plates | duration | main
kneeling-shin-stretch | stretching static isolation beginner lower_legs | soleus > quadriceps | - | duration | main
ankle-circles | stretching dynamic isolation beginner lower_legs | gastrocnemius soleus | - | duration | main
low-bar-squat | strength push compound advanced upper_legs | gluteus_maximus quadriceps > hamstrings adductors erector_spinae | barbell | weight_reps | pair
pin-squat | strength push compound advanced upper_legs | quadriceps gluteus_maximus > adductors erector_spinae | barbell | weight_reps | pair
heel-elevated-goblet-squat | strength push compound beginner upper_legs | quadriceps > gluteus_maximus adductors | dumbbell plates > kettlebell | weight_reps | pair
double-kettlebell-front-squat | strength push compound intermediate upper_legs | quadriceps gluteus_maximus > rectus_abdominis erector_spinae | kettlebell > dumbbell | weight_reps | pair
dumbbell-front-squat | strength push compound intermediate upper_legs | quadriceps gluteus_maximus > rectus_abdominis | dumbbell > kettlebell | weight_reps | pair
smith-machine-front-squat | strength push compound intermediate upper_legs | quadriceps > gluteus_maximus | smith_machine > barbell | weight_reps | pair
reverse-hack-squat | strength push compound beginner upper_legs | gluteus_maximus quadriceps > hamstrings | hack_squat > smith_machine | weight_reps | pair
narrow-stance-leg-press | strength push compound beginner upper_legs | quadriceps > gluteus_maximus | leg_press > hack_squat | weight_reps | pair
barbell-split-squat | strength push compound intermediate upper_legs | quadriceps gluteus_maximus > hamstrings adductors | barbell > smith_machine | weight_reps | pair
front-foot-elevated-split-squat | strength push compound intermediate upper_legs | quadriceps gluteus_maximus > adductors | dumbbell plates > plyo_box | weight_reps | pair
dumbbell-forward-lunge | strength push compound beginner upper_legs | quadriceps gluteus_maximus > hamstrings adductors | dumbbell > kettlebell | weight_reps | pair
barbell-reverse-lunge | strength push compound intermediate upper_legs | gluteus_maximus quadriceps > hamstrings adductors | barbell > smith_machine | weight_reps | pair
smith-machine-reverse-lunge | strength push compound beginner upper_legs | gluteus_maximus quadriceps > hamstrings | smith_machine > barbell | weight_reps | pair
landmine-reverse-lunge | strength push compound beginner upper_legs | gluteus_maximus quadriceps > rectus_abdominis hamstrings | landmine barbell | weight_reps | pair
deficit-reverse-lunge | strength push compound intermediate upper_legs | gluteus_maximus quadriceps > hamstrings adductors | dumbbell plates > plyo_box | weight_reps | pair
dumbbell-curtsy-lunge | strength push compound intermediate upper_legs | gluteus_medius quadriceps > gluteus_maximus adductors | dumbbell > kettlebell | weight_reps | pair
front-rack-walking-lunge | strength push compound advanced upper_legs | quadriceps gluteus_maximus > rectus_abdominis hamstrings | barbell > kettlebell | weight_reps | pair
seated-dumbbell-calf-raise | strength push isolation beginner lower_legs | soleus > gastrocnemius | dumbbell flat_bench > seated_calf_raise_machine | weight_reps | pair
hack-squat-calf-raise | strength push isolation beginner lower_legs | gastrocnemius > soleus | hack_squat > leg_press | weight_reps | pair
skater-squat | strength push compound advanced upper_legs | quadriceps gluteus_maximus > gluteus_medius hamstrings | - > dumbbell | reps_only | pair
reverse-nordic | strength pull isolation advanced upper_legs | quadriceps > hip_flexors | - | reps_only | pair
low-lunge-stretch | stretching static compound beginner upper_legs | hip_flexors > quadriceps adductors | - | duration | main
knee-to-wall-ankle-stretch | stretching static isolation beginner lower_legs | soleus gastrocnemius | - | duration | main
`;
