// embedgen: turns folders of web assets into Brotli streams and a sorted index that
// the host links in.
//
//   embedgen --out-dir DIR [--quality Q] [--jobs N] [--depfile FILE] PREFIX=ROOT...
//
// Every regular file below ROOT is stored under PREFIX + "/" + its relative path
// ("/" maps ROOT's files to the site root). Writes DIR/assets.bin (the streams, one
// after another), DIR/assets_index.cpp (the sorted table) and DIR/assets_blob.S (which
// pulls assets.bin in with .incbin). Files are rewritten only when their content changes.
#include <brotli/encode.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One PREFIX=ROOT argument. The prefix carries no trailing slash, so the site root is the empty
// string.
struct Input {
  std::string prefix;
  fs::path root;
};

// Filled in two stages: collect sets the path and file, then compress sets the stream and size.
struct Asset {
  std::string path;  // site path
  fs::path file;
  std::string stored;  // Brotli stream
  // Length in bytes before compression; the stored length is that of the stream.
  std::uint64_t size = 0;
};

// The output folder and at least one input are required. An empty depfile means none is written,
// and 0 jobs means one worker per hardware thread.
struct Options {
  fs::path out_dir;
  fs::path depfile;
  int quality = 5;
  unsigned jobs = 0;
  std::vector<Input> inputs;
};

// Ends the whole process, also when called from a compression worker, so callers need no error
// path after it.
[[noreturn]] void fail(const std::string& message) {
  std::cerr << "embedgen: " << message << "\n";
  std::exit(1);
}

std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) fail("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes `content` unless the file already holds exactly that (keeps timestamps, so
// nothing downstream rebuilds for an unchanged table).
void write_if_changed(const fs::path& file, const std::string& content) {
  std::error_code ec;
  // If the existence check itself fails, the file counts as absent and is written anew.
  if (fs::exists(file, ec) && read_file(file) == content) return;
  // The temporary file sits beside its target, so the rename stays on one file system and replaces
  // the old content in one step.
  const fs::path temp = file.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) fail("cannot write " + temp.string());
  }
  // The stream went out of scope above and has flushed its buffer, so the file is closed before it
  // takes the target's name.
  fs::rename(temp, file, ec);
  if (ec) fail("cannot replace " + file.string() + ": " + ec.message());
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the next argument and moves i past it, so the loop does not read an option's value as
    // an option.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) fail("missing value after " + arg);
      return argv[++i];
    };
    if (arg == "--out-dir") {
      o.out_dir = value();
    } else if (arg == "--depfile") {
      o.depfile = value();
    } else if (arg == "--quality") {
      // Text that is not a number makes stoi throw, which main turns into an error exit; the range
      // is checked once the loop has ended.
      o.quality = std::stoi(value());
    } else if (arg == "--jobs") {
      o.jobs = static_cast<unsigned>(std::stoul(value()));
    } else if (auto eq = arg.find('='); eq != std::string::npos && arg.starts_with("/")) {
      // Splits at the first equals sign, so the folder name may contain more of them. "/app/=dist"
      // gives the prefix "/app", and "/=dist" gives an empty one.
      std::string prefix = arg.substr(0, eq);
      while (prefix.ends_with("/")) prefix.pop_back();
      o.inputs.push_back({prefix, arg.substr(eq + 1)});
    } else {
      fail("unknown argument " + arg);
    }
  }
  if (o.out_dir.empty() || o.inputs.empty()) fail("usage: embedgen --out-dir DIR [--quality Q] PREFIX=ROOT...");
  if (o.quality < 0 || o.quality > 11) fail("quality must be 0 to 11");
  return o;
}

// Lists the files of all inputs in path order and, through watched, the folders visited, which the
// depfile needs.
std::vector<Asset> collect(const std::vector<Input>& inputs, std::vector<fs::path>& watched) {
  std::vector<Asset> assets;
  for (const auto& input : inputs) {
    std::error_code ec;
    if (!fs::is_directory(input.root, ec)) fail("not a folder: " + input.root.string());
    watched.push_back(input.root);
    for (auto it = fs::recursive_directory_iterator(input.root); it != fs::recursive_directory_iterator(); ++it) {
      if (it->is_directory()) watched.push_back(it->path());
      if (!it->is_regular_file()) continue;
      std::string relative = fs::relative(it->path(), input.root).generic_string();
      // The slash is added here, which is why prefixes are kept without one: "/app" with "js/a.js"
      // gives "/app/js/a.js", and the empty prefix gives "/js/a.js".
      assets.push_back({input.prefix + "/" + relative, it->path(), {}, 0});
    }
  }
  // Directory iteration has no fixed order, so sorting also makes the output repeatable. It puts
  // equal paths side by side, which the duplicate search below depends on.
  std::sort(assets.begin(), assets.end(), [](const Asset& a, const Asset& b) { return a.path < b.path; });
  auto dup =
      std::adjacent_find(assets.begin(), assets.end(), [](const Asset& a, const Asset& b) { return a.path == b.path; });
  if (dup != assets.end()) fail("two files map to " + dup->path);
  return assets;
}

void compress(Asset& asset, int quality) {
  const std::string content = read_file(asset.file);
  asset.size = content.size();
  // The floor of 64 keeps room in the buffer when the bound for a very small or empty file is
  // tiny.
  std::size_t bound = std::max<std::size_t>(BrotliEncoderMaxCompressedSize(content.size()), 64);
  asset.stored.resize(bound);
  // Passed in as the buffer's capacity and set by the encoder to the number of bytes produced, to
  // which the buffer is then cut.
  std::size_t written = bound;
  if (!BrotliEncoderCompress(quality, BROTLI_MAX_WINDOW_BITS, BROTLI_MODE_GENERIC, content.size(),
                             reinterpret_cast<const std::uint8_t*>(content.data()), &written,
                             reinterpret_cast<std::uint8_t*>(asset.stored.data())))
    fail("compression failed for " + asset.file.string());
  asset.stored.resize(written);
}

void compress_all(std::vector<Asset>& assets, int quality, unsigned jobs) {
  // hardware_concurrency may return 0 when the count is unknown, so at least one worker is used.
  if (jobs == 0) jobs = std::max(1u, std::thread::hardware_concurrency());
  // Hands each index to exactly one worker. As the vector itself is not resized meanwhile, the
  // workers touch separate assets and need no lock.
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (unsigned j = 0; j < std::min<std::size_t>(jobs, assets.size()); ++j)
    workers.emplace_back([&] {
      // Each worker takes one index past the end before it stops: with 3 assets and 2 workers the
      // counter finishes at 5.
      for (std::size_t i; (i = next++) < assets.size();) compress(assets[i], quality);
    });
  for (auto& w : workers) w.join();
}

// A C++ string literal holding `text` exactly (octal escapes for anything unusual).
std::string cpp_literal(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (std::isalnum(c) || std::string_view("/._-+~@ ").find(static_cast<char>(c)) != std::string_view::npos) {
      out.push_back(static_cast<char>(c));
    } else {
      // Three octal digits are the most an escape can hold, so a digit that follows is not
      // absorbed. A quote becomes \042, and the longest result fits with its terminator in 5
      // bytes.
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    }
  }
  return out + "\"";
}

std::string index_source(const std::vector<Asset>& assets) {
  std::ostringstream s;
  s << "// Generated by embedgen: the embedded assets, sorted by path.\n"
    << "#include <array>\n\n#include \"shell/asset_table.h\"\n\n"
    << "extern \"C\" const unsigned char kelvara_assets_blob[];\n\n"
    << "namespace kelvara {\nnamespace {\n"
    << "constexpr std::array<AssetEntry, " << assets.size() << "> kEntries{{\n";
  // Offsets are the running sum of stream lengths, so the streams must be joined in this same
  // order. Streams of 100 and 40 bytes start at 0 and 100.
  std::uint64_t offset = 0;
  for (const auto& a : assets) {
    s << "    {" << cpp_literal(a.path) << ", " << offset << "u, " << a.stored.size() << "u, " << a.size << "u},\n";
    offset += a.stored.size();
  }
  s << "}};\n}  // namespace\n\n"
    << "const AssetTable& embedded_assets() {\n"
    << "  static const AssetTable table(kEntries, kelvara_assets_blob);\n"
    << "  return table;\n}\n\n}  // namespace kelvara\n";
  return s.str();
}

std::string blob_source(const fs::path& bin) {
  std::string quoted;
  // The path is made absolute so that .incbin does not depend on the folder the assembler runs in.
  for (char c : fs::absolute(bin).string()) {
    if (c == '"' || c == '\\') quoted.push_back('\\');
    quoted.push_back(c);
  }
  // The extra zero byte keeps the symbol from being empty when there are no assets. The last
  // section tells the linker that this object needs no executable stack.
  return "# Generated by embedgen: the embedded assets' Brotli streams.\n"
         "  .section .rodata.kelvara_assets,\"a\"\n"
         "  .global kelvara_assets_blob\n"
         "  .type kelvara_assets_blob, @object\n"
         "  .balign 16\n"
         "kelvara_assets_blob:\n"
         "  .incbin \"" +
         quoted +
         "\"\n"
         "  .byte 0\n"
         "  .size kelvara_assets_blob, .-kelvara_assets_blob\n"
         "  .section .note.GNU-stack,\"\",@progbits\n";
}

std::string make_escape(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == ' ' || c == '\\' || c == '#' || c == ':') out.push_back('\\');
    if (c == '$') out.push_back('$');
    out.push_back(c);
  }
  return out;
}

// Every input file and folder (a folder changes when files are added or removed).
std::string depfile_text(const fs::path& target, const std::vector<Asset>& assets,
                         const std::vector<fs::path>& watched) {
  std::string s = make_escape(fs::absolute(target).string()) + ":";
  for (const auto& dir : watched) s += " \\\n  " + make_escape(fs::absolute(dir).string());
  for (const auto& a : assets) s += " \\\n  " + make_escape(fs::absolute(a.file).string());
  return s + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options options = parse(argc, argv);
    std::vector<fs::path> watched;
    std::vector<Asset> assets = collect(options.inputs, watched);
    compress_all(assets, options.quality, options.jobs);

    fs::create_directories(options.out_dir);
    std::string blob;
    // Joins the streams in the order of the sorted list, as the offsets in the index assume.
    for (const auto& a : assets) blob += a.stored;
    const fs::path bin = options.out_dir / "assets.bin";
    const fs::path index = options.out_dir / "assets_index.cpp";
    write_if_changed(bin, blob);
    write_if_changed(options.out_dir / "assets_blob.S", blob_source(bin));
    write_if_changed(index, index_source(assets));
    // The index is the rule's target, standing for all the outputs of a run.
    if (!options.depfile.empty()) write_if_changed(options.depfile, depfile_text(index, assets, watched));

    std::uint64_t total = 0;
    for (const auto& a : assets) total += a.size;
    std::cout << "embedgen: " << assets.size() << " assets, " << total << " bytes stored in " << blob.size()
              << " (quality " << options.quality << ")\n";
  } catch (const std::exception& e) {
    // Receives exceptions from the file system calls and from number parsing, so these end with
    // the same message format and exit code as other errors.
    fail(e.what());
  }
  return 0;
}
