/*
 * Converts both ways between the engine's Json and Qt's QVariant, recursing through arrays and
 * objects. A wanted type reaches only the outermost array, since nested values are converted
 * without one. The way back is looser: points, sizes, rectangles and vectors become plain arrays
 * and a colour becomes text, so a round trip needs the wanted type again.
 */
#include "engine/qt/json_variant.h"

#include <QColor>
#include <QJSValue>
#include <QRectF>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

namespace engine {
namespace {

// The default, invalid `wanted` matches no case and gives a list. For the others the array must
// hold as many numbers as the type reads, such as four for a rectangle.
QVariant ArrayToVariant(const Json& array, QMetaType wanted) {
  const auto at = [&](size_t index) { return array[index].AsFloat(); };
  switch (wanted.id()) {
    case QMetaType::QPointF:
      return QPointF(at(0), at(1));
    case QMetaType::QSizeF:
      return QSizeF(at(0), at(1));
    case QMetaType::QRectF:
      return QRectF(at(0), at(1), at(2), at(3));
    case QMetaType::QVector2D:
      return QVector2D(at(0), at(1));
    case QMetaType::QVector3D:
      return QVector3D(at(0), at(1), at(2));
    case QMetaType::QVector4D:
      return QVector4D(at(0), at(1), at(2), at(3));
  }
  QVariantList list;
  for (const Json& item : array.Items()) list.append(ToVariant(item));
  return list;
}

Json ListToJson(const QVariantList& list) {
  Json array = Json::Array();
  for (const QVariant& item : list) array.Push(FromVariant(item));
  return array;
}

Json MapToJson(const QVariantMap& map) {
  Json object = Json::Object();
  for (auto entry = map.begin(); entry != map.end(); ++entry)
    object.Set(entry.key().toStdString(), FromVariant(*entry));
  return object;
}

}  // namespace

QVariant ToVariant(const Json& value, QMetaType wanted) {
  switch (value.GetKind()) {
    case Json::Kind::Null:
      return QVariant::fromValue(nullptr);
    case Json::Kind::Bool:
      return value.AsBool();
    case Json::Kind::Int:
    case Json::Kind::UInt:
      // Whole numbers that an int cannot hold become doubles: 5 stays the int 5, while 3000000000
      // turns into 3000000000.0.
      return value.AsInt64() == value.AsInt() ? QVariant(value.AsInt()) : QVariant(value.AsDouble());
    case Json::Kind::Double:
      return value.AsDouble();
    case Json::Kind::String:
      return ToQt(value.AsString());
    case Json::Kind::Array:
      return ArrayToVariant(value, wanted);
    case Json::Kind::Object:
      break;
  }
  QVariantMap map;
  // A repeated key keeps its last value, and the map sorts by key, so the order of the members is
  // lost.
  for (const Json::Member& member : value.Members()) map.insert(ToQt(member.key), ToVariant(member.value));
  return map;
}

Json FromVariant(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
      return value.toLongLong();
    case QMetaType::Float:
    case QMetaType::Double:
      return value.toDouble();
    case QMetaType::QString:
    case QMetaType::QUrl:
      return value.toString().toStdString();
    case QMetaType::QColor:
      // Alpha comes first: opaque red is "#FFFF0000".
      return value.value<QColor>().name(QColor::HexArgb).toUpper().toStdString();
    case QMetaType::QPointF:
      return Json::Array({value.toPointF().x(), value.toPointF().y()});
    case QMetaType::QSizeF:
      return Json::Array({value.toSizeF().width(), value.toSizeF().height()});
    case QMetaType::QRectF: {
      const QRectF rect = value.toRectF();
      return Json::Array({rect.x(), rect.y(), rect.width(), rect.height()});
    }
    case QMetaType::QVector2D:
      return FromVariant(value.value<QVector2D>().toPointF());
    case QMetaType::QVector3D: {
      const auto vector = value.value<QVector3D>();
      return Json::Array({vector.x(), vector.y(), vector.z()});
    }
    case QMetaType::QVariantMap:
      return MapToJson(value.toMap());
  }
  // QJSValue gets its type id at run time, so it cannot be a case label above. Once unwrapped, a
  // script's array or object goes through this function again as a list or map.
  if (value.metaType() == QMetaType::fromType<QJSValue>()) return FromVariant(value.value<QJSValue>().toVariant());
  // An enum has a type id of its own, which the Int case does not catch.
  if (value.metaType().flags() & QMetaType::IsEnumeration) return value.toInt();
  return value.canConvert<QVariantList>() ? ListToJson(value.toList()) : Json();
}

}  // namespace engine
