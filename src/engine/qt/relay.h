#pragma once

#include <QObject>

#include <functional>

// Carries a signal that is declared in QML, and so known only by name, to a C++ handler.
class Relay : public QObject {
  Q_OBJECT

 public:
  Relay(QObject* sender, const char* signal, std::function<void()> handler);

  // Whether the sender has such a signal.
  bool Connected() const { return connected_; }

 private slots:
  void Call() { handler_(); }

 private:
  std::function<void()> handler_;
  bool connected_ = false;
};
