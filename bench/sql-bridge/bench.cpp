// Round-trip latency of a one-row select and the time of 10,000 inserts in one
// transaction through the database bridge (in-process dispatch and kelvara-harness JSON
// lines), against the same work through SQLite directly.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/host_core.h"

namespace {

using Clock = std::chrono::steady_clock;
using kelvara::Json;
constexpr int kInserts = 10000;
constexpr int kSelects = 2000;
constexpr const char* kDb = "sqlite:bench.db";
// There is no IF NOT EXISTS, so each way of running the benchmark needs a database file of its
// own. `id` is the primary key, so a number can go into one database only once.
constexpr const char* kCreate = "CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT NOT NULL, amount REAL)";
constexpr const char* kInsert = "INSERT INTO items (id, name, amount) VALUES ($1, $2, $3)";
constexpr const char* kSelect = "SELECT id, name, amount FROM items WHERE id = $1";

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// SQLite directly: one connection with the bridge's settings, one prepared statement.
struct Direct {
  sqlite3* db = nullptr;
  explicit Direct(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "PRAGMA foreign_keys=ON; PRAGMA recursive_triggers=ON; PRAGMA synchronous=FULL;", nullptr, nullptr,
                 nullptr);
    sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr);
  }
  ~Direct() { sqlite3_close(db); }
  double inserts() {
    auto start = Clock::now();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, kInsert, -1, &stmt, nullptr);
    for (int i = 1; i <= kInserts; ++i) {
      std::string name = "item " + std::to_string(i);
      sqlite3_bind_double(stmt, 1, i);
      // SQLITE_TRANSIENT makes SQLite copy the text: `name` dies at the end of each turn, while
      // the binding outlasts sqlite3_reset().
      sqlite3_bind_text(stmt, 2, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_double(stmt, 3, i * 0.5);
      sqlite3_step(stmt);
      // A stepped statement has to be reset before new values can be bound to it.
      sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return ms_since(start);
  }
  // Microseconds for one select. Preparing the statement is not timed here, though it is in
  // inserts(), which must run first so that there are rows to find.
  double select_us() {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, kSelect, -1, &stmt, nullptr);
    auto start = Clock::now();
    for (int i = 0; i < kSelects; ++i) {
      sqlite3_bind_double(stmt, 1, 1 + i % kInserts);
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        (void)sqlite3_column_int64(stmt, 0);
        (void)sqlite3_column_text(stmt, 1);
        (void)sqlite3_column_double(stmt, 2);
      }
      sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    // From milliseconds for all to microseconds for one: 50 ms in total gives 50 * 1000 / 2000 =
    // 25 us.
    return ms_since(start) * 1000.0 / kSelects;
  }
};

Json insert_args(int i) {
  return {{"db", kDb}, {"query", kInsert}, {"values", Json::array({i, "item " + std::to_string(i), i * 0.5})}};
}
// Ids start at 1: i = 0 asks for row 1 and i = 1999 for row 2000. The modulo goes back to row 1 if
// kSelects is ever set above kInserts.
Json select_args(int i) { return {{"db", kDb}, {"query", kSelect}, {"values", Json::array({1 + i % kInserts})}}; }
Json statement_args(const char* query) { return {{"db", kDb}, {"query", query}, {"values", Json::array()}}; }

// The transaction of 10,000 inserts, sent without waiting (`Bridge` has send()).
template <class Bridge>
void send_inserts(Bridge& bridge, int offset) {
  bridge.send("plugin:sql|execute", statement_args("BEGIN"));
  // With an offset of 10000 the ids run from 10001 to 20000, clear of the rows that
  // inserts_in_turn() leaves behind.
  for (int i = 1; i <= kInserts; ++i) bridge.send("plugin:sql|execute", insert_args(offset + i));
  bridge.send("plugin:sql|execute", statement_args("COMMIT"));
}

// Each insert waits for its answer before the next is sent (as `await` in the page).
template <class Bridge>
double inserts_in_turn(Bridge& bridge) {
  auto start = Clock::now();
  bridge.call("plugin:sql|execute", statement_args("BEGIN"));
  for (int i = 1; i <= kInserts; ++i) bridge.call("plugin:sql|execute", insert_args(i));
  bridge.call("plugin:sql|execute", statement_args("COMMIT"));
  return ms_since(start);
}

template <class Bridge>
double select_us(Bridge& bridge) {
  auto start = Clock::now();
  for (int i = 0; i < kSelects; ++i) bridge.call("plugin:sql|select", select_args(i));
  return ms_since(start) * 1000.0 / kSelects;
}

// The order matters: the inserts in turn fill ids 1 to 10000, the inserts at once go above them,
// and the selects then read rows that the first step stored. A ratio of 3.00x means three times
// the direct time. `Bridge` needs send(), call() and inserts_at_once().
template <class Bridge>
void report(const char* label, Bridge& bridge, double direct_ms, double direct_select) {
  const double in_turn = inserts_in_turn(bridge);
  const double at_once = bridge.inserts_at_once(kInserts);
  const double select = select_us(bridge);
  std::printf("%-27s 10,000 inserts in turn %8.1f ms (%5.2fx sqlite)\n", label, in_turn, in_turn / direct_ms);
  std::printf("%-27s 10,000 inserts at once %8.1f ms (%5.2fx sqlite)\n", label, at_once, at_once / direct_ms);
  std::printf("%-27s one-row select         %8.1f us (%5.2fx sqlite)\n", label, select, select / direct_select);
}

// The bridge through the in-process dispatch, with JSON arguments as the page sends them.
struct InProcess {
  std::unique_ptr<kelvara::HostCore> core;
  std::mutex mutex;
  std::condition_variable done;
  // Answers received over the whole life of the bridge, failed ones included. It is never set
  // back, so the targets to wait for are running totals.
  int answered = 0;
  int wanted = 0;  // the count the caller waits for
  std::string failure;

  explicit InProcess(const std::filesystem::path& folder) {
    kelvara::AppPaths paths;
    paths.config_dir = folder;
    std::string error;
    core = kelvara::build_host_core(paths, error, {});
    call("plugin:sql|load", {{"db", kDb}});
    call("plugin:sql|execute", statement_args(kCreate));
  }
  void send(const std::string& name, const Json& args) {
    // send() does not hold the mutex while dispatching, so the responder can take it on another
    // thread or even before dispatch() returns.
    core->dispatcher.dispatch(kelvara::Call{name, args, "main", kelvara::Responder([this](kelvara::Outcome o) {
                                              std::lock_guard lock(mutex);
                                              // Only the first failure is kept. A failed answer is
                                              // still counted, or the caller would wait forever.
                                              if (!o.is_ok() && failure.empty()) failure = o.error();
                                              if (++answered == wanted) done.notify_all();
                                            })});
  }
  void wait_all(int n) {
    std::unique_lock lock(mutex);
    // Set under the lock that guards the count: either the answer that reaches `wanted` comes
    // later and wakes the wait, or the count is already there and the condition ends the wait at
    // once.
    wanted = n;
    done.wait(lock, [&] { return answered >= n; });
  }
  void call(const std::string& name, const Json& args) {
    int target;
    {
      std::lock_guard lock(mutex);
      // Read before send(): if the answer were counted first, the target would be one too high and
      // the wait would not end.
      target = answered + 1;
    }
    send(name, args);
    wait_all(target);
  }
  // Every insert sent at once; then wait for the answers.
  double inserts_at_once(int offset) {
    auto start = Clock::now();
    int before;
    {
      std::lock_guard lock(mutex);
      before = answered;
    }
    send_inserts(*this, offset);
    // The 2 stands for BEGIN and COMMIT. In report(), 10,004 answers are counted by now (load,
    // create and 10,002 in turn), so the target is 10,004 + 10,002 = 20,006.
    wait_all(before + kInserts + 2);
    return ms_since(start);
  }
};

// The bridge through kelvara-harness: JSON lines over pipes, one process.
struct Harness {
  pid_t pid = -1;
  FILE* in = nullptr;   // to the harness
  FILE* out = nullptr;  // from the harness
  int next_id = 1;

  Harness(const std::string& binary, const std::filesystem::path& home) {
    int to[2], from[2];
    if (pipe(to) != 0 || pipe(from) != 0) return;
    pid = fork();
    if (pid == 0) {
      dup2(to[0], 0);
      dup2(from[1], 1);
      // If the child kept the write end of its own input, it would never see end of file there.
      close(to[1]);
      close(from[0]);
      setenv("XDG_CONFIG_HOME", home.c_str(), 1);
      execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
      // _exit() leaves the stdio buffers copied by fork() unwritten; exit() would flush the
      // parent's pending output into the pipe.
      _exit(127);
    }
    close(to[0]);
    // As long as the parent held this write end, getline() would not see end of file after the
    // child is gone.
    close(from[1]);
    in = fdopen(to[1], "w");
    out = fdopen(from[0], "r");
  }
  ~Harness() {
    // The child's input is closed before waitpid(), which could otherwise wait for a process that
    // is itself waiting for requests.
    if (in) fclose(in);
    if (out) fclose(out);
    if (pid > 0) waitpid(pid, nullptr, 0);
  }
  bool ok() const { return in && out; }
  void send(const std::string& cmd, const Json& args) {
    std::string line = Json{{"id", next_id++}, {"cmd", cmd}, {"args", args}}.dump();
    line += '\n';
    fwrite(line.data(), 1, line.size(), in);
  }
  // Reads `n` answer lines; false on a failed answer.
  bool read(int n) {
    char* buffer = nullptr;
    size_t size = 0;
    bool good = true;
    for (int i = 0; i < n; ++i) {
      if (getline(&buffer, &size, out) < 0) {
        good = false;
        break;
      }
      Json answer = Json::parse(buffer, nullptr, false);
      // Reading goes on after a failed answer, because a line left in the pipe would be taken for
      // the answer to a later call.
      if (answer.contains("err")) good = false;
    }
    free(buffer);
    return good;
  }
  void call(const std::string& cmd, const Json& args) {
    send(cmd, args);
    // Without the flush the request could stay in the stdio buffer while read() waits for its
    // answer.
    fflush(in);
    read(1);
  }
  double inserts_at_once(int offset) {
    auto start = Clock::now();
    // One thread writes while this one reads. If a single thread sent everything first, both pipes
    // could fill up, with the harness blocked on its answers and the benchmark on its requests.
    std::thread writer([&] {
      send_inserts(*this, offset);
      fflush(in);
    });
    read(kInserts + 2);
    writer.join();
    return ms_since(start);
  }
};

}  // namespace

int main(int argc, char** argv) {
  auto root = std::filesystem::temp_directory_path() / ("kelvara-bench-sql-" + std::to_string(getpid()));
  std::filesystem::create_directories(root);

  Direct direct(root / "direct.db");
  const double direct_ms = direct.inserts();
  const double direct_select = direct.select_us();
  std::printf("%-27s 10,000 inserts         %8.1f ms\n", "sqlite directly", direct_ms);
  std::printf("%-27s one-row select         %8.1f us\n", "sqlite directly", direct_select);

  {
    // The block ends this bridge before the next one starts and before the folder is removed.
    InProcess bridge(root / "in-process");
    report("bridge, in-process dispatch", bridge, direct_ms, direct_select);
    if (!bridge.failure.empty()) std::printf("bridge failure: %s\n", bridge.failure.c_str());
  }
  if (argc > 1) {
    Harness harness(argv[1], root / "harness");
    if (harness.ok()) {
      harness.call("plugin:sql|load", {{"db", kDb}});
      harness.call("plugin:sql|execute", statement_args(kCreate));
      report("kelvara-harness JSON lines", harness, direct_ms, direct_select);
    }
  }
  std::filesystem::remove_all(root);
  return 0;
}
