// Exercise structure, full body: olympic lifts, conditioning, cardio, plyometrics. Row format: see ../plan.ts.
export const PLAN_ROWS = `
clean | olympic pull compound advanced full_body | quadriceps gluteus_maximus trapezius > hamstrings erector_spinae anterior_deltoid forearms | barbell plates | weight_reps | pair | old: clean-barbell clean_barbell
power-clean | olympic pull compound advanced full_body | gluteus_maximus hamstrings trapezius > quadriceps erector_spinae forearms | barbell plates | weight_reps | pair | old: power-clean-barbell power_clean_barbell
hang-clean | olympic pull compound advanced full_body | quadriceps gluteus_maximus trapezius > hamstrings erector_spinae forearms | barbell | weight_reps | pair | old: hang-clean-barbell hang_clean_barbell
hang-power-clean | olympic pull compound intermediate full_body | gluteus_maximus hamstrings trapezius > quadriceps erector_spinae forearms | barbell > dumbbell | weight_reps | pair | old: hang-power-clean-barbell hang_power_clean_barbell
clean-and-jerk | olympic push compound advanced full_body | quadriceps gluteus_maximus anterior_deltoid triceps_brachii > trapezius hamstrings erector_spinae | barbell plates | weight_reps | pair | old: clean-and-jerk-barbell clean_and_jerk_barbell
snatch | olympic pull compound advanced full_body | quadriceps gluteus_maximus trapezius anterior_deltoid > hamstrings erector_spinae triceps_brachii | barbell plates | weight_reps | pair | old: snatch-barbell snatch_barbell
power-snatch | olympic pull compound advanced full_body | gluteus_maximus hamstrings trapezius > anterior_deltoid erector_spinae quadriceps | barbell plates | weight_reps | pair | old: power-snatch-barbell power_snatch_barbell
hang-snatch | olympic pull compound advanced full_body | gluteus_maximus trapezius anterior_deltoid > hamstrings quadriceps erector_spinae | barbell | weight_reps | pair | old: hang-snatch-barbell hang_snatch_barbell
split-jerk | olympic push compound advanced full_body | anterior_deltoid triceps_brachii quadriceps > gluteus_maximus trapezius | barbell | weight_reps | pair | old: split-jerk-barbell split_jerk_barbell
push-jerk | olympic push compound advanced full_body | anterior_deltoid triceps_brachii quadriceps > lateral_deltoid trapezius | barbell | weight_reps | pair | old: push-jerk-barbell push_jerk_barbell
push-press | olympic push compound intermediate full_body | anterior_deltoid triceps_brachii > quadriceps gluteus_maximus lateral_deltoid | barbell > dumbbell kettlebell | weight_reps | pair | old: push-press-barbell push_press_barbell
clean-pull | olympic pull compound intermediate full_body | hamstrings gluteus_maximus trapezius > erector_spinae quadriceps forearms | barbell plates | weight_reps | pair | old: clean-pull-barbell clean_pull_barbell
snatch-pull | olympic pull compound intermediate full_body | hamstrings gluteus_maximus trapezius > erector_spinae quadriceps forearms | barbell plates | weight_reps | pair | old: snatch-pull-barbell snatch_pull_barbell
dumbbell-snatch | olympic pull compound intermediate full_body | gluteus_maximus anterior_deltoid > hamstrings trapezius quadriceps obliques | dumbbell > kettlebell | weight_reps | pair | old: snatch-dumbbell snatch_dumbbell
thruster | strength push compound intermediate full_body | quadriceps anterior_deltoid gluteus_maximus > triceps_brachii rectus_abdominis | barbell > dumbbell kettlebell | weight_reps | pair | old: thruster-barbell thruster_barbell
dumbbell-thruster | strength push compound intermediate full_body | quadriceps anterior_deltoid gluteus_maximus > triceps_brachii | dumbbell > kettlebell | weight_reps | pair | old: thruster-dumbbell thruster_dumbbell
kettlebell-clean | strength pull compound intermediate full_body | gluteus_maximus hamstrings > forearms biceps_brachii trapezius | kettlebell > dumbbell | weight_reps | pair | old: clean-kettlebell clean_kettlebell
kettlebell-clean-and-press | strength push compound intermediate full_body | gluteus_maximus anterior_deltoid > hamstrings triceps_brachii trapezius | kettlebell > dumbbell | weight_reps | pair | old: clean-and-press-kettlebell clean_and_press_kettlebell
kettlebell-snatch | strength pull compound advanced full_body | gluteus_maximus hamstrings anterior_deltoid > trapezius forearms erector_spinae | kettlebell > dumbbell | weight_reps | pair | old: snatch-kettlebell snatch_kettlebell
dumbbell-clean-and-press | strength push compound intermediate full_body | gluteus_maximus anterior_deltoid quadriceps > triceps_brachii trapezius hamstrings | dumbbell > kettlebell | weight_reps | pair | old: clean-and-press-dumbbell clean_and_press_dumbbell
man-maker | strength push compound advanced full_body | pectoralis_major quadriceps anterior_deltoid > latissimus_dorsi triceps_brachii rectus_abdominis | dumbbell | weight_reps | pair | old: man-maker-dumbbell man_maker_dumbbell
devil-press | strength push compound advanced full_body | gluteus_maximus anterior_deltoid pectoralis_major > hamstrings triceps_brachii | dumbbell | weight_reps | pair | old: devil-press-dumbbell devil_press_dumbbell
turkish-get-up | strength push compound advanced full_body | anterior_deltoid obliques gluteus_maximus > triceps_brachii quadriceps transverse_abdominis | kettlebell > dumbbell | weight_reps | main | old: turkish-get-up-kettlebell turkish_get_up_kettlebell
wall-ball | strength push compound intermediate full_body | quadriceps gluteus_maximus anterior_deltoid > triceps_brachii rectus_abdominis | medicine_ball | weight_reps | pair | old: wall-ball-medicine-ball wall_ball_medicine_ball
ball-slam | strength pull compound beginner full_body | latissimus_dorsi rectus_abdominis > anterior_deltoid triceps_brachii gluteus_maximus | slam_ball > medicine_ball | weight_reps | pair | old: slam-ball-slam slam_ball_slam
overhead-squat | strength push compound advanced full_body | quadriceps gluteus_maximus anterior_deltoid > trapezius erector_spinae rectus_abdominis | barbell > dumbbell | weight_reps | pair | old: overhead-squat-barbell overhead_squat_barbell
burpee | strength push compound intermediate full_body | quadriceps pectoralis_major > gluteus_maximus triceps_brachii anterior_deltoid rectus_abdominis | - | reps_only | pair | old: burpee-bodyweight burpee_bodyweight
bear-crawl | strength dynamic compound beginner full_body | anterior_deltoid quadriceps > transverse_abdominis triceps_brachii | - | reps_only | main | old: bear-crawl-bodyweight bear_crawl_bodyweight
sled-push | strength push compound intermediate full_body | quadriceps gluteus_maximus > gastrocnemius hamstrings triceps_brachii | sled plates | weight_reps | main | old: push-sled push_sled
sled-pull | strength pull compound intermediate full_body | hamstrings gluteus_maximus latissimus_dorsi > biceps_brachii forearms | sled plates | weight_reps | main | old: pull-sled pull_sled
farmers-walk | strength static compound beginner full_body | forearm_flexors trapezius > forearms gluteus_maximus quadriceps transverse_abdominis | dumbbell > kettlebell trap_bar | weight_duration | main
box-jump | plyometrics push compound intermediate upper_legs | quadriceps gluteus_maximus > gastrocnemius hamstrings | plyo_box | reps_only | pair
depth-jump | plyometrics push compound advanced upper_legs | quadriceps gluteus_maximus gastrocnemius > hamstrings | plyo_box | reps_only | pair
jump-squat | plyometrics push compound intermediate upper_legs | quadriceps gluteus_maximus > gastrocnemius hamstrings | - > dumbbell | reps_only | pair
running | cardio dynamic compound beginner full_body | quadriceps hamstrings gastrocnemius > gluteus_maximus hip_flexors | - > treadmill | distance_duration | main
treadmill-running | cardio dynamic compound beginner full_body | quadriceps hamstrings gastrocnemius > gluteus_maximus | treadmill | distance_duration | main
incline-treadmill-walk | cardio dynamic compound beginner full_body | gluteus_maximus gastrocnemius > hamstrings quadriceps | treadmill > stair_climber | distance_duration | main
rowing-machine | cardio pull compound beginner full_body | latissimus_dorsi quadriceps > rhomboids biceps_brachii hamstrings erector_spinae | rower | distance_duration | main
stationary-cycling | cardio dynamic compound beginner full_body | quadriceps > hamstrings gluteus_maximus gastrocnemius | stationary_bike > air_bike | distance_duration | main
elliptical-trainer | cardio dynamic compound beginner full_body | quadriceps gluteus_maximus > hamstrings gastrocnemius anterior_deltoid | elliptical | distance_duration | main
air-bike-sprint | cardio dynamic compound intermediate full_body | quadriceps gluteus_maximus > anterior_deltoid triceps_brachii hamstrings | air_bike > stationary_bike | duration | main
stair-climbing | cardio dynamic compound beginner full_body | quadriceps gluteus_maximus > gastrocnemius hamstrings | stair_climber > treadmill | duration | main
jump-rope | cardio dynamic compound beginner full_body | gastrocnemius soleus > quadriceps forearms anterior_deltoid | jump_rope | duration | main
double-under | cardio dynamic compound advanced full_body | gastrocnemius soleus > quadriceps forearms | jump_rope | duration | main
battle-rope-waves | cardio dynamic compound intermediate full_body | anterior_deltoid > forearms latissimus_dorsi rectus_abdominis | battle_rope | duration | main
battle-rope-slams | cardio dynamic compound intermediate full_body | latissimus_dorsi anterior_deltoid > rectus_abdominis gluteus_maximus | battle_rope | duration | main
jumping-jacks | cardio dynamic compound beginner full_body | gastrocnemius lateral_deltoid > abductors adductors | - | duration | main
high-knees | cardio dynamic compound beginner full_body | hip_flexors quadriceps > gastrocnemius rectus_abdominis | - | duration | main
butt-kicks | cardio dynamic compound beginner full_body | hamstrings > gastrocnemius quadriceps | - | duration | main
shadow-boxing | cardio dynamic compound beginner full_body | anterior_deltoid > obliques triceps_brachii gastrocnemius | - | duration | main
full-body-stretching | stretching static compound beginner full_body | hamstrings hip_flexors pectoralis_major > latissimus_dorsi quadriceps | - | duration | main | old: stretching full_body_stretching | hevy: 527DA061
worlds-greatest-stretch | stretching dynamic compound intermediate full_body | hip_flexors hamstrings > obliques adductors | - | duration | main
inchworm | stretching dynamic compound beginner full_body | hamstrings > anterior_deltoid rectus_abdominis | - | duration | main
downward-dog | stretching static compound beginner full_body | hamstrings gastrocnemius > latissimus_dorsi anterior_deltoid | - | duration | main
deep-squat-hold | stretching static compound beginner full_body | adductors gluteus_maximus > soleus erector_spinae | - | duration | main
standing-overhead-reach | stretching static compound beginner full_body | latissimus_dorsi > obliques anterior_deltoid | - | duration | main
spiderman-lunge | stretching dynamic compound beginner full_body | hip_flexors adductors > hamstrings | - | duration | main
sumo-deadlift-high-pull | strength pull compound intermediate full_body | gluteus_maximus trapezius > hamstrings lateral_deltoid quadriceps | barbell > kettlebell | weight_reps | pair
dumbbell-hang-clean | strength pull compound intermediate full_body | gluteus_maximus trapezius > hamstrings quadriceps forearms | dumbbell > kettlebell | weight_reps | pair
kettlebell-thruster | strength push compound intermediate full_body | quadriceps anterior_deltoid > gluteus_maximus triceps_brachii | kettlebell > dumbbell | weight_reps | pair
clean-and-press | strength push compound intermediate full_body | gluteus_maximus anterior_deltoid trapezius > hamstrings triceps_brachii quadriceps | barbell > dumbbell | weight_reps | pair
landmine-thruster | strength push compound beginner full_body | quadriceps anterior_deltoid > gluteus_maximus triceps_brachii | landmine barbell | weight_reps | pair
american-kettlebell-swing | strength dynamic compound intermediate full_body | gluteus_maximus hamstrings anterior_deltoid > erector_spinae latissimus_dorsi | kettlebell > dumbbell | weight_reps | pair
medicine-ball-overhead-throw | strength push compound beginner full_body | latissimus_dorsi anterior_deltoid > rectus_abdominis triceps_brachii | medicine_ball > slam_ball | weight_reps | pair
slam-ball-over-the-shoulder | strength pull compound intermediate full_body | gluteus_maximus erector_spinae > hamstrings obliques trapezius | slam_ball > medicine_ball | weight_reps | pair
dumbbell-overhead-squat | strength push compound advanced full_body | quadriceps gluteus_maximus > anterior_deltoid obliques transverse_abdominis | dumbbell > kettlebell | weight_reps | pair
kettlebell-figure-eight | strength dynamic compound intermediate full_body | obliques gluteus_maximus > forearms hamstrings | kettlebell | weight_reps | main
backward-sled-drag | strength pull compound intermediate full_body | quadriceps > gastrocnemius forearms | sled plates | weight_reps | main
squat-thrust | strength push compound beginner full_body | quadriceps rectus_abdominis > pectoralis_major hip_flexors | - | reps_only | pair
crab-walk | strength dynamic compound beginner full_body | triceps_brachii gluteus_maximus > posterior_deltoid hamstrings | - | reps_only | main
sun-salutation | stretching dynamic compound beginner full_body | hamstrings erector_spinae > pectoralis_major hip_flexors | - | duration | main
`;
