/*
 * Normalises, filters and lower-cases the names of folder entries. Plain ASCII names take a short
 * path that needs no ICU; when normalising or lower-casing, the others are converted to UTF-16 and
 * back.
 */
#include "commands/file_scan/scan_names.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>

#include "platform/utf8_lossy.h"

namespace kelvara::commands {
namespace {

bool is_ascii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string scan_entry_name(std::string_view bytes) {
  if (is_ascii(bytes)) return std::string(bytes);  // ASCII is valid and already composed
  std::string text = utf8_lossy(bytes);
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  // Without the normaliser the name is kept as repaired UTF-8 rather than dropped.
  if (U_FAILURE(status)) return text;
  icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
  if (nfc->isNormalized(unicode, status) && U_SUCCESS(status)) return text;
  // A failed check leaves an error in `status`, and ICU calls do nothing when given one, so it is
  // cleared before composing.
  status = U_ZERO_ERROR;
  icu::UnicodeString composed = nfc->normalize(unicode, status);
  if (U_FAILURE(status)) return text;
  std::string out;
  composed.toUTF8String(out);
  return out;
}

bool is_skipped_entry_name(std::string_view name) {
  // Matched whole and with case: "Thumbs.db" is skipped, "thumbs.db" is not.
  static constexpr std::array<std::string_view, 10> kSkipped{
      "Icon\r",    "@eaDir",     "#recycle",    "@Recycle",     "Thumbs.db",
      "#snapshot", "lost+found", "desktop.ini", "$RECYCLE.BIN", "System Volume Information"};
  if (!name.empty() && name.front() == '.') return true;
  return std::find(kSkipped.begin(), kSkipped.end(), name) != kSkipped.end();
}

std::string lower_case_name(std::string_view name) {
  if (is_ascii(name)) {
    std::string out(name);
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
  }
  icu::UnicodeString unicode =
      icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())));
  // The root locale keeps "I" becoming "i" even on a Turkish system.
  unicode.toLower(icu::Locale::getRoot());
  std::string out;
  unicode.toUTF8String(out);
  return out;
}

}  // namespace kelvara::commands
