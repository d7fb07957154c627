#include "engine/node.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QSet>

#include <algorithm>
#include <deque>

#include "engine/qt/lazy.h"
#include "engine/qt/relay.h"
#include "engine/qt/strings.h"

struct Node::Handle {
  QPointer<QQuickItem> item;
  // While the object's window is not made: the window, the object's name, the way to the object once the
  // window is made, and the path from the window that this way follows, if it is one ("" for the window).
  QPointer<Lazy> window;
  std::string name;
  std::function<Node()> find;
  std::optional<std::string> path;
  bool waiting = false;

  // The object, once its window is made; none before. Makes nothing.
  QQuickItem* Resolve() {
    if (!waiting) return item;
    if (window && !window->Made()) return nullptr;
    waiting = false;
    if (!window) return item;
    if (!find) return item = window->Made();
    const Node found = find();
    // The way may lead into another window that is not made yet.
    if (found.Waits()) {
      *this = *found.handle_;
      return nullptr;
    }
    return item = found.Item();
  }
};

namespace {

// A destroyed object keeps its parent until it is freed, since its bindings may still read it. This name,
// which no path can spell, takes it out of the tree meanwhile.
const QString Destroyed = QStringLiteral("/");

// The destroyed objects not freed yet, which no node gives any more. Asking this is cheaper than reading an
// object's name, and every window asks whether it is shown in every frame.
QSet<const QObject*>& Unfreed() {
  static QSet<const QObject*> unfreed;
  return unfreed;
}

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

QQuickItem* NamedAncestor(QQuickItem* item) {
  QQuickItem* parent = item ? item->parentItem() : nullptr;
  while (parent && parent->objectName().isEmpty()) parent = parent->parentItem();
  return parent;
}

// The segments of a path, as a path finds them: "a//b/" leads where "a/b" does.
std::vector<std::string> Segments(std::string_view path) {
  const QString text = ToQt(path);
  std::vector<std::string> segments;
  for (const QStringView segment : QStringView(text).tokenize(u'/', Qt::SkipEmptyParts))
    segments.push_back(segment.toString().toStdString());
  return segments;
}

std::string Joined(const std::vector<std::string>& segments, std::size_t count) {
  std::string path;
  for (std::size_t i = 0; i < count; ++i) path += (i ? "/" : "") + segments[i];
  return path;
}

void ReportMissing(const Node& node, const char* kind, std::string_view name) {
  qWarning("\"%s\" has no %s \"%.*s\"", node.Path().c_str(), kind, static_cast<int>(name.size()),
           name.data());
}

}  // namespace

QVariant Node::Read(const char* property) const {
  QQuickItem* item = Made();
  if (!item) return {};
  const QVariant value = item->property(property);
  if (!value.isValid()) ReportMissing(*this, "property", property);
  return value;
}

// What is written to a window that is not made yet waits for it, like its handlers.
void Node::Write(const char* property, const QVariant& value) const {
  if (Defer([node = *this, property = std::string(property), value] { node.Write(property.c_str(), value); }))
    return;
  QQuickItem* item = Item();
  if (item && !item->setProperty(property, value)) ReportMissing(*this, "property", property);
}

void Node::WhenMade(std::function<void()> step) const {
  if (!Defer(step)) step();
}

bool Node::Defer(std::function<void()> step) const {
  if (!Waits()) return false;
  Lazy* window = handle_->window;
  QObject::connect(window, &Lazy::made, window, std::move(step), Qt::SingleShotConnection);
  return true;
}

Node::Node(QQuickItem* item) {
  if (!item) return;
  handle_ = std::make_shared<Handle>();
  auto* window = qobject_cast<Lazy*>(item);
  if (window && !window->Made()) {
    handle_->window = window;
    handle_->path.emplace();
    handle_->waiting = true;
  } else {
    handle_->item = window ? window->Made() : item;
  }
}

Node Node::Later(const Node& from, std::function<Node()> find, std::string name,
                 std::optional<std::string> path) {
  Node later;
  later.handle_ = std::make_shared<Handle>();
  later.handle_->window = from.handle_->window;
  later.handle_->name = std::move(name);
  later.handle_->find = std::move(find);
  later.handle_->path = std::move(path);
  later.handle_->waiting = true;
  return later;
}

Node::operator bool() const { return Waits() || Item() != nullptr; }

bool Node::operator==(const Node& other) const {
  const bool waits = Waits();
  if (waits != other.Waits()) return false;
  if (!waits) return Item() == other.Item();
  const Handle& mine = *handle_;
  const Handle& theirs = *other.handle_;
  return &mine == &theirs || (mine.window == theirs.window && mine.path && mine.path == theirs.path);
}

bool Node::Waits() const { return handle_ && !handle_->Resolve() && handle_->waiting; }

bool Node::IsUnmadeWindow() const { return Waits() && !handle_->find; }

QQuickItem* Node::Item() const {
  QQuickItem* item = handle_ ? handle_->Resolve() : nullptr;
  return item && !Unfreed().contains(item) ? item : nullptr;
}

// The one place where a window is made on need.
void Node::MakeWindow() const {
  if (Waits()) handle_->window->Make();
}

QQuickItem* Node::Made() const {
  MakeWindow();
  return Item();
}

Node Node::Find(std::string_view path) const {
  const Node found = Lookup(path, true);
  if (!found && *this) ReportMissing(*this, "child", path);
  return found;
}

Node Node::TryFind(std::string_view path) const { return Lookup(path, false); }

Node Node::Lookup(std::string_view path, bool report) const {
  if (Waits()) {
    const std::vector<std::string> segments = Segments(path);
    std::optional<std::string> way = handle_->path;
    if (way && !segments.empty()) *way += (way->empty() ? "" : "/") + Joined(segments, segments.size());
    return Later(
        *this,
        [from = *this, path = std::string(path), report] {
          return report ? from.Find(path) : from.TryFind(path);
        },
        segments.empty() ? Name() : segments.back(), std::move(way));
  }
  QQuickItem* item = Item();
  const QString text = ToQt(path);
  for (const QStringView segment : QStringView(text).tokenize(u'/')) {
    if (!item) break;
    item = FirstNamedChild(item, [&](QQuickItem*, const QString& name) { return name == segment; });
    // A window that is made has left its name to what it made, so only an unmade one is found here.
    auto* window = qobject_cast<Lazy*>(item);
    if (!window) continue;
    const Node unmade(window);
    const qsizetype rest = segment.data() - text.data() + segment.size() + 1;
    if (rest >= text.size()) return unmade;
    return unmade.Lookup(text.mid(rest).toStdString(), report);
  }
  return Node(item);
}

Node Node::FindNearest(std::string_view name) const {
  if (Waits()) {
    return Later(
        *this, [from = *this, name = std::string(name)] { return from.FindNearest(name); },
        std::string(name));
  }
  for (std::deque<Node> open{*this}; !open.empty(); open.pop_front()) {
    if (open.front().Waits()) continue;
    if (const Node found = open.front().TryFind(name)) return found;
    std::ranges::copy(open.front().Children(), std::back_inserter(open));
  }
  return {};
}

Node Node::Parent() const {
  if (!Waits()) return Node(NamedAncestor(Item()));
  if (IsUnmadeWindow()) return Node(NamedAncestor(handle_->window));
  const Node window(handle_->window);
  if (!handle_->path) return Later(*this, [from = *this] { return from.Parent(); }, {});
  const std::vector<std::string> segments = Segments(*handle_->path);
  return segments.size() < 2 ? window : window.TryFind(Joined(segments, segments.size() - 1));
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

std::string Node::Name() const {
  if (IsUnmadeWindow()) return handle_->window->objectName().toStdString();
  if (Waits()) return handle_->name;
  const QQuickItem* item = Item();
  return item ? item->objectName().toStdString() : std::string();
}

void Node::SetName(std::string_view name) const { Write("objectName", ToQt(name)); }

std::string Node::Path() const {
  const Node parent = Parent();
  return parent ? parent.Path() + '/' + Name() : Name();
}

Node Node::Copy() const {
  QQuickItem* item = Made();
  return CopyUnder(Node(item ? item->parentItem() : nullptr));
}

Node Node::CopyUnder(const Node& parent) const {
  auto* prefab = Read("prefab").value<QQmlComponent*>();
  if (!prefab || !parent) return {};
  auto* copy = qobject_cast<QQuickItem*>(prefab->beginCreate(prefab->creationContext()));
  if (copy) {
    copy->setParent(parent.Made());
    copy->setParentItem(parent.Made());
  }
  prefab->completeCreate();
  if (!copy) {
    qWarning("\"%s\" cannot be copied: %s", Path().c_str(), qUtf8Printable(prefab->errorString()));
  } else if (copy->objectName().isEmpty()) {
    copy->setObjectName(QStringLiteral("copy"));
  }
  return Node(copy);
}

void Node::MoveUnder(const Node& parent) const {
  QQuickItem* item = Made();
  QQuickItem* under = parent.Made();
  if (!item || !under) return;
  item->setParent(under);
  item->setParentItem(under);
}

void Node::Destroy() const {
  QQuickItem* item = Made();
  if (!item) return;
  item->setVisible(false);
  item->setObjectName(Destroyed);
  if (!Unfreed().contains(item)) {
    Unfreed().insert(item);
    QObject::connect(item, &QObject::destroyed, [](QObject* freed) { Unfreed().remove(freed); });
  }
  item->deleteLater();
}

void Node::Show(bool shown) const {
  // A window is made hidden, so hiding one that is not made yet leaves it unmade, and showing it makes it.
  // What is shown or hidden inside it before then waits for it.
  if (IsUnmadeWindow()) {
    if (!shown) return;
    MakeWindow();
  } else if (Defer([node = *this, shown] { node.Show(shown); })) {
    return;
  }
  if (QQuickItem* item = Item()) item->setVisible(shown);
}

bool Node::IsShown() const {
  const QQuickItem* item = Item();
  return item && item->isVisible();
}

// Any object can carry a tag: one that declares neither property gets them here.
OptionData Node::Tag() const {
  const QQuickItem* item = Made();
  return item ? OptionData{item->property("tagId").toInt(), item->property("tagId2").toInt()} : OptionData{};
}

void Node::SetTag(int id, int id2) const {
  if (Defer([node = *this, id, id2] { node.SetTag(id, id2); })) return;
  QQuickItem* item = Item();
  if (!item) return;
  item->setProperty("tagId", id);
  item->setProperty("tagId2", id2);
}

std::string Node::Text() const { return Read("text").toString().toStdString(); }

void Node::SetText(std::string_view text) const { Write("text", ToQt(text)); }

void Node::SetColour(const GameDefine::Colour& colour) const {
  const auto [red, green, blue, alpha] = colour;
  Write("color", QColor::fromRgbF(red, green, blue, alpha));
}

void Node::SetSprite(std::string_view resourcePath) const { Write("sprite", ToQt(resourcePath)); }

void Node::SetValue(float fraction) const { Write("value", fraction > 0 ? std::min(fraction, 1.0f) : 0); }

void Node::SetOn(bool on) const { SetFlag("on", on); }

bool Node::IsOn() const { return Flag("on"); }

void Node::SetAlpha(float alpha) const { Write("opacity", alpha); }

void Node::SetMirrored(bool horizontally, bool vertically) const {
  SetFlag("mirrored", horizontally);
  SetFlag("upsideDown", vertically);
}

Point Node::Position() const { return {Number("x"), Number("y")}; }

void Node::SetPosition(Point position) const {
  SetNumber("x", position.x);
  SetNumber("y", position.y);
}

bool Node::Has(const char* property) const {
  const QQuickItem* item = Made();
  return item && item->property(property).isValid();
}

bool Node::Flag(const char* property) const { return Read(property).toBool(); }

float Node::Number(const char* property) const { return Read(property).toFloat(); }

void Node::SetFlag(const char* property, bool value) const { Write(property, value); }

void Node::SetNumber(const char* property, float value) const { Write(property, value); }

void Node::Trigger(const char* signal) const {
  QQuickItem* item = Made();
  if (item && !QMetaObject::invokeMethod(item, signal)) ReportMissing(*this, "trigger", signal);
}

void Node::On(const char* signal, Handler handler) const {
  if (Defer([node = *this, signal = std::string(signal), handler] { node.On(signal.c_str(), handler); }))
    return;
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
  const QQuickItem* item = Made();
  return item && item->findChild<Relay*>(QLatin1String(signal), Qt::FindDirectChildrenOnly);
}
