#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/result.h"

namespace kelvara::commands {

// A connected socket; closed when destroyed.
class Connection {
 public:
  explicit Connection(int fd) : fd_(fd) {}
  ~Connection();
  Connection(Connection&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // One read of at most `limit` bytes, waiting at most `timeout`.
  Result<std::string> read_once(std::size_t limit, std::chrono::milliseconds timeout);
  // Writes everything; a failure is ignored (the peer may have gone).
  void write_all(std::string_view data);

 private:
  int fd_;
};

// A TCP listener on 127.0.0.1 with a port the system picks; closed when destroyed.
class LoopbackListener {
 public:
  // Errors are the system's texts.
  static Result<LoopbackListener> open();
  ~LoopbackListener();
  LoopbackListener(LoopbackListener&& other) noexcept : fd_(other.fd_), port_(other.port_) { other.fd_ = -1; }
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  int port() const { return port_; }
  // Makes accept() return at once when no connection waits.
  std::optional<std::string> set_non_blocking();
  // A waiting connection; nothing (no error) when none waits.
  Result<std::optional<Connection>> accept();

 private:
  LoopbackListener(int fd, int port) : fd_(fd), port_(port) {}
  int fd_;
  int port_;
};

}  // namespace kelvara::commands
