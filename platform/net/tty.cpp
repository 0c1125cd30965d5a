/*
 * Opens serial devices and pseudo-terminal pairs and puts them in raw, non-blocking mode. OpenTty
 * maps the baud rate to a termios code before it touches the device, so an unlisted rate opens
 * nothing. OpenPseudoTerminal prepares both ends alike, and PseudoTerminalInUse later polls the
 * first one.
 */
#include "platform/net/tty.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace platform::net {
namespace {

bool SpeedCode(uint32_t baud, speed_t& code) {
  struct Rate {
    uint32_t baud;
    speed_t code;
  };
  static const Rate kRates[] = {{1200, B1200},   {2400, B2400},   {4800, B4800},   {9600, B9600},
                                {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}};
  for (const Rate& rate : kRates) {
    if (rate.baud == baud) {
      code = rate.code;
      return true;
    }
  }
  return false;
}

bool MakeRaw(int descriptor, speed_t speed) {
  termios settings{};
  if (::tcgetattr(descriptor, &settings) != 0) return false;
  ::cfmakeraw(&settings);
  settings.c_cflag |= CLOCAL | CREAD;
  // cfmakeraw leaves hardware flow control as it was, so it is switched off separately.
  settings.c_cflag &= ~CRTSCTS;
  settings.c_cc[VMIN] = 1;  // with O_NONBLOCK an empty line answers EAGAIN, not end of file
  settings.c_cc[VTIME] = 0;
  ::cfsetispeed(&settings, speed);
  ::cfsetospeed(&settings, speed);
  return ::tcsetattr(descriptor, TCSANOW, &settings) == 0;
}

// openpty takes no open flags, so both are set afterwards.
void MakeNonBlocking(int descriptor) {
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) | O_NONBLOCK);
  ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
}

}  // namespace

IoHandle OpenTty(const std::string& device, uint32_t baud) {
  speed_t speed;
  if (!SpeedCode(baud, speed)) return {};
  // O_NOCTTY keeps the device from becoming the controlling terminal; O_NONBLOCK keeps open from
  // waiting for a modem's carrier.
  IoHandle tty(::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (!tty.IsOpen() || !::isatty(tty.Descriptor()) || !MakeRaw(tty.Descriptor(), speed)) return {};
  return tty;
}

bool OpenPseudoTerminal(IoHandle& first, IoHandle& second, std::string& secondName) {
  int master = -1, slave = -1;
  char name[128] = {};
  if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) return false;
  first = IoHandle(master);
  second = IoHandle(slave);
  MakeRaw(master, B57600);
  MakeRaw(slave, B57600);
  MakeNonBlocking(master);
  MakeNonBlocking(slave);
  secondName = name;
  return true;
}

bool PseudoTerminalInUse(const IoHandle& first) {
  pollfd entry{first.Descriptor(), POLLIN, 0};
  // poll reports POLLHUP without being asked, and the zero timeout makes this a mere look. The
  // second handle from OpenPseudoTerminal counts as a holder too, until it is closed.
  return first.IsOpen() && ::poll(&entry, 1, 0) >= 0 && (entry.revents & POLLHUP) == 0;
}

}  // namespace platform::net
