#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/json.h"
#include "platform/utf8_lossy.h"

namespace kelvara::commands {

// Reads the AI service's answer stream: blocks separated by two line feeds, each
// "data: " and one JSON object of type "token", "done" or "error", relayed as the events
// kelvara-ai-token {content}, kelvara-ai-done {creditsRemaining, tokensUsed} and
// kelvara-ai-error (a bare string). Text after the last separator is never parsed.
class AiStreamParser {
 public:
  using Emit = std::function<void(const std::string& event, const Json& payload)>;
  static constexpr std::size_t kMaxPending = 1 << 20;

  explicit AiStreamParser(Emit emit, std::size_t max_pending = kMaxPending)
      : emit_(std::move(emit)), max_pending_(max_pending) {}

  // Takes the next bytes. Returns false when the text waiting for a separator has grown
  // past the bound; the stream should then be abandoned.
  bool feed(std::string_view bytes);

 private:
  void handle_block(std::string_view block);

  Emit emit_;
  std::size_t max_pending_;
  Utf8StreamDecoder decoder_;
  std::string buffer_;
  std::size_t scanned_ = 0;  // bytes of buffer_ already searched for a separator
};

}  // namespace kelvara::commands
