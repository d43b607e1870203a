// Console records of the check under an edit-descriptor layout, items given in place.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "common/records/console.h"

namespace curcheck {

inline void say(std::string_view fmt, std::initializer_list<rt::Item> items = {}) {
    const std::vector<rt::Item> v(items);
    rt::con::write(fmt, v);
}

}  // namespace curcheck
