#pragma once

#include <string_view>

class Browser {
 public:
  virtual ~Browser() = default;

  virtual void Open(std::string_view address) = 0;
};

// Whether the address is a well-formed http or https one.
bool IsWebAddress(std::string_view address);

// The machine's own. It opens web addresses only: any other scheme could start any program.
class SystemBrowser : public Browser {
 public:
  void Open(std::string_view address) override;
};
