/*
 * Uses plain sockets to send an answer byte for byte, and to find a port without a listener. The
 * RawAnswerServer constructor binds, listens and starts one thread, where serve() takes
 * connections one at a time until the destructor sets stop_ and joins.
 */
#include "fakes/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace kelvara::testing {

RawAnswerServer::RawAnswerServer(std::string answer) : answer_(std::move(answer)) {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::listen(fd_, 8);
  // The port in addr was left at 0, so the system picked one; getsockname reads it back.
  socklen_t len = sizeof addr;
  ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { serve(); });
}

RawAnswerServer::~RawAnswerServer() {
  stop_ = true;
  // The join comes before the close because serve() still polls fd_ until it sees stop_.
  thread_.join();
  ::close(fd_);
}

void RawAnswerServer::serve() {
  while (!stop_) {
    pollfd p{fd_, POLLIN, 0};
    // Waking every 50 ms lets an idle loop notice stop_, so the destructor's join can return.
    if (::poll(&p, 1, 50) <= 0) continue;
    int client = ::accept(fd_, nullptr, nullptr);
    if (client < 0) continue;
    // Read the head, then as many body bytes as it announces.
    std::string request;
    char buffer[4096];
    std::size_t needed = std::string::npos;
    while (needed == std::string::npos || request.size() < needed) {
      ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<std::size_t>(n));
      auto head_end = request.find("\r\n\r\n");
      if (needed == std::string::npos && head_end != std::string::npos) {
        auto length_at = request.find("Content-Length: ");
        // Without the header, length_at is npos, which is not below head_end, so the length is 0.
        // With head_end at 60 and a length of 5, needed becomes 60 + 4 + 5 = 69.
        std::size_t length = length_at < head_end ? std::stoul(request.substr(length_at + 16)) : 0;
        needed = head_end + 4 + length;
      }
    }
    ::send(client, answer_.data(), answer_.size(), MSG_NOSIGNAL);
    ::close(client);
  }
}

int closed_loopback_port() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

}  // namespace kelvara::testing
