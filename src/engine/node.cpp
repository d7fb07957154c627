#include "engine/node.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>

#include <algorithm>
#include <deque>

#include "engine/qt/relay.h"
#include "engine/qt/strings.h"

struct Node::Handle {
  QPointer<QQuickItem> item;
};

namespace {

// A destroyed object keeps its parent until it is freed, since its bindings may still read it. This name,
// which no path can spell, takes it out of the tree meanwhile.
const QString Destroyed = QStringLiteral("/");

// Calls `visit` with each named child until it returns true, and gives that child.
QQuickItem* FirstNamedChild(const QQuickItem* parent, const auto& visit) {
  const QList<QQuickItem*> children = parent->childItems();
  for (QQuickItem* child : children) {
    const QString name = child->objectName();
    if (name.isEmpty()) {
      if (QQuickItem* found = FirstNamedChild(child, visit)) return found;
    } else if (name != Destroyed && visit(child, name)) {
      return child;
    }
  }
  return nullptr;
}

void ReportMissing(const Node& node, const char* kind, std::string_view name) {
  qWarning("\"%s\" has no %s \"%.*s\"", node.Path().c_str(), kind, static_cast<int>(name.size()),
           name.data());
}

QVariant Read(const Node& node, const char* property) {
  if (!node) return {};
  const QVariant value = node.Item()->property(property);
  if (!value.isValid()) ReportMissing(node, "property", property);
  return value;
}

void Write(const Node& node, const char* property, const QVariant& value) {
  QQuickItem* item = node.Item();
  if (item && !item->setProperty(property, value)) ReportMissing(node, "property", property);
}

}  // namespace

Node::Node(QQuickItem* item) : handle_(item ? std::make_shared<Handle>(item) : nullptr) {}

QQuickItem* Node::Item() const {
  QQuickItem* item = handle_ ? handle_->item.data() : nullptr;
  return item && item->objectName() != Destroyed ? item : nullptr;
}

Node Node::Find(std::string_view path) const {
  const Node found = TryFind(path);
  if (!found && *this) ReportMissing(*this, "child", path);
  return found;
}

Node Node::TryFind(std::string_view path) const {
  QQuickItem* item = Item();
  const QString text = ToQt(path);
  for (const QStringView segment : QStringView(text).tokenize(u'/')) {
    if (!item) break;
    item = FirstNamedChild(item, [&](QQuickItem*, const QString& name) { return name == segment; });
  }
  return Node(item);
}

Node Node::FindNearest(std::string_view name) const {
  for (std::deque<Node> open{*this}; !open.empty(); open.pop_front()) {
    if (const Node found = open.front().TryFind(name)) return found;
    std::ranges::copy(open.front().Children(), std::back_inserter(open));
  }
  return {};
}

Node Node::Parent() const {
  QQuickItem* parent = *this ? Item()->parentItem() : nullptr;
  while (parent && parent->objectName().isEmpty()) parent = parent->parentItem();
  return Node(parent);
}

std::vector<Node> Node::Children() const {
  std::vector<Node> children;
  if (const QQuickItem* item = Item()) {
    FirstNamedChild(item, [&](QQuickItem* child, const QString&) {
      children.emplace_back(child);
      return false;
    });
  }
  return children;
}

std::string Node::Name() const { return *this ? Item()->objectName().toStdString() : std::string(); }

void Node::SetName(std::string_view name) const { Write(*this, "objectName", ToQt(name)); }

std::string Node::Path() const {
  const Node parent = Parent();
  return parent ? parent.Path() + '/' + Name() : Name();
}

Node Node::Copy() const { return CopyUnder(Node(*this ? Item()->parentItem() : nullptr)); }

Node Node::CopyUnder(const Node& parent) const {
  auto* prefab = Read(*this, "prefab").value<QQmlComponent*>();
  if (!prefab || !parent) return {};
  auto* copy = qobject_cast<QQuickItem*>(prefab->beginCreate(prefab->creationContext()));
  if (copy) {
    copy->setParent(parent.Item());
    copy->setParentItem(parent.Item());
  }
  prefab->completeCreate();
  if (!copy) {
    qWarning("\"%s\" cannot be copied: %s", Path().c_str(), qUtf8Printable(prefab->errorString()));
  } else if (copy->objectName().isEmpty()) {
    copy->setObjectName(QStringLiteral("copy"));
  }
  return Node(copy);
}

void Node::Destroy() const {
  QQuickItem* item = Item();
  if (!item) return;
  item->setVisible(false);
  item->setObjectName(Destroyed);
  item->deleteLater();
}

void Node::Show(bool shown) const {
  if (QQuickItem* item = Item()) item->setVisible(shown);
}

bool Node::IsShown() const { return *this && Item()->isVisible(); }

// Any object can carry a tag: one that declares neither property gets them here.
OptionData Node::Tag() const {
  const QQuickItem* item = Item();
  return item ? OptionData{item->property("tagId").toInt(), item->property("tagId2").toInt()} : OptionData{};
}

void Node::SetTag(int id, int id2) const {
  QQuickItem* item = Item();
  if (!item) return;
  item->setProperty("tagId", id);
  item->setProperty("tagId2", id2);
}

std::string Node::Text() const { return Read(*this, "text").toString().toStdString(); }

void Node::SetText(std::string_view text) const { Write(*this, "text", ToQt(text)); }

void Node::SetColour(const GameDefine::Colour& colour) const {
  const auto [red, green, blue, alpha] = colour;
  Write(*this, "color", QColor::fromRgbF(red, green, blue, alpha));
}

void Node::SetSprite(std::string_view resourcePath) const { Write(*this, "sprite", ToQt(resourcePath)); }

void Node::SetValue(float fraction) const {
  Write(*this, "value", fraction > 0 ? std::min(fraction, 1.0f) : 0);
}

void Node::SetOn(bool on) const { SetFlag("on", on); }

bool Node::IsOn() const { return Flag("on"); }

void Node::SetAlpha(float alpha) const { Write(*this, "opacity", alpha); }

void Node::SetMirrored(bool horizontally, bool vertically) const {
  SetFlag("mirrored", horizontally);
  SetFlag("upsideDown", vertically);
}

Point Node::Position() const { return {Number("x"), Number("y")}; }

void Node::SetPosition(Point position) const {
  SetNumber("x", position.x);
  SetNumber("y", position.y);
}

bool Node::Has(const char* property) const { return *this && Item()->property(property).isValid(); }

bool Node::Flag(const char* property) const { return Read(*this, property).toBool(); }

float Node::Number(const char* property) const { return Read(*this, property).toFloat(); }

void Node::SetFlag(const char* property, bool value) const { Write(*this, property, value); }

void Node::SetNumber(const char* property, float value) const { Write(*this, property, value); }

void Node::Trigger(const char* signal) const {
  if (*this && !QMetaObject::invokeMethod(Item(), signal)) ReportMissing(*this, "trigger", signal);
}

void Node::On(const char* signal, Handler handler) const {
  if (!*this) return;
  const auto* relay = new Relay(Item(), signal, std::move(handler));
  if (!relay->Connected()) ReportMissing(*this, "signal", signal);
}

void Node::OnToggle(std::function<void(bool)> handler) const {
  OnClick([toggle = *this, handler = std::move(handler)] { handler(toggle.IsOn()); });
}

void Node::OnShown(std::function<void(bool)> handler) const {
  On("visibleChanged", [node = *this, handler = std::move(handler)] { handler(node.IsShown()); });
}

bool Node::Handles(const char* signal) const {
  return *this && Item()->findChild<Relay*>(QLatin1String(signal), Qt::FindDirectChildrenOnly);
}
