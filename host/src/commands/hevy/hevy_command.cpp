#include "commands/hevy/hevy_command.h"

#include <cstdint>

#include "build_settings.h"
#include "platform/http/http_client.h"
#include "platform/http/status_text.h"
#include "platform/json_parse.h"
#include "platform/unicode_space.h"
#include "platform/utf8_lossy.h"

namespace kelvara::commands {
namespace {

// The page count an answer announces: "page_count" when present, else "pageCount"; only a
// non-negative JSON integer counts, anything else means 1.
std::uint64_t page_count(const Json& answer) {
  if (!answer.is_object()) return 1;
  auto it = answer.find("page_count");
  if (it == answer.end()) it = answer.find("pageCount");
  if (it == answer.end()) return 1;
  if (it->is_number_unsigned()) return it->get<std::uint64_t>();
  if (it->is_number_integer() && it->get<std::int64_t>() >= 0)
    return static_cast<std::uint64_t>(it->get<std::int64_t>());
  return 1;
}

}  // namespace

Result<HevyPage> read_hevy_page(std::string_view body) {
  auto answer = parse_json(body);
  if (!answer) return Result<HevyPage>::fail(answer.error());
  HevyPage page;
  page.pages = page_count(answer.value());
  if (page.pages > kMaxHevyPages)
    return Result<HevyPage>::fail("Hevy API reported " + std::to_string(page.pages) + " pages, more than the " +
                                  std::to_string(kMaxHevyPages) + " this import reads");
  if (answer->is_object()) {
    auto list = answer->find("workouts");
    if (list != answer->end() && list->is_array()) page.workouts = std::move(*list);
  }
  return Result<HevyPage>::ok(std::move(page));
}

Outcome fetch_hevy_workouts(const std::string& api_key) { return fetch_hevy_workouts(api_key, build::kHevyApiBase); }

Outcome fetch_hevy_workouts(const std::string& api_key, const std::string& api_base,
                            std::chrono::milliseconds timeout) {
  const std::string key = trim_unicode_space(api_key);
  if (key.empty()) return Outcome::error("Missing Hevy API key");

  Json workouts = Json::array();
  for (std::uint64_t page = 1, pages = 1; page <= pages; ++page) {
    http::Request request;
    request.url = api_base + "/v1/workouts?page=" + std::to_string(page) + "&pageSize=10";
    request.headers = {{"api-key", key}, {"accept", "application/json"}};
    request.timeout = timeout;
    request.keep_answer_on_body_error = true;
    auto response = http::perform(request);
    if (!response) return Outcome::error(response.error());
    const bool success = response->status >= 200 && response->status <= 299;
    if (success && !response->body_error.empty()) return Outcome::error(response->body_error);
    if (!success)  // an error body that cannot be read counts as empty
      return Outcome::error("Hevy API error " + http::status_line(response->status) + ": " +
                            (response->body_error.empty() ? utf8_lossy(response->body) : std::string()));

    auto answer = read_hevy_page(response->body);
    if (!answer) return Outcome::error(answer.error());
    pages = answer->pages;
    for (auto& workout : answer->workouts) workouts.push_back(std::move(workout));
  }
  return Outcome::ok(std::move(workouts));
}

}  // namespace kelvara::commands
