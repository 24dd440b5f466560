// pictures: draws the exercise catalogue's pictures from the catalogue's own data.
//
//   pictures --catalog DIR --out DIR [--jobs N] [--only SLUG]... [--sheet-filter WORD]
//
// Reads the plan rows, muscles and equipment under DIR (frontend/src/workouts/catalog) and
// writes OUT/repdb/flat/<name>-start.webp, -peak.webp or -main.webp for every exercise,
// OUT/repdb/muscles/<muscle>.webp and OUT/repdb/equipment/<kind>.webp, removing pictures no
// longer named; OUT/families.txt (each exercise's movement pattern) and OUT/contact-sheet.png,
// a sample of the pictures at a glance. The output depends only on the input: the same
// catalogue always gives the same bytes.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "contact_sheet.h"
#include "encode.h"
#include "figure.h"
#include "render.h"

namespace fs = std::filesystem;
using namespace pictures;

namespace {

// Every picture that store() encodes uses this one value, so changing it can alter the bytes of
// the whole picture set at once.
constexpr float kQuality = 72;

// Unset fields have a meaning: jobs 0 asks for one worker per hardware thread, an empty only draws
// everything, and an empty sheet_filter takes an even sample for the contact sheet.
struct Options {
  fs::path catalog, out;
  unsigned jobs = 0;
  std::set<std::string> only;
  std::string sheet_filter;
};

[[noreturn]] void fail(const std::string& message) {
  std::cerr << "pictures: " << message << "\n";
  std::exit(1);
}

// The value() helper moves i on by reference, so the loop's own ++i then steps past the value.
// With "--jobs 4" at i = 1 it returns argv[2] and leaves i at 2, and parsing goes on at 3.
Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) fail("missing value after " + arg);
      return argv[++i];
    };
    if (arg == "--catalog")
      o.catalog = value();
    else if (arg == "--out")
      o.out = value();
    else if (arg == "--jobs")
      o.jobs = static_cast<unsigned>(std::stoul(value()));
    else if (arg == "--only")
      o.only.insert(value());
    else if (arg == "--sheet-filter")
      o.sheet_filter = value();
    else
      fail("unknown argument " + arg);
  }
  if (o.catalog.empty() || o.out.empty()) fail("usage: pictures --catalog DIR --out DIR [--jobs N] [--only SLUG]...");
  return o;
}

// Calls work once for each index below count and returns only after all workers have joined, so
// callers may capture locals by reference and read the results afterwards. Calls overlap, so work
// must lock whatever it shares. With count 3 and jobs 8 only three threads start; with count 0
// none do.
void run_parallel(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& work) {
  // hardware_concurrency() may return 0 when the number is unknown, and without the max no worker
  // would start.
  if (jobs == 0) jobs = std::max(1u, std::thread::hardware_concurrency());
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (unsigned j = 0; j < std::min<std::size_t>(jobs, count); ++j)
    workers.emplace_back([&] {
      // The atomic next++ yields the old value, so no two workers get the same index. Each worker
      // stops at its first value of count or more.
      for (std::size_t i; (i = next++) < count;) work(i);
    });
  for (auto& w : workers) w.join();
}

// The sheet filter: words separated by ",", each a part of a slug or a pattern's name; "@muscles" or
// "@equipment" shows those pictures only.
bool matches(const std::string& filter, const PlannedExercise& e, const Plan& plan) {
  // An empty word, as in "curl,,row", has to be skipped, because find("") succeeds in every string
  // and would select every exercise. A slug matches on any part of it, a family only as a whole.
  std::istringstream in(filter);
  for (std::string word; std::getline(in, word, ',');)
    if (!word.empty() && (e.sourceId.find(word) != std::string::npos || plan.family == word)) return true;
  return false;
}

// A name without a dot comes back whole, since rfind then gives npos and substr takes everything.
std::string stem(const std::string& file) { return file.substr(0, file.rfind('.')); }

}  // namespace

// All exercises are planned on this thread before anything is drawn, so an exercise with an
// unknown muscle or no pattern stops the run before any file is written.
int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  CatalogSource source;
  try {
    source = read_catalog(options.catalog);
  } catch (const std::exception& e) {
    fail(e.what());
  }

  // Every exercise's plan; an exercise without a pattern stops the build.
  std::vector<const PlannedExercise*> drawn;
  // plans[i] belongs to *drawn[i], so the two must always be pushed together. The pointers in
  // drawn refer into source.exercises, which must stay unchanged until main ends.
  std::vector<Plan> plans;
  std::ostringstream families;
  for (const auto& e : source.exercises) {
    for (const auto* list : {&e.primary, &e.secondary})
      for (const auto& m : *list)
        if (!known_muscle(m)) fail(e.sourceId + ": no place on the body for the muscle " + m);
    Plan plan;
    try {
      plan = plan_exercise(e);
    } catch (const std::exception& ex) {
      fail(e.sourceId + ": " + ex.what());
    }
    // This comes before the owns_pictures() test, so an exercise without pictures of its own is
    // still listed and must still be plannable.
    families << e.sourceId << " " << plan.family << "\n";
    if (!e.owns_pictures()) continue;
    // Later each surface is paired with files()[j] by index, so the plan and the catalogue have to
    // agree here on whether there is one "main" picture.
    if (plan.single != (e.pictures == "main")) fail(e.sourceId + ": the pattern draws the wrong number of pictures");
    drawn.push_back(&e);
    plans.push_back(std::move(plan));
  }

  const fs::path root = options.out / "repdb";
  std::mutex lock;
  std::set<fs::path> written;
  std::vector<std::string> errors;
  // Workers call this at the same time. A failed write is noted instead of ending the run, so the
  // other pictures are still made.
  auto store = [&](const fs::path& file, cairo_surface_t* surface) {
    const std::string bytes = encode_webp(surface, kQuality);
    // The lock covers the write and the shared written and errors; encoding happens before it, so
    // workers can encode side by side.
    std::lock_guard guard(lock);
    if (bytes.empty() || !write_if_changed(file, bytes))
      errors.push_back("cannot write " + file.string());
    else
      written.insert(file);
  };

  SheetBuilder sheet;
  std::mutex sheet_lock;
  // Aims at about 60 samples: 600 exercises give a step of 10. With 45 the division gives 0, and
  // the max keeps the modulo below from dividing by zero.
  const std::size_t sample_every = std::max<std::size_t>(1, drawn.size() / 60);
  run_parallel(drawn.size(), options.jobs, [&](std::size_t i) {
    const PlannedExercise& e = *drawn[i];
    if (!options.only.empty() && !options.only.count(e.sourceId)) return;
    std::vector<Surface> surfaces = render_exercise(e, plans[i]);
    const std::vector<std::string> files = e.files();
    // Files are stored first because the sheet takes the surfaces over by move a few lines down.
    for (std::size_t j = 0; j < surfaces.size(); ++j) store(root / "flat" / files[j], surfaces[j].get());
    const bool sampled =
        options.sheet_filter.empty() ? i % sample_every == 0 : matches(options.sheet_filter, e, plans[i]);
    if (sampled) {
      std::lock_guard guard(sheet_lock);
      // The number comes from the index, not from which worker finishes first: exercise 7 uses 14
      // and, for a second picture, 15.
      for (std::size_t j = 0; j < surfaces.size(); ++j) sheet.add(i * 2 + j, e.sourceId, std::move(surfaces[j]));
    }
  });

  // With --only, written holds just the chosen exercises, so the clean-up at the end of this block
  // would delete all the other pictures. The block is therefore skipped whole.
  if (options.only.empty()) {
    std::map<std::string, std::vector<std::string>> muscle_files;
    // Turns muscle-to-file into file-to-muscles, so a shared picture is drawn once. The map sorts
    // by file name, which keeps each index the same from run to run.
    for (const auto& [muscle, file] : source.muscle_images) muscle_files[file].push_back(muscle);
    std::vector<std::pair<std::string, std::vector<std::string>>> muscles(muscle_files.begin(), muscle_files.end());
    run_parallel(muscles.size(), options.jobs, [&](std::size_t i) {
      auto [file, keys] = muscles[i];
      // A picture shared by several muscles shows the one it is named after, if any.
      std::string own = stem(file);
      // File names use dashes where muscle keys use underscores: a file "lower-back.webp" would be
      // looked up as "lower_back".
      std::replace(own.begin(), own.end(), '-', '_');
      if (std::find(keys.begin(), keys.end(), own) != keys.end()) keys = {own};
      for (const auto& k : keys)
        if (!known_muscle(k)) fail("no place on the body for the muscle " + k);
      Surface surface = render_muscle(keys);
      store(root / "muscles" / file, surface.get());
      // Numbers from 100000 for muscles and 200000 for equipment stay clear of the exercises' i *
      // 2 + j while fewer than 50000 exercises are drawn.
      std::lock_guard guard(sheet_lock);
      if (options.sheet_filter.empty() || options.sheet_filter == "@muscles")
        sheet.add(100000 + i, stem(file), std::move(surface));
    });

    std::vector<std::pair<std::string, std::string>> equipment(source.equipment_images.begin(),
                                                               source.equipment_images.end());
    // Each kind of equipment is drawn as one exercise shows it: a chosen one where the first
    // exercise using it shows it poorly on its own.
    static const std::map<std::string, std::string> preferred{{"flat_bench", "dumbbell-bench-press"},
                                                              {"incline_bench", "incline-dumbbell-bench-press"},
                                                              {"decline_bench", "decline-bench-press"},
                                                              {"plyo_box", "box-jump"},
                                                              {"cable", "cable-curl"},
                                                              {"plates", "plate-front-raise"},
                                                              {"medicine_ball", "wall-ball"},
                                                              {"resistance_band", "band-pull-apart"},
                                                              {"dumbbell", "hammer-curl"},
                                                              {"kettlebell", "kettlebell-swing"},
                                                              {"dip_station", "chest-dip"},
                                                              {"leg_curl", "lying-leg-curl"}};
    std::vector<EquipmentSource> sources(equipment.size());
    // Looks at what the plan really draws, not at what the exercise lists. Scenery has an empty
    // key and so matches no named equipment.
    auto draws = [&](std::size_t j, const std::string& key) {
      for (const auto& prop : plans[j].props)
        if (prop.equipment == key) return true;
      return false;
    };
    for (std::size_t i = 0; i < equipment.size(); ++i) {
      const std::string& key = equipment[i].first;
      const auto choice = preferred.find(key);
      // The preferred exercise counts only if it is drawn and its plan has a prop with this key;
      // otherwise the next loop takes the first exercise in catalogue order that does. Both loops
      // stop once a source is set.
      for (std::size_t j = 0; j < drawn.size() && !sources[i].exercise; ++j)
        if (choice != preferred.end() && drawn[j]->sourceId == choice->second && draws(j, key))
          sources[i] = {drawn[j], plans[j]};
      for (std::size_t j = 0; j < drawn.size() && !sources[i].exercise; ++j)
        if (draws(j, key)) sources[i] = {drawn[j], plans[j]};
      if (!sources[i].exercise) fail("no exercise draws the equipment " + key);
    }
    run_parallel(equipment.size(), options.jobs, [&](std::size_t i) {
      Surface surface = render_equipment(equipment[i].first, sources[i]);
      store(root / "equipment" / equipment[i].second, surface.get());
      std::lock_guard guard(sheet_lock);
      if (options.sheet_filter.empty() || options.sheet_filter == "@equipment")
        sheet.add(200000 + i, stem(equipment[i].second), std::move(surface));
    });

    // Pictures no longer named by the catalogue go.
    for (const char* folder : {"flat", "muscles", "equipment"}) {
      // With the error_code, a folder that does not exist is simply passed over instead of
      // throwing.
      std::error_code ec;
      if (!fs::is_directory(root / folder, ec)) continue;
      for (const auto& entry : fs::directory_iterator(root / folder))
        if (!written.count(entry.path())) fs::remove(entry.path(), ec);
    }
  }
  // The workers have joined by now, so errors is read without the lock. Only the first message is
  // shown.
  if (!errors.empty()) fail(errors.front());

  if (!write_if_changed(options.out / "families.txt", families.str())) fail("cannot write families.txt");
  if (!sheet.write(options.out / "contact-sheet.png")) fail("cannot write the contact sheet");
  std::cout << "pictures: " << written.size() << " pictures in " << root.string() << "\n";
  return 0;
}
