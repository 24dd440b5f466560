// Reads the structure of the exercise catalogue from the front end's source files: the plan
// rows (see frontend/src/workouts/catalog/plan.ts), the muscle pictures and the equipment keys.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pictures {

struct PlannedExercise {
  std::string sourceId;
  std::string category, forceType, mechanic, difficulty, bodyPart;
  std::vector<std::string> primary, secondary, equipment, alternatives;
  std::string exerciseType;
  std::string pictures;            // "pair", "main" or "pair=<sister>"
  std::vector<std::string> words;  // sourceId split at "-"

  bool has(const std::string& word) const;
  bool uses(const std::string& equipment_key) const;
  // The picture files the exercise names.
  std::vector<std::string> files() const;
  bool owns_pictures() const { return pictures == "pair" || pictures == "main"; }
};

struct CatalogSource {
  std::vector<PlannedExercise> exercises;
  std::map<std::string, std::string> muscle_images;     // muscle key -> file name
  std::map<std::string, std::string> equipment_images;  // equipment key -> file name
};

// Parses one plan row; throws std::runtime_error on a malformed row.
PlannedExercise parse_plan_row(const std::string& row);

// Reads the catalogue folder; throws std::runtime_error with the reason when it cannot.
CatalogSource read_catalog(const std::filesystem::path& catalog_dir);

}  // namespace pictures
