/*
 * Turns QML templates into Blueprints, trees of names, components and visuals. Compile keeps one
 * component for each path. Build makes an instance at once; BuildLater waits for the component and
 * then starts an Incubation, which BuildSome moves forward a slice at a time. On both ways the
 * root gets its offstage parent before its bindings run, and BlueprintReader then picks the
 * objects out of the finished instance. A failure is logged and gives an empty optional.
 */
#include "engine/qt/template_loader.h"

#include <QFileInfo>
#include <QQmlIncubator>
#include <QQuick3DObject>
#include <QSet>
#include <private/qqmlproperty_p.h>
#include <private/qquickitem_p.h>

#include "engine/qt/item_visual.h"
#include "engine/qt/json_variant.h"
#include "engine/qt/node_visual.h"
#include "engine/qt/stage.h"

namespace engine {
namespace {

// Goes by the class name and casts no further than the base class. Materials and textures share
// that base but are not nodes, so they give null.
QQuick3DObject* AsNode(QObject* object) {
  return object->inherits("QQuick3DNode") ? static_cast<QQuick3DObject*>(object) : nullptr;
}

// A property that the object lacks gives an empty list.
QStringList Words(QObject* object, const char* property) {
  return object->property(property).toString().split(' ', Qt::SkipEmptyParts);
}

bool IsCanvas(QObject* object) { return object->isQuickItemType() && Words(object, "widget").contains(u"Canvas"); }

// Only a plain `visible: false` makes an object inactive; a bound one is a matter of looks.
bool StartsActive(QObject* object) {
  // An item's `visible` reads false below a hidden parent, and a template is built below the
  // hidden offstage item, so the item's own flag is read instead. An object with no such property
  // counts as active.
  const auto* item = qobject_cast<QQuickItem*>(object);
  const QVariant visible =
      item ? QVariant(bool(QQuickItemPrivate::get(item)->explicitVisible)) : object->property("visible");
  return !visible.isValid() || visible.toBool() || QQmlPropertyPrivate::binding(QQmlProperty(object, "visible"));
}

// Finds the items of an instantiated template that become scene objects.
class BlueprintReader {
 public:
  explicit BlueprintReader(TemplateInstance instance) : _instance(std::move(instance)) {}

  Blueprint ReadRoot() {
    _seen.insert(_instance.get());
    return Describe(_instance.get(), ReadBelow(_instance.get()), false);
  }

 private:
  // Works from the bottom up, because whether anything below became an object helps to decide
  // whether the child does. A child that does not become one hands its finds up: a plain unnamed
  // Row holding A and B, both named, leaves A and B in its parent's list.
  std::vector<Blueprint> ReadBelow(QObject* parent) {
    std::vector<Blueprint> found;
    for (QObject* child : ChildrenOf(parent)) {
      std::vector<Blueprint> below = ReadBelow(child);
      if (BecomesObject(child, !below.empty())) {
        found.push_back(Describe(child, std::move(below), HasHost(child)));
      } else {
        std::move(below.begin(), below.end(), std::back_inserter(found));
      }
    }
    return found;
  }

  // What is drawn in it comes first, in drawing order; an item belongs where it is drawn, not where it was declared.
  QObjectList ChildrenOf(QObject* parent) {
    QObjectList children;
    const auto add = [&](QObject* child) {
      // An object can be both a declared and a drawn child; the first place where it is met keeps
      // it, so it is described once.
      if (_seen.contains(child)) return;
      _seen.insert(child);
      children.append(child);
    };
    const auto* item = qobject_cast<QQuickItem*>(parent);
    if (item) std::ranges::for_each(item->childItems(), add);
    for (QObject* child : parent->children()) {
      // An item declared here but drawn elsewhere is left for the parent that draws it. Below a
      // parent that is no item, every child not yet seen is taken.
      if (!item || !child->isQuickItemType()) add(child);
    }
    if (const QQuick3DObject* node = AsNode(parent)) std::ranges::for_each(node->childItems(), add);
    return children;
  }

  // Whether the object hangs in a parent that draws it. A Canvas counts as having none even inside
  // another item, so it becomes an object and is not attached. What is neither item nor node, a
  // timer for instance, counts as hosted, so that this alone does not make it an object.
  static bool HasHost(QObject* object) {
    if (const auto* item = qobject_cast<QQuickItem*>(object)) return item->parentItem() && !IsCanvas(object);
    const QQuick3DObject* node = AsNode(object);
    return !node || node->parentItem();
  }

  // An unnamed node above a named one counts too, or the named one's pose would be wrong.
  static bool BecomesObject(QObject* object, bool hasObjectsBelow) {
    if (!qmlContext(object)) return false;  // Qt's own
    return !object->objectName().isEmpty() || !Words(object, "script").isEmpty() || !HasHost(object) ||
           (hasObjectsBelow && AsNode(object));
  }

  Blueprint Describe(QObject* object, std::vector<Blueprint> children, bool attached) const {
    Blueprint blueprint{.name = object->objectName().toStdString(), .active = StartsActive(object)};
    if (object->isQuickItemType()) blueprint.components.push_back("RectTransform");
    // Widgets come before scripts: an item with the widget Image and the script Pulse gets
    // RectTransform, Image, Pulse.
    for (const QString& name : Words(object, "widget") + Words(object, "script")) {
      blueprint.components.push_back(name.toStdString());
    }
    blueprint.visual = MakeVisual(object, attached, blueprint.active);
    blueprint.children = std::move(children);
    return blueprint;
  }

  std::unique_ptr<Visual> MakeVisual(QObject* object, bool attached, bool visible) const {
    auto* item = qobject_cast<QQuickItem*>(object);
    // Tested before the plain item, since a Canvas is an item as well.
    if (IsCanvas(object)) return std::make_unique<CanvasVisual>(item, _instance, false, visible);
    if (item) return std::make_unique<ItemVisual>(item, _instance, attached, visible);
    if (QQuick3DObject* node = AsNode(object)) return std::make_unique<NodeVisual>(node, _instance, visible);
    return std::make_unique<QtVisual>(object, _instance);
  }

  TemplateInstance _instance;
  QSet<QObject*> _seen;
};

// Before its bindings run, so that they see a parent.
void GiveStageParent(QObject* root) {
  if (auto* item = qobject_cast<QQuickItem*>(root)) item->setParentItem(Stage::Current().Offstage());
}

// Of each frame, well within one at 60 Hz beside the frame's own work.
constexpr int kBuildingMsPerFrame = 2;
// A count instead of a time, so that how many builds finish in a frame does not depend on the
// machine's speed.
constexpr int kRepeatableBuildsPerFrame = 4;

void LogWrongTemplate(std::string_view path, const QString& errors) {
  Log::Fault("The template " + std::string(path) + " is wrong: " + errors.trimmed().toStdString());
}

}  // namespace

// One template being built a slice at a time. Once it is ready its objects are no longer the incubator's.
class TemplateLoader::Incubation final : public QQmlIncubator {
 public:
  Incubation(std::string path, Callback<void(std::optional<Blueprint>&)> built, IncubationMode mode)
      : QQmlIncubator(mode), _path(std::move(path)), _built(std::move(built)) {}

  bool IsOver() const { return _over; }
  bool IsWanted() const { return static_cast<bool>(_built); }

 private:
  void setInitialState(QObject* root) override { GiveStageParent(root); }

  void statusChanged(Status status) override {
    // Clearing an unwanted incubation also comes through here, with the status Null, and must not
    // reach the callback.
    if (status != Ready && status != Error) return;
    // Only marked here: the incubation can't be destroyed inside its own method, so the next Sweep
    // erases it.
    _over = true;
    std::optional<Blueprint> blueprint;
    if (status == Ready) {
      blueprint = BlueprintReader(TemplateInstance(object())).ReadRoot();
    } else {
      QString errorText;
      for (const QQmlError& error : errors()) errorText += error.toString() + '\n';
      LogWrongTemplate(_path, errorText);
    }
    Guarded([&] { _built(blueprint); });
  }

  std::string _path;
  Callback<void(std::optional<Blueprint>&)> _built;
  bool _over = false;
};

TemplateLoader::TemplateLoader(QQmlEngine& qml, QString assetFolder, QQmlComponent::CompilationMode preloadMode)
    : _qml(qml), _assetFolder(std::move(assetFolder)), _preloadMode(preloadMode) {
  // Asynchronous incubations wait at this controller until BuildSome gives them time.
  _qml.setIncubationController(&_incubation);
}

TemplateLoader::~TemplateLoader() = default;

QString TemplateLoader::FileOf(std::string_view path) const { return _assetFolder + '/' + ToQt(path) + ".qml"; }

// Parts of a path can come from the server, and a template is code.
bool TemplateLoader::Has(std::string_view path) const {
  // A path with ".." could lead out of the asset folder, so it is refused before the disk is
  // asked. Compile does not check this itself; its callers ask Has first. A template already
  // compiled or defined needs no file.
  return _compiled.contains(path) || (path.find("..") == path.npos && QFileInfo::exists(FileOf(path)));
}

void TemplateLoader::Define(std::string path, std::string_view text) {
  auto component = std::make_unique<QQmlComponent>(&_qml);
  // The text gets the address of the file it stands for, so that its relative imports resolve as
  // they would there.
  component->setData(ToQt(text).toUtf8(), QUrl::fromLocalFile(FileOf(path)));
  _compiled[std::move(path)] = std::move(component);
}

// A component that failed is kept too, so a wrong file is not compiled again at each request. One
// still loading is replaced when the caller can't wait. The reference holds only until the path's
// component is replaced.
QQmlComponent& TemplateLoader::Compile(std::string_view path, QQmlComponent::CompilationMode mode) {
  std::unique_ptr<QQmlComponent>& component = _compiled[std::string(path)];
  if (!component || (component->isLoading() && mode == QQmlComponent::PreferSynchronous)) {
    component = std::make_unique<QQmlComponent>(&_qml, QUrl::fromLocalFile(FileOf(path)), mode);
  }
  return *component;
}

// True when there is nothing left to wait for, which includes a missing template and one that
// failed to compile.
bool TemplateLoader::Preload(std::string_view path, bool atOnce) {
  return !Has(path) || !Compile(path, atOnce ? QQmlComponent::PreferSynchronous : _preloadMode).isLoading();
}

std::optional<Blueprint> TemplateLoader::Build(std::string_view path) {
  if (!Has(path)) {
    Log::Fault("There is no template " + std::string(path));
    return std::nullopt;
  }
  QQmlComponent& component = Compile(path, QQmlComponent::PreferSynchronous);
  // Creation is split in two so that the parent can be set between making the objects and running
  // their bindings.
  const TemplateInstance root(component.isReady() ? component.beginCreate(_qml.rootContext()) : nullptr);
  if (root) {
    GiveStageParent(root.get());
    component.completeCreate();
  }
  // Errors can still turn up while the creation completes, so having a root is not enough.
  if (!root || component.isError()) {
    LogWrongTemplate(path, component.errorString());
    return std::nullopt;
  }
  return BlueprintReader(root).ReadRoot();
}

// For a missing template the callback runs before this returns, with an empty optional; so callers
// must be ready for it at once.
void TemplateLoader::BuildLater(std::string_view path, Callback<void(std::optional<Blueprint>&)> built) {
  if (!Has(path)) {
    Log::Fault("There is no template " + std::string(path));
    std::optional<Blueprint> nothing;
    return built(nothing);
  }
  // Compiled aside, a template that no frame has needed yet takes none of the caller's frame.
  QQmlComponent& component = Compile(path, _preloadMode);
  // A template that is ready still queues behind those that are compiling, so that builds start in
  // the order they were asked for.
  if (component.isLoading() || !_compiling.empty()) {
    _compiling.push_back({std::string(path), std::move(built)});
    return;
  }
  Incubate(std::string(path), component, std::move(built));
}

void TemplateLoader::Incubate(const std::string& path, QQmlComponent& component,
                              Callback<void(std::optional<Blueprint>&)> built) {
  // Loading is over by now, so a component that is not ready has failed.
  if (!component.isReady()) {
    LogWrongTemplate(path, component.errorString());
    std::optional<Blueprint> nothing;
    return built(nothing);
  }
  // Listed before it is started, since create() can report a status at once and the callback may
  // ask for more builds. The list holds pointers, so this reference stays good when it grows.
  Incubation& incubation =
      *_incubations.emplace_back(std::make_unique<Incubation>(path, std::move(built), QQmlIncubator::Asynchronous));
  component.create(incubation, _qml.rootContext());
}

// A template asked for at once meanwhile has replaced its component with one compiled there.
void TemplateLoader::StartCompiled() {
  while (!_compiling.empty()) {
    Compiling& first = _compiling.front();
    QQmlComponent& component = Compile(first.path, _preloadMode);
    // The first one still loading holds up those behind it, which keeps their order.
    if (component.isLoading()) return;
    // Taken out of the list before Incubate runs, whose callback can add to the list and move what
    // `first` refers to.
    Compiling next = std::move(first);
    _compiling.erase(_compiling.begin());
    // An empty callback means that no one wants the result any more.
    if (next.built) Incubate(next.path, component, std::move(next.built));
  }
}

// A template made as a frame's slice can ask for another, which joins the end of the list.
void TemplateLoader::BuildSome() {
  StartCompiled();
  Sweep();
  if (!IsRepeatable()) {
    if (_incubation.incubatingObjectCount() > 0) _incubation.incubateFor(kBuildingMsPerFrame);
    return;
  }
  int finished = 0;
  // Goes by index and reads the size each time, because a callback run by forceCompletion can add
  // to the list and move its storage. A build added that way is still finished in this call if
  // fewer than four are done before it.
  for (size_t at = 0; at < _incubations.size() && finished < kRepeatableBuildsPerFrame; ++at) {
    if (_incubations[at]->IsOver()) continue;
    _incubations[at]->forceCompletion();
    ++finished;
  }
}

// Clearing sets an unwanted incubation's status to Null, by which the second step finds it and
// erases it along with the finished ones. BuildSome calls this before it moves any build forward,
// so none is erased while its own callback runs.
void TemplateLoader::Sweep() {
  for (const std::unique_ptr<Incubation>& incubation : _incubations) {
    if (!incubation->IsOver() && !incubation->IsWanted()) incubation->clear();
  }
  std::erase_if(_incubations, [](const std::unique_ptr<Incubation>& incubation) {
    return incubation->IsOver() || incubation->status() == QQmlIncubator::Null;
  });
}

}  // namespace engine
