/*
 * Gives a template's QObject to the engine as a visual whose properties can be read, written,
 * watched and copied, and whose functions can be called. Promote lets a new visual take over from
 * an object's former one: it holds on to the former QObject, and property lookups try that one
 * first. Lookups by name go through Found, which remembers them, so Promote has to come before the
 * first lookup on the new visual.
 */
#include "engine/qt/qt_visual.h"

#include <QJSValue>
#include <QQmlEngine>
#include <QQmlProperty>

#include "engine/qt/json_variant.h"
#include "engine/qt/script_heap.h"

namespace engine {

// Gives a property's change signal a slot to go to.
class PropertyWatcher : public QObject {
  Q_OBJECT

 public:
  explicit PropertyWatcher(Action changed) : _changed(std::move(changed)) {}
  Q_SLOT void Notify() { Guarded(_changed); }

 private:
  Action _changed;
};

QtVisual::QtVisual(QObject* source, TemplateInstance instance) : _instance(std::move(instance)), _source(source) {}
QtVisual::~QtVisual() {
  // A count of 1 means this visual holds the last reference, and the template's QObjects go when
  // the members are destroyed after this body.
  if (_instance.use_count() == 1) ScriptHeap::TemplateFreed();
}

QtVisual* QtVisual::Of(const SceneObject* object) {
  return object ? static_cast<QtVisual*>(object->GetVisual()) : nullptr;
}

void QtVisual::Promote(SceneObject& object, std::unique_ptr<QtVisual> visual) {
  if (QtVisual* former = Of(&object)) {
    // Sharing the instance keeps the former QObject alive, to which _formerSource and the
    // watchers' connections still refer.
    visual->_formerInstance = former->_instance;
    visual->_formerSource = former->_source;
    visual->_watchers = std::move(former->_watchers);
  }
  object.SetVisual(std::move(visual));
}

QObject* QtVisual::HolderOf(std::string_view property) const {
  return _formerSource && QQmlProperty(_formerSource, ToQt(property)).isProperty() ? _formerSource : _source;
}

QQmlProperty QtVisual::Found(std::string_view property) const {
  for (const auto& [name, found] : _found) {
    if (name == property) return found;
  }
  // A name that no QObject has is remembered too, as an invalid property, so asking for it again
  // costs no new lookup.
  return _found.emplace_back(std::string(property), QQmlProperty(HolderOf(property), ToQt(property))).second;
}

bool QtVisual::Has(std::string_view property) const { return Found(property).isProperty(); }

Json QtVisual::Get(std::string_view property) const { return FromVariant(Found(property).read()); }

bool QtVisual::Set(std::string_view property, const Json& value) {
  // Noted even if the write then fails; CopyChangesFrom replays these names on another visual.
  if (!_changed.contains(property)) _changed.emplace(property);
  const QQmlProperty target = Found(property);
  return target.isProperty() && target.write(ToVariant(value, target.propertyMetaType()));
}

void QtVisual::Write(const char* property, const QVariant& value) const {
  QQmlProperty::write(_source, QLatin1String(property), value);
}

Json QtVisual::Call(std::string_view function, const std::vector<Json>& arguments) {
  QQmlEngine* qml = qmlEngine(_source);
  if (!qml) throw std::logic_error(Object().Path() + " has no functions");
  // A QObject without a parent would otherwise pass to the script engine once wrapped, and its
  // garbage collector could delete it.
  QQmlEngine::setObjectOwnership(_source, QQmlEngine::CppOwnership);
  const QJSValue self = qml->newQObject(_source);
  QJSValueList values;
  for (const Json& argument : arguments) values.append(qml->toScriptValue(ToVariant(argument)));
  const QJSValue callee = self.property(ToQt(function));
  const QJSValue result = callee.callWithInstance(self, values);
  // Calling something that is no function returns undefined, which is not an error value, so both
  // cases are tested.
  if (!callee.isCallable() || result.isError()) {
    Log::Fault(Object().Path() + ": calling " + std::string(function) + " gave " + result.toString().toStdString());
    return {};
  }
  return FromVariant(result.toVariant());
}

void QtVisual::Watch(std::string_view property, Action changed) {
  // The watcher is owned here, so the connection ends with this visual unless Promote moves it on.
  QObject* watcher = _watchers.emplace_back(std::make_unique<PropertyWatcher>(std::move(changed))).get();
  if (!QQmlProperty(HolderOf(property), ToQt(property)).connectNotifySignal(watcher, SLOT(Notify()))) {
    Log::Fault(Object().Path() + " has no property \"" + std::string(property) + "\" to watch");
  }
}

void QtVisual::CopyChangesFrom(const Visual& other) {
  // Copies present values, not the history: a property set to 1 and then to 2 is written once, as
  // 2. The other visual must be a QtVisual, as the cast does not check.
  for (const std::string& property : static_cast<const QtVisual&>(other)._changed) Set(property, other.Get(property));
}

}  // namespace engine

#include "qt_visual.moc"
