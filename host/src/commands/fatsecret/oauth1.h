#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/http/form_encoding.h"
#include "platform/result.h"

namespace kelvara::commands::oauth1 {

// An ordered list of parameter pairs; names may repeat.
using Params = http::FormPairs;

// RFC 3986 encoding of the UTF-8 bytes: A-Z a-z 0-9 - . _ ~ kept, all else %XX (upper case).
std::string percent_encode_unreserved(std::string_view text);
// %XX (either case) decoded, other text kept ("+" stays "+"), invalid UTF-8 as U+FFFD.
std::string percent_decode_lossy(std::string_view text);

// 32 characters of A-Z a-z 0-9 from the operating system's random source.
std::string random_nonce();
// Whole seconds since 1970 in decimal; fails when the clock reads an earlier time.
Result<std::string> unix_timestamp_string();

// oauth_consumer_key, oauth_nonce, oauth_signature_method, oauth_timestamp, oauth_version,
// then oauth_token when given, then `extra` in order.
Result<Params> base_params(const std::string& consumer_key, const Params& extra,
                           const std::optional<std::string>& token);

// The HMAC-SHA1 signature (Base64, 28 characters) of a request with these parameters.
std::string signature(std::string_view method, std::string_view url, const Params& params,
                      std::string_view consumer_secret, std::optional<std::string_view> token_secret);

// A form-encoded answer (name=value pairs joined by "&"), every piece kept.
Params parse_form_pairs(std::string_view body);
std::optional<std::string> find_pair_value(const Params& params, std::string_view name);

}  // namespace kelvara::commands::oauth1
