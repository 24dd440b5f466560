/*
 * Checks how a request path finds its compressed asset and how the asset is unpacked, first on a
 * small table built in memory and then on the table linked into the program. The small table's
 * contents name their own paths, so a wrong lookup shows up in the unpacked text. The linked table
 * is compared with the front end's build directory, and its page with the expected markup.
 */
#include "shell/asset_table.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "support/temp_dir.h"

namespace kelvara {
namespace {

using testing::read_file;

// The buffer starts at the encoder's upper bound plus some room; the encoder then sets `size` to
// the bytes written, and the rest is cut off.
std::string brotli(const std::string& text) {
  std::string out(BrotliEncoderMaxCompressedSize(text.size()) + 64, '\0');
  std::size_t size = out.size();
  EXPECT_TRUE(BrotliEncoderCompress(5, 22, BROTLI_MODE_GENERIC, text.size(),
                                    reinterpret_cast<const std::uint8_t*>(text.data()), &size,
                                    reinterpret_cast<std::uint8_t*>(out.data())));
  out.resize(size);
  return out;
}

// The output buffer is exactly the recorded size, which decompress() requires. A failure is
// reported with the path, and the caller still gets a string of that length.
std::string read(const AssetTable& table, const AssetEntry& entry) {
  std::string out(entry.size, '\0');
  EXPECT_TRUE(table.decompress(entry, {reinterpret_cast<unsigned char*>(out.data()), out.size()})) << entry.path;
  return out;
}

// A small table built the way the generator builds one.
struct Fixture {
  std::vector<std::string> paths{"/a b.webp", "/about.html", "/assets/app.js", "/docs/index.html", "/index.html"};
  std::string blob;
  std::vector<AssetEntry> entries;
  Fixture() {
    for (const auto& p : paths) {
      std::string stored = brotli("content of " + p);
      // The offset is the blob's length before this stream is appended. The entry points at the
      // text held in `paths`, so the fixture must outlive its entries, and `paths` must not
      // change.
      entries.push_back({p.c_str(), blob.size(), stored.size(), ("content of " + p).size()});
      blob += stored;
    }
  }
  AssetTable table() const { return AssetTable(entries, reinterpret_cast<const unsigned char*>(blob.data())); }
};

TEST(AssetTable, RequestsFallBackThroughHtmlIndexAndThePage) {
  Fixture f;
  AssetTable table = f.table();
  // The path is percent-decoded, then tried as it is, with ".html" and with "/index.html", and at
  // last the main page answers. So "/about" finds "/about.html", "/docs" finds its index, and an
  // unknown deep link gets the page. The broken escape in "/a%2" matches nothing and gets the page
  // too.
  const struct {
    const char* request;
    const char* served;
  } cases[] = {
      {"/assets/app.js", "/assets/app.js"},
      {"/about.html", "/about.html"},
      {"/about", "/about.html"},
      {"/docs", "/docs/index.html"},
      {"/index.html", "/index.html"},
      {"/", "/index.html"},
      {"", "/index.html"},
      {"/boards/123/deep-link", "/index.html"},
      {"/assets/APP.js", "/index.html"},  // exact match only
      {"/a%20b.webp", "/a b.webp"},
      {"/%61bout", "/about.html"},
      {"/a%2", "/index.html"},
  };
  for (const auto& c : cases) {
    const AssetEntry* entry = table.resolve(c.request);
    ASSERT_NE(entry, nullptr) << c.request;
    EXPECT_STREQ(entry->path, c.served) << c.request;
    EXPECT_EQ(read(table, *entry), std::string("content of ") + c.served);
  }
  // The first two entries are "/a b.webp" and "/about.html", so there is no page to fall back on
  // and the lookup gives null.
  AssetTable without_page(std::span(f.entries).first(2), reinterpret_cast<const unsigned char*>(f.blob.data()));
  EXPECT_EQ(without_page.resolve("/missing"), nullptr);
}

TEST(AssetTable, DamagedStreamsAndWrongSizesFail) {
  Fixture f;
  // Copies the entry, so each damaged variant below starts from correct figures.
  AssetEntry entry = f.table().find("/about.html")[0];
  std::string out(entry.size, '\0');
  auto buffer = [&](std::size_t n) { return std::span(reinterpret_cast<unsigned char*>(out.data()), n); };
  // A buffer one byte short is refused, not partly filled.
  EXPECT_FALSE(f.table().decompress(entry, buffer(entry.size - 1)));
  AssetEntry longer = entry;
  longer.size += 1;  // the stream ends before the recorded size
  out.resize(longer.size);
  EXPECT_FALSE(f.table().decompress(longer, buffer(longer.size)));
  AssetEntry truncated = entry;
  // Two bytes off the stored stream leave it without its end, although the buffer has the right
  // size.
  truncated.stored_size -= 2;
  EXPECT_FALSE(f.table().decompress(truncated, buffer(entry.size)));
}

TEST(AssetTable, MimeTypesFollowTheExtension) {
  const struct {
    const char* path;
    const char* type;
  } cases[] = {
      {"/index.html", "text/html"},
      {"/assets/index-DcOoWB8h.js", "text/javascript"},
      {"/assets/index-MEHwps-w.css", "text/css"},
      {"/favicon.png", "image/png"},
      {"/repdb/flat/squat-start.webp", "image/webp"},
      {"/vite.svg", "image/svg+xml"},
      {"/LOGO.PNG", "image/png"},
      {"/data.bin", "application/octet-stream"},
      {"/html", "application/octet-stream"},
  };
  for (const auto& c : cases) EXPECT_EQ(asset_mime_type(c.path), c.type) << c.path;
}

TEST(AssetTable, PercentDecoding) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"/a%20b", "/a b"}, {"%2Fx%2f", "/x/"},     {"100%", "100%"},
               {"%zz%4", "%zz%4"}, {"%C3%A8", "\xC3\xA8"}, {"plain", "plain"}};
  for (const auto& c : cases) EXPECT_EQ(percent_decode(c.in), c.out) << c.in;
}

// The linked-in table is the front end's build output, file for file.
TEST(EmbeddedAssets, HoldTheFrontEndBuildExactly) {
  const AssetTable& table = embedded_assets();
  // read() fails the test for an entry that does not unpack, whether or not a file on disk matches
  // it.
  for (const AssetEntry& entry : table.entries()) EXPECT_EQ(read(table, entry).size(), entry.size) << entry.path;
  const std::filesystem::path dist = KELVARA_FRONTEND_DIST;
  int files = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(dist)) {
    if (!file.is_regular_file()) continue;
    ++files;
    // Table paths start with a slash and use forward slashes, so the relative file path is brought
    // into that form.
    const std::string path = "/" + std::filesystem::relative(file.path(), dist).generic_string();
    const AssetEntry* entry = table.find(path);
    ASSERT_NE(entry, nullptr) << path;
    EXPECT_EQ(read(table, *entry), read_file(file.path())) << path;
  }
  // Keeps an empty build directory from passing, as the loop would then check nothing.
  EXPECT_GE(files, 3);
}

TEST(EmbeddedAssets, PageHasTheExpectedStructure) {
  const AssetTable& table = embedded_assets();
  const AssetEntry* page = table.find("/index.html");
  ASSERT_NE(page, nullptr);
  const std::string html = read(table, *page);
  // In this order: doctype, html lang "en", charset, icon, viewport, dark color scheme,
  // title, module script, stylesheet, the first frame's head script, and in the body an
  // empty #root followed by the script that draws the first frame into it.
  const std::regex structure(
      R"re(^<!doctype html>\s*<html lang="en">\s*<head>\s*<meta charset="UTF-8" />\s*)re"
      R"re(<link rel="icon" type="image/png" href="/favicon.png" />\s*)re"
      R"re(<meta name="viewport" content="width=device-width, initial-scale=1.0" />\s*)re"
      R"re(<meta name="color-scheme" content="dark" />\s*<title>Kelvara</title>\s*)re"
      R"re(<script type="module" crossorigin src="(/assets/[^"]+\.js)"></script>\s*)re"
      R"re(<link rel="stylesheet" crossorigin href="(/assets/[^"]+\.css)">\s*)re"
      R"re(<script src="(/assets/first-frame-head-[^"]+\.js)"></script>\s*</head>\s*)re"
      R"re(<body>\s*<div id="root"></div>\s*<script src="(/assets/first-frame-[^"]+\.js)"></script>\s*)re"
      R"re(</body>\s*</html>\s*$)re",
      std::regex::icase);
  std::smatch match;
  // regex_match has to cover the whole page, so an extra tag anywhere fails. The groups refer to
  // the text in `html`, which must stay alive and unchanged while they are read.
  ASSERT_TRUE(std::regex_match(html, match, structure)) << html;
  // The groups are, in order, the module script, the stylesheet, the head script and the body
  // script, so only the second is CSS.
  for (int i : {1, 2, 3, 4}) {
    const AssetEntry* asset = table.find(match[i].str());
    ASSERT_NE(asset, nullptr) << match[i];
    EXPECT_EQ(asset_mime_type(asset->path), i == 2 ? "text/css" : "text/javascript");
  }
  EXPECT_NE(table.find("/favicon.png"), nullptr);
}

}  // namespace
}  // namespace kelvara
