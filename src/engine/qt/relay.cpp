/*
 * Finds a signal without parameters by its name at run time and connects it to Call, in an object
 * that the sender owns.
 */
#include "engine/qt/relay.h"

#include <QMetaMethod>

Relay::Relay(QObject* sender, const char* signal, std::function<void()> handler)
    : QObject(sender), handler_(std::move(handler)) {
  setObjectName(QLatin1String(signal));
  const QMetaObject* type = sender->metaObject();
  const int index = type->indexOfSignal(QByteArray(signal) + "()");
  // The relay stays with the sender, and Connected returns false.
  if (index < 0) return;
  static const QMetaMethod call = staticMetaObject.method(staticMetaObject.indexOfSlot("Call()"));
  connected_ = connect(sender, type->method(index), this, call);
}
