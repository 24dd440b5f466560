#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/json.h"

namespace kelvara::commands {

// The full argument-error text, ready to answer.
struct ArgError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class FieldKind {
  Text,       // JSON string
  Any,        // any JSON value
  List,       // JSON array of any values
  TextPairs,  // array of [text, text]
  Record,     // a record of `nested`
  Records,    // array of records of `nested`
};

struct RecordSpec;

struct FieldSpec {
  const char* name;
  FieldKind kind;
  bool optional = false;
  const RecordSpec* nested = nullptr;
};

struct RecordSpec {
  const char* name;  // as in the reader's texts: "struct <name>"
  std::vector<FieldSpec> fields;
};

// Reads one command's arguments from its payload by camelCase key. Every read throws
// ArgError with the exact text the page receives. The reader refers to the payload, which
// must outlive it.
class ArgReader {
 public:
  ArgReader(std::string command, const Json& payload);
  ArgReader(std::string command, Json&& payload) = delete;

  std::string text(const char* key) const;
  // A JSON array of any values.
  const Json& list(const char* key) const;
  // Every argument of `fields` in order, as an object by name; an optional one that is left
  // out is null. A record is read from an
  // object by field name or an array in field order, and has every field of its spec
  // (absent optional fields as null).
  Json arguments(const std::vector<FieldSpec>& fields) const;

 private:
  const Json& require(const char* key) const;
  [[noreturn]] void fail(const char* key, const std::string& reason) const;

  std::string command_;
  const Json& payload_;
};

// Converts `value` to a record of `spec`; throws std::invalid_argument with the reason.
Json read_record(const Json& value, const RecordSpec& spec);

}  // namespace kelvara::commands
