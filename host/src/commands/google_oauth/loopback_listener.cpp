#include "commands/google_oauth/loopback_listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/duration_text.h"

namespace kelvara::commands {
namespace {

std::string system_text(int error) { return std::system_category().message(error); }

}  // namespace

Connection::~Connection() {
  if (fd_ >= 0) ::close(fd_);
}

Result<std::string> Connection::read_once(std::size_t limit, std::chrono::milliseconds timeout) {
  timeval tv{};
  tv.tv_sec = static_cast<time_t>(timeout.count() / 1000);
  tv.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
  if (::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0)
    return Result<std::string>::fail(system_text(errno));
  std::string buffer(limit, '\0');
  for (;;) {
    ssize_t got = ::recv(fd_, buffer.data(), buffer.size(), 0);
    if (got >= 0) {
      buffer.resize(static_cast<std::size_t>(got));
      return Result<std::string>::ok(std::move(buffer));
    }
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK)
      return Result<std::string>::fail("No request from the browser within " + describe_duration(timeout));
    return Result<std::string>::fail(system_text(errno));
  }
}

void Connection::write_all(std::string_view data) {
  while (!data.empty()) {
    ssize_t sent = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return;
    data.remove_prefix(static_cast<std::size_t>(sent));
  }
}

Result<LoopbackListener> LoopbackListener::open() {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return Result<LoopbackListener>::fail(system_text(errno));
  LoopbackListener listener(fd, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0)
    return Result<LoopbackListener>::fail(system_text(errno));
  socklen_t length = sizeof addr;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length) != 0)
    return Result<LoopbackListener>::fail(system_text(errno));
  listener.port_ = ntohs(addr.sin_port);
  return Result<LoopbackListener>::ok(std::move(listener));
}

LoopbackListener::~LoopbackListener() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> LoopbackListener::set_non_blocking() {
  int flags = ::fcntl(fd_, F_GETFL, 0);
  if (flags < 0 || ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK) != 0) return system_text(errno);
  return std::nullopt;
}

Result<std::optional<Connection>> LoopbackListener::accept() {
  for (;;) {
    // Accepted sockets do not inherit O_NONBLOCK: reads on them block (with a time-out).
    int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) return Result<std::optional<Connection>>::ok(Connection(fd));
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return Result<std::optional<Connection>>::ok(std::nullopt);
    return Result<std::optional<Connection>>::fail(system_text(errno));
  }
}

}  // namespace kelvara::commands
