/*
 * Turns the raw bytes of the AI's answer into page events. feed() decodes them, appends the text
 * to buffer_, hands each stretch that ends in two line feeds to handle_block(), and keeps the rest
 * for the next call. handle_block() emits at most one event for a block and silently drops what it
 * cannot read. The decoder, buffer_ and scanned_ carry over between calls, so a parser serves a
 * single stream and its bytes must come in order.
 */
#include "commands/ai/ai_stream_parser.h"

#include <cstdint>
#include <limits>

#include "platform/json_parse.h"
#include "platform/unicode_space.h"

namespace kelvara::commands {
namespace {

// A member that is a JSON integer within the signed 64-bit range, else 0.
std::int64_t integer_member(const Json& object, const char* name) {
  auto it = object.find(name);
  if (it == object.end()) return 0;
  // This test comes first because is_number_integer() is true for unsigned numbers too.
  // 9223372036854775808 is one past the signed limit and gives 0.
  if (it->is_number_unsigned()) {
    auto value = it->get<std::uint64_t>();
    return value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
               ? static_cast<std::int64_t>(value)
               : 0;
  }
  if (it->is_number_integer()) return it->get<std::int64_t>();
  return 0;
}

}  // namespace

bool AiStreamParser::feed(std::string_view bytes) {
  buffer_ += decoder_.feed(bytes);
  std::size_t start = 0;
  for (;;) {
    // The search steps back one byte because a separator can be split between two calls: after
    // "ab\n" scanned_ is 3, the next search starts at 2, and a "\n" that arrives then completes
    // the pair.
    std::size_t from = std::max(start, scanned_ > 0 ? scanned_ - 1 : 0);
    std::size_t at = buffer_.find("\n\n", from);
    if (at == std::string::npos) break;
    handle_block(std::string_view(buffer_).substr(start, at - start));
    start = at + 2;
    scanned_ = start;
  }
  buffer_.erase(0, start);
  scanned_ = buffer_.size();
  // Finished blocks are gone by now, so the bound applies to the unfinished text alone.
  return buffer_.size() <= max_pending_;
}

void AiStreamParser::handle_block(std::string_view raw) {
  std::string block = trim_unicode_space(raw);
  if (block.size() < 6 || !block.starts_with("data: ")) return;
  auto parsed = try_parse_json(std::string_view(block).substr(6));
  if (!parsed || !parsed->is_object()) return;
  const Json& event = *parsed;
  auto type = event.find("type");
  if (type == event.end() || !type->is_string()) return;

  try {
    const std::string& kind = type->get_ref<const std::string&>();
    if (kind == "token") {
      auto content = event.find("content");
      if (content != event.end() && content->is_string()) emit_("kelvara-ai-token", {{"content", *content}});
    } else if (kind == "done") {
      emit_("kelvara-ai-done", {{"creditsRemaining", integer_member(event, "creditsRemaining")},
                                {"tokensUsed", integer_member(event, "tokensUsed")}});
    } else if (kind == "error") {
      auto message = event.find("message");
      emit_("kelvara-ai-error",
            Json(message != event.end() && message->is_string() ? message->get<std::string>() : "Unknown error"));
    }
  } catch (const std::exception&) {
    // A failure to deliver an event does not end the stream.
  }
}

}  // namespace kelvara::commands
