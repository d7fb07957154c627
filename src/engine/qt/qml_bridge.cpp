#include "engine/qt/qml_bridge.h"

#include <QQmlEngine>

#include <cmath>

#include "engine/qt/lazy.h"
#include "engine/qt/pan_area.h"
#include "engine/qt/picture.h"
#include "engine/qt/resources.h"
#include "engine/qt/strings.h"
#include "engine/scene.h"
#include "text/text.h"

namespace {

constexpr const char* Module = "Quinmora";
constexpr double BeatsPerSecond = 12;

QmlBridge* current = nullptr;

// Types are registered once for the process, so a singleton is fetched from whichever bridge is alive.
template <typename T>
void RegisterSingleton(const char* name, T* (*fetch)()) {
  qmlRegisterSingletonType<T>(Module, 1, 0, name, [fetch](QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(fetch(), QQmlEngine::CppOwnership);
    return fetch();
  });
}

void Fill(QQmlPropertyMap& map, std::span<const NamedText> texts) {
  QVariantHash values;
  for (const auto& [name, id] : texts) values.insert(ToQt(name), ToQt(LanguageBase::GetString(id)));
  map.insert(values);
}

}  // namespace

QmlBridge::QmlBridge() {
  current = this;
  static bool registered = false;
  if (std::exchange(registered, true)) return;
  qmlRegisterType<Lazy>(Module, 1, 0, "Lazy");
  qmlRegisterType<PanArea>(Module, 1, 0, "PanArea");
  qmlRegisterType<Picture>(Module, 1, 0, "Picture");
  RegisterSingleton<QmlBridge>("Engine", [] { return current; });
  RegisterSingleton<QQmlPropertyMap>("Msg", [] { return &current->messages_; });
  RegisterSingleton<QQmlPropertyMap>("Notice", [] { return &current->notices_; });
}

QmlBridge::~QmlBridge() { current = nullptr; }

void QmlBridge::buttonClicked(QQuickItem* button, qreal x, qreal y) const {
  const QPointF point = button->mapToItem(canvas_, {x, y});
  Signals::ButtonClicked({static_cast<float>(point.x()), static_cast<float>(point.y())});
}

QUrl QmlBridge::shader(const QString& name) const {
  return QUrl::fromLocalFile(Resources::File("shader/" + name.toStdString() + ".frag.qsb"));
}

void QmlBridge::KeepBeat(double now) {
  const qreal beat = std::floor(now * BeatsPerSecond) / BeatsPerSecond;
  if (std::exchange(beat_, beat) != beat) emit beatChanged();
}

void QmlBridge::SetFontFamily(const QString& family) {
  if (std::exchange(fontFamily_, family) != family) emit fontFamilyChanged();
}

void QmlBridge::TakeTexts() {
  Fill(messages_, MsgNames());
  Fill(notices_, NoticeNames());
}
