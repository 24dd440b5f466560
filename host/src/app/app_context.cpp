/*
 * Assembles the read-only start-up context from compiled-in settings, the linked icon bytes and
 * the embedded assets, checking each part that could be unusable. The build can run on a thread
 * with a larger stack: a job on the caller's stack carries the builder in and the context or error
 * text out. The caller reads the job only after joining that thread.
 */
#include "app/app_context.h"

#include <pthread.h>

#include <charconv>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "app/fatal.h"
#include "build_settings.h"
#include "shell/app_origin.h"

extern "C" const unsigned char kelvara_window_icon[];
extern "C" const unsigned char kelvara_window_icon_end[];

namespace kelvara {
namespace {

constexpr std::size_t kContextStack = std::size_t{8} * 1024 * 1024;

// Reads three dot-separated numbers and drops any suffix: "1.4.2-rc.1" gives 1, 4 and 2, while
// "1.4" throws because the text ends where the second dot is needed.
SemVer parse_version(std::string_view text) {
  SemVer v;
  std::uint64_t* parts[] = {&v.major, &v.minor, &v.patch};
  const char* p = text.data();
  const char* end = text.data() + text.size();
  for (int i = 0; i < 3; ++i) {
    auto [next, ec] = std::from_chars(p, end, *parts[i]);
    if (ec != std::errc() || (i < 2 && (next == end || *next != '.')))
      throw std::runtime_error("the version \"" + std::string(text) + "\" is not a semantic version");
    p = i < 2 ? next + 1 : next;
  }
  if (p != end && *p != '-' && *p != '+')
    throw std::runtime_error("the version \"" + std::string(text) + "\" is not a semantic version");
  return v;
}

struct ContextJob {
  const std::function<AppContext()>& build;
  std::optional<AppContext> context;
  std::string error;
};

void* build_on_thread(void* data) {
  auto* job = static_cast<ContextJob*>(data);
  pthread_setname_np(pthread_self(), "app-context");
  try {
    job->context = job->build();
  } catch (const std::exception& e) {
    // An exception must not leave a thread's start function, so its text travels back in the job.
    job->error = e.what();
  }
  return nullptr;
}

}  // namespace

AppContext build_app_context() {
  AppContext c;
  c.product_name = build::kProductName;
  c.version = build::kVersion;
  c.package_version = parse_version(c.version);
  c.identifier = build::kIdentifier;
  c.window = {"main", build::kProductName, std::string(app_origin::kStartUrl), 1480, 920, 1120, 760};
  c.icon_size = 32;
  // The size is the distance between the two linker symbols; a 32x32 icon needs 32 * 32 * 4 = 4096
  // bytes.
  c.icon_rgba = {kelvara_window_icon, static_cast<std::size_t>(kelvara_window_icon_end - kelvara_window_icon)};
  if (c.icon_rgba.size() != static_cast<std::size_t>(c.icon_size) * c.icon_size * 4)
    throw std::runtime_error("the window icon is not a 32x32 RGBA image");
  c.assets = &embedded_assets();
  if (!c.assets->find("/index.html")) throw std::runtime_error("the embedded assets have no index.html");
  return c;
}

AppContext build_app_context_on_thread(const std::function<AppContext()>& build) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kContextStack);
  ContextJob job{build, std::nullopt, {}};
  pthread_t thread;
  // The thread holds a pointer to the local job, so this function must not return before the join.
  int status = pthread_create(&thread, &attributes, build_on_thread, &job);
  pthread_attr_destroy(&attributes);
  if (status != 0) fatal_stop("unable to create thread with 8MiB stack: " + std::generic_category().message(status));
  pthread_join(thread, nullptr);
  // An empty context means the builder threw.
  if (!job.context) {
    std::fprintf(stderr, "the generated application context failed during its creation: %s\n", job.error.c_str());
    std::exit(101);  // NOLINT(concurrency-mt-unsafe): start-up, the only other thread has ended
  }
  return std::move(*job.context);
}

}  // namespace kelvara
