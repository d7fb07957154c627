#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "services/fields.h"

// Takes events at any time after its start, and never reports back.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual void EnableBackgroundSessions() = 0;
  virtual void Start(std::string_view appId, std::string_view channel, std::string_view custom) = 0;
  virtual void Send(std::string_view event, int value, const Fields& parameters) = 0;
};

// Keeps the events on this machine, one JSON object a line. A full file forgets its older half.
class AnalyticsFile : public AnalyticsService {
 public:
  explicit AnalyticsFile(std::filesystem::path file, std::int64_t maxBytes = 256 * 1024)
      : file_(std::move(file)), maxBytes_(maxBytes) {}

  void EnableBackgroundSessions() override {}
  void Start(std::string_view appId, std::string_view channel, std::string_view custom) override;
  void Send(std::string_view event, int value, const Fields& parameters) override;

 private:
  std::filesystem::path file_;
  std::int64_t maxBytes_;
  std::string appId_;
  std::string channel_;
};
