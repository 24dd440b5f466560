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
// ArgError with the exact text the page receives.
class ArgReader {
 public:
  ArgReader(std::string command, const Json& payload);

  std::string text(const char* key) const;
  // A JSON array of any values.
  Json list(const char* key) const;
  // A record from an object by field name or an array in field order; returns an object
  // with every field of the record (absent optional fields as null).
  Json record(const char* key, const RecordSpec& spec) const;
  // A list whose every element is such a record.
  Json records(const char* key, const RecordSpec& spec) const;

 private:
  const Json& require(const char* key) const;
  [[noreturn]] void fail(const char* key, const std::string& reason) const;

  std::string command_;
  Json payload_;
};

// Converts `value` to a record of `spec`; throws std::invalid_argument with the reason.
Json read_record(const Json& value, const RecordSpec& spec);

}  // namespace kelvara::commands
