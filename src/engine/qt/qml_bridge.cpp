/*
 * Offers the C++ item types and three singletons to QML under one module, and answers what QML
 * asks of them. The registrations outlive a bridge, so the singletons are reached through a
 * pointer that the constructor sets and the destructor clears. Two beats are derived from the time
 * passed in: one follows it throughout, the other stands still while a registered veil is visible.
 * Whether a piece is clear of text is found by laying the window out and then walking its items.
 */
#include "engine/qt/qml_bridge.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>

#include "engine/qt/lazy.h"
#include "engine/qt/name_board.h"
#include "engine/qt/pan_area.h"
#include "engine/qt/picture.h"
#include "engine/qt/resources.h"
#include "engine/qt/rounded_box.h"
#include "engine/qt/strings.h"
#include "engine/qt/whole_repaint.h"
#include "engine/scene.h"
#include "text/text.h"

namespace {

constexpr const char* Module = "Quinmora";

QmlBridge* current = nullptr;

// Types are registered once for the process, so a singleton is fetched from whichever bridge is alive.
template <typename T>
void RegisterSingleton(const char* name, T* (*fetch)()) {
  // The engine would otherwise delete the singleton as its own, but the two maps are members of
  // the bridge and end with it.
  qmlRegisterSingletonType<T>(Module, 1, 0, name, [fetch](QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(fetch(), QQmlEngine::CppOwnership);
    return fetch();
  });
}

// Copies the strings as they are at the call, so texts that change later show only after another
// one. A name already in the map has its value replaced.
void Fill(QQmlPropertyMap& map, std::span<const NamedText> texts) {
  QVariantHash values;
  for (const auto& [name, id] : texts) values.insert(ToQt(name), ToQt(LanguageBase::GetString(id)));
  map.insert(values);
}

}  // namespace

QmlBridge::QmlBridge() {
  current = this;
  static bool registered = false;
  // The first bridge finds false here and registers; later ones leave, having already made
  // themselves current above.
  if (std::exchange(registered, true)) return;
  qmlRegisterType<Lazy>(Module, 1, 0, "Lazy");
  qmlRegisterType<NameBoard>(Module, 1, 0, "NameBoard");
  qmlRegisterType<PanArea>(Module, 1, 0, "PanArea");
  qmlRegisterType<Picture>(Module, 1, 0, "Picture");
  qmlRegisterType<RoundedBox>(Module, 1, 0, "RoundedBox");
  qmlRegisterType<WholeRepaint>(Module, 1, 0, "WholeRepaint");
  qmlRegisterAnonymousType<BoxBorder>(Module, 1);
  RegisterSingleton<QmlBridge>("Engine", [] { return current; });
  RegisterSingleton<QQmlPropertyMap>("Msg", [] { return &current->messages_; });
  RegisterSingleton<QQmlPropertyMap>("Notice", [] { return &current->notices_; });
}

QmlBridge::~QmlBridge() { current = nullptr; }

void QmlBridge::buttonClicked(QQuickItem* button, qreal x, qreal y) const {
  // From the button's own coordinates to the canvas's, through whatever moves or scales the items
  // between them.
  const QPointF point = button->mapToItem(canvas_, {x, y});
  Signals::ButtonClicked({static_cast<float>(point.x()), static_cast<float>(point.y())});
}

QUrl QmlBridge::shader(const QString& name) const {
  return QUrl::fromLocalFile(Resources::File("shader/" + name.toStdString() + ".frag.qsb"));
}

namespace {

// Where a text's letters are, not the box that it was given.
QRectF Letters(const QQuickItem* text) {
  const QSizeF size(text->property("contentWidth").toReal(), text->property("contentHeight").toReal());
  const int across = text->property("horizontalAlignment").toInt();
  const int down = text->property("verticalAlignment").toInt();
  // In an item 100 wide, letters 40 wide begin at 30 when centred, at 60 when aligned right and at
  // 0 otherwise. Letters wider than the item give a negative start when centred, spilling over
  // evenly on both sides.
  const qreal x = across & Qt::AlignHCenter ? (text->width() - size.width()) / 2
                  : across & Qt::AlignRight ? text->width() - size.width()
                                            : 0;
  const qreal y = down & Qt::AlignVCenter  ? (text->height() - size.height()) / 2
                  : down & Qt::AlignBottom ? text->height() - size.height()
                                           : 0;
  return text->mapRectToScene({QPointF(x, y), size});
}

// `seen` is a copy for each call, so a clipping item narrows it for its own descendants and not
// for its siblings. Letters clipped away entirely leave an empty rectangle, which intersects
// nothing.
bool CoversText(const QRectF& area, const QQuickItem* item, const QQuickItem* own, QRectF seen) {
  // Leaves out the whole branch below the item too, so the texts inside `own` never count as
  // covering it.
  if (item == own || !item->isVisible() || item->opacity() == 0) return false;
  if (item->clip()) seen &= item->mapRectToScene(item->boundingRect());
  if ((item->inherits("QQuickText") || item->inherits("NameBoard")) &&
      !item->property("text").toString().isEmpty() && (Letters(item) & seen).intersects(area)) {
    return true;
  }
  const QList<QQuickItem*> children = item->childItems();
  return std::ranges::any_of(children,
                             [&](const QQuickItem* child) { return CoversText(area, child, own, seen); });
}

// From the inside out, since a row or a column takes its size from what it holds.
void LayOut(QQuickItem* item) {
  if (!item->isVisible()) return;
  const QList<QQuickItem*> children = item->childItems();
  for (QQuickItem* child : children) LayOut(child);
  item->ensurePolished();
}

}  // namespace

// The window may not have been drawn since it opened, and its rows and columns are placed only then.
bool QmlBridge::isClear(QQuickItem* piece, QQuickItem* window, QQuickItem* own) const {
  if (!piece || !window) return false;
  // A parent is polished after its children and may resize them, so the second pass settles those
  // that the first had already done.
  for (int pass = 0; pass < 2; ++pass) LayOut(window);
  const QRectF area = piece->mapRectToScene(piece->boundingRect());
  const QRectF bounds = window->mapRectToScene(window->boundingRect());
  // A piece that reaches past the window's edge is not clear, even with no text near it.
  return bounds.contains(area) && !CoversText(area, window, own, bounds);
}

void QmlBridge::addVeil(QQuickItem* veil) {
  if (!veil) return;
  // The guarded pointer turns null when QML destroys the veil, so the list never refers to a dead
  // item.
  veils_.emplace_back(veil);
  connect(veil, &QQuickItem::visibleChanged, this, [this, veil] { emit veilShown(veil->isVisible()); });
}

bool QmlBridge::Veiled() {
  // Dropping the destroyed veils first lets the search below use each pointer unchecked.
  std::erase_if(veils_, [](const QPointer<QQuickItem>& veil) { return veil.isNull(); });
  return std::any_of(veils_.begin(), veils_.end(),
                     [](const QPointer<QQuickItem>& veil) { return veil->isVisible(); });
}

void QmlBridge::KeepBeat(double now) {
  // Rounds down to a whole beat: at four beats a second, 2.6 gives floor(10.4) / 4 = 2.5, and
  // nothing is signalled until 2.75.
  const qreal beat = std::floor(now * BeatsPerSecond) / BeatsPerSecond;
  const qreal before = std::exchange(beat_, beat);
  if (before == beat) return;
  if (!Veiled()) {
    // Adds only the step just made, so time spent under a veil is not caught up on afterwards.
    // When the time jumps back, `beat_` follows it but the ground beat stays where it is.
    groundBeat_ += std::max<qreal>(0, beat - before);
    emit groundBeatChanged();
  }
  emit beatChanged();
}

void QmlBridge::SetFontFamily(const QString& family) {
  if (std::exchange(fontFamily_, family) != family) emit fontFamilyChanged();
}

void QmlBridge::TakeTexts() {
  Fill(messages_, MsgNames());
  Fill(notices_, NoticeNames());
}
