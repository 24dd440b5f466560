#include "platform/json_parse.h"

namespace kelvara {

Result<Json> parse_json(std::string_view text) {
  try {
    return Result<Json>::ok(Json::parse(text));
  } catch (const Json::exception& e) {
    return Result<Json>::fail(std::string("error decoding response body: ") + e.what());
  }
}

}  // namespace kelvara
