/*
 * Checks a command's JSON payload against field specs and words the errors the page sees.
 * ArgReader looks up each key, and convert() checks the value by its FieldKind, going through
 * read_record() for nested records, which calls convert() again for their fields. These inner
 * functions throw std::invalid_argument with the bare reason; arguments() catches it and fail()
 * adds the key and the command. Results are new JSON values, except that list() returns a
 * reference into the payload.
 */
#include "commands/args.h"

namespace kelvara::commands {
namespace {

// Names the value that was found: 5 gives "integer `5`", true gives "boolean `true`", and a string
// keeps its JSON quotes. Arrays and objects are named by kind alone, without their content.
std::string describe(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return std::string("boolean `") + (v.get<bool>() ? "true" : "false") + "`";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "integer `" + v.dump() + "`";
    case Json::value_t::number_float:
      return "floating point `" + v.dump() + "`";
    case Json::value_t::string:
      return "string " + v.dump();
    case Json::value_t::array:
      return "sequence";
    default:
      return "map";
  }
}

[[noreturn]] void invalid_type(const Json& v, const std::string& expected) {
  throw std::invalid_argument("invalid type: " + describe(v) + ", expected " + expected);
}

Json convert(const Json& v, const FieldSpec& field);

Json text_pair(const Json& v) {
  if (!v.is_array()) invalid_type(v, "a tuple of size 2");
  if (v.size() != 2)
    throw std::invalid_argument("invalid length " + std::to_string(v.size()) + ", expected a tuple of size 2");
  // Both elements must be strings: ["a", 1] fails with "invalid type: integer `1`, expected a
  // string".
  for (const auto& e : v)
    if (!e.is_string()) invalid_type(e, "a string");
  return v;
}

Json convert(const Json& v, const FieldSpec& field) {
  // For an optional field an explicit null counts as left out. A required field goes on to the
  // check of its kind, where only Any accepts null.
  if (field.optional && v.is_null()) return nullptr;
  switch (field.kind) {
    case FieldKind::Text:
      if (!v.is_string()) invalid_type(v, "a string");
      return v;
    case FieldKind::Any:
      return v;
    case FieldKind::List:
      if (!v.is_array()) invalid_type(v, "a sequence");
      return v;
    case FieldKind::TextPairs: {
      if (!v.is_array()) invalid_type(v, "a sequence");
      Json out = Json::array();
      for (const auto& e : v) out.push_back(text_pair(e));
      return out;
    }
    case FieldKind::Record:
      // `nested` is dereferenced without a check, so a spec of kind Record or Records must set it.
      return read_record(v, *field.nested);
    case FieldKind::Records: {
      if (!v.is_array()) invalid_type(v, "a sequence");
      Json out = Json::array();
      for (const auto& e : v) out.push_back(read_record(e, *field.nested));
      return out;
    }
  }
  return v;
}

}  // namespace

// Accepts an object by field name or an array by position. Keys of the object that the spec does
// not name are ignored and do not reach the result.
Json read_record(const Json& value, const RecordSpec& spec) {
  const std::size_t n = spec.fields.size();
  Json out = Json::object();
  if (value.is_object()) {
    for (const auto& f : spec.fields) {
      auto it = value.find(f.name);
      if (it == value.end()) {
        if (!f.optional) throw std::invalid_argument(std::string("missing field `") + f.name + "`");
        out[f.name] = nullptr;
      } else {
        out[f.name] = convert(*it, f);
      }
    }
    return out;
  }
  if (value.is_array()) {
    // The array form needs a place for each field, optional ones included: with four fields, three
    // elements are refused, and a field without a value must be given as null.
    if (value.size() < n)
      throw std::invalid_argument("invalid length " + std::to_string(value.size()) + ", expected struct " + spec.name +
                                  " with " + std::to_string(n) + " elements");
    if (value.size() > n)
      throw std::invalid_argument("invalid length " + std::to_string(value.size()) +
                                  ", expected fewer elements in array");
    for (std::size_t i = 0; i < n; ++i) out[spec.fields[i].name] = convert(value[i], spec.fields[i]);
    return out;
  }
  invalid_type(value, std::string("struct ") + spec.name);
}

namespace {
// Stands in for a payload that is not an object, so that lookups find no key and report it as
// missing. It has to be a lasting object because payload_ is a reference.
const Json kNoKeys = Json::object();
}

ArgReader::ArgReader(std::string command, const Json& payload)
    : command_(std::move(command)), payload_(payload.is_object() ? payload : kNoKeys) {}

void ArgReader::fail(const char* key, const std::string& reason) const {
  throw ArgError("invalid args `" + std::string(key) + "` for command `" + command_ + "`: " + reason);
}

const Json& ArgReader::require(const char* key) const {
  auto it = payload_.find(key);
  if (it == payload_.end()) fail(key, "command " + command_ + " missing required key " + key);
  return *it;
}

std::string ArgReader::text(const char* key) const {
  const Json& v = require(key);
  if (!v.is_string()) fail(key, "invalid type: " + describe(v) + ", expected a string");
  return v.get<std::string>();
}

const Json& ArgReader::list(const char* key) const {
  const Json& v = require(key);
  if (!v.is_array()) fail(key, "invalid type: " + describe(v) + ", expected a sequence");
  return v;
}

Json ArgReader::arguments(const std::vector<FieldSpec>& fields) const {
  Json out = Json::object();
  for (const auto& field : fields) {
    // An optional argument may be left out.
    if (field.optional && !payload_.contains(field.name)) {
      // The key is still written, so callers can index the result by any name in `fields`.
      out[field.name] = nullptr;
      continue;
    }
    // A missing required argument fails here with its own text. Only conversion errors need the
    // wrapping below.
    const Json& v = require(field.name);
    try {
      out[field.name] = convert(v, field);
    } catch (const std::invalid_argument& e) {
      fail(field.name, e.what());
    }
  }
  return out;
}

}  // namespace kelvara::commands
