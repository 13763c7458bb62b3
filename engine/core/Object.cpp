/*
 * Creates the life token that weak references watch for expiry.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object(std::string name) : name_(std::move(name)), life_(std::make_shared<char>(0)) {}

Object::~Object() = default;

}  // namespace engine
