/*
 * Turns TypeScript source text into records without a real parser, relying on the layout of that
 * text. read_catalog takes the rows between backticks in the plan files, passes each non-blank one
 * to parse_plan_row, and sorts the results by slug. keyed_images then scans two more files line by
 * line for keys and image names. Problems surface as exceptions, so a catalogue that is returned
 * has exercises and both image maps filled.
 */
#include "catalog_source.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace pictures {
namespace {

std::string read_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  // With only blanks there is no last character to find either, so the substr arithmetic below
  // needs this early return.
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// Splits at whitespace and drops a lone "-", which lets a column say "nothing here"; a hyphen
// inside a word stays.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;)
    if (w != "-") out.push_back(w);
  return out;
}

// "a b > c" gives left {a, b} and right {c}. Without ">" gt is npos, so substr(0, gt) takes the
// whole column and right ends up empty.
void split_list(const std::string& column, std::vector<std::string>& left, std::vector<std::string>& right) {
  const auto gt = column.find('>');
  left = words(column.substr(0, gt));
  right = gt == std::string::npos ? std::vector<std::string>{} : words(column.substr(gt + 1));
}

// Object keys of a TypeScript record literal and the image file each one names.
std::map<std::string, std::string> keyed_images(const std::string& text) {
  // Exactly two leading blanks are required, so properties nested deeper are not mistaken for
  // keys.
  static const std::regex key_line(R"re(^\s{2}([a-z_]+):\s*\{)re");
  static const std::regex image_line(R"re(image:\s*"([^"]+)")re");
  std::map<std::string, std::string> out;
  std::istringstream in(text);
  std::string key;
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, key_line)) key = m[1];
    // The key is remembered across lines, so the image may stand on the key's own line or a later
    // one. Images before the first key are skipped, and a second image under one key replaces the
    // first.
    if (!key.empty() && std::regex_search(line, m, image_line)) out[key] = m[1];
  }
  return out;
}

}  // namespace

bool PlannedExercise::has(const std::string& word) const {
  return std::find(words.begin(), words.end(), word) != words.end();
}

bool PlannedExercise::uses(const std::string& key) const {
  return std::find(equipment.begin(), equipment.end(), key) != equipment.end();
}

std::vector<std::string> PlannedExercise::files() const {
  if (pictures == "main") return {sourceId + "-main.webp"};
  // "pair=" is five characters, so "pair=goblet-squat" yields goblet-squat-start.webp and
  // goblet-squat-peak.webp; plain "pair" uses the exercise's own slug.
  const std::string slug = pictures.starts_with("pair=") ? pictures.substr(5) : sourceId;
  return {slug + "-start.webp", slug + "-peak.webp"};
}

PlannedExercise parse_plan_row(const std::string& row) {
  std::vector<std::string> columns;
  std::istringstream in(row);
  for (std::string c; std::getline(in, c, '|');) columns.push_back(trim(c));
  // getline yields no column after a trailing "|", so "a|b|c|d|e|" counts as five and is rejected.
  // Columns past the sixth are ignored.
  if (columns.size() < 6) throw std::runtime_error("plan row with too few columns: " + row);
  PlannedExercise e;
  e.sourceId = columns[0];
  const auto header = words(columns[1]);
  // words() drops "-", so a placeholder among these five values fails the count.
  if (header.size() != 5) throw std::runtime_error("plan row without its five values: " + row);
  e.category = header[0];
  e.forceType = header[1];
  e.mechanic = header[2];
  e.difficulty = header[3];
  e.bodyPart = header[4];
  split_list(columns[2], e.primary, e.secondary);
  split_list(columns[3], e.equipment, e.alternatives);
  e.exerciseType = columns[4];
  e.pictures = columns[5];
  if (e.pictures != "main" && e.pictures != "pair" && !e.pictures.starts_with("pair="))
    throw std::runtime_error("plan row with unknown pictures column: " + row);
  // Ruling out empty parts here means the split below cannot put an empty word into e.words.
  static const std::regex slug("^[a-z0-9]+(-[a-z0-9]+)*$");
  if (!std::regex_match(e.sourceId, slug)) throw std::runtime_error("plan row with a bad slug: " + row);
  std::istringstream id(e.sourceId);
  for (std::string w; std::getline(id, w, '-');) e.words.push_back(w);
  return e;
}

CatalogSource read_catalog(const std::filesystem::path& dir) {
  CatalogSource source;
  std::vector<std::filesystem::path> plan_files;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "plan"))
    if (entry.path().extension() == ".ts") plan_files.push_back(entry.path());
  // Directory order is unspecified; sorting makes the reading order, and so which bad row is
  // reported first, repeatable.
  std::sort(plan_files.begin(), plan_files.end());
  for (const auto& file : plan_files) {
    const std::string text = read_text(file);
    // A single backtick gives open == close and is refused like none at all.
    const auto open = text.find('`'), close = text.rfind('`');
    if (open == std::string::npos || close == open) throw std::runtime_error("no plan rows in " + file.string());
    std::istringstream rows(text.substr(open + 1, close - open - 1));
    for (std::string line; std::getline(rows, line);) {
      // Files are read in binary, so this also strips the "\r" of Windows line endings.
      line = trim(line);
      if (!line.empty()) source.exercises.push_back(parse_plan_row(line));
    }
  }
  std::sort(source.exercises.begin(), source.exercises.end(),
            [](const PlannedExercise& a, const PlannedExercise& b) { return a.sourceId < b.sourceId; });
  source.muscle_images = keyed_images(read_text(dir / "muscles.ts"));
  source.equipment_images = keyed_images(read_text(dir / "equipment.ts"));
  // keyed_images returns an empty map when no line matches, so a changed file layout is caught
  // here.
  if (source.exercises.empty() || source.muscle_images.empty() || source.equipment_images.empty())
    throw std::runtime_error("the catalogue in " + dir.string() + " is empty");
  return source;
}

}  // namespace pictures
