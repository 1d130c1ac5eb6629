#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

// An enumeration gets names from BOOST_DESCRIBE_ENUM(Kind, A, B) after it, from BOOST_DESCRIBE_NESTED_ENUM inside a
// class, or by being declared with BOOST_DEFINE_ENUM_CLASS(Kind, A, B).
namespace engine {

template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct Enumerator {
  E value;
  std::string_view name;
};

template <NamedEnum E>
inline constexpr auto kEnumerators = []<template <class...> class List, class... D>(List<D...>) {
  return std::array{Enumerator<E>{D::value, D::name}...};
}(boost::describe::describe_enumerators<E>());

// A value without a name gives its number.
template <NamedEnum E>
std::string EnumName(E value) {
  for (const auto& known : kEnumerators<E>) {
    if (known.value == value) return std::string(known.name);
  }
  return std::to_string(+static_cast<std::underlying_type_t<E>>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const auto& known : kEnumerators<E>) {
    if (known.name == name) return known.value;
  }
  return std::nullopt;
}

}  // namespace engine
