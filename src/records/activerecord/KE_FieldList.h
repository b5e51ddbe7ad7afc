#pragma once

#include "platform/graphics/FwPicture.h"

#include <QString>
#include <cstdint>
#include <type_traits>

// Field lists shared by record classes of one table shape (a UUID-keyed class and its
// row-keyed twin), so each column is declared once. A list is a macro that takes X and
// calls X(kind, Name) for every column, in table order; kind is a field-table builder
// method (text, int32, int64, real, boolean, picture) or uuid, the key column that the
// UUID-keyed base holds. A class expands a list twice:
//
//     class CExample : public KE_ActiveRecord_Base {
//         KE_RECORD(CExample)
//     public:
//         EXAMPLE_COLUMNS(KE_LIST_MEMBER)          // the members
//     };
//     KE_FIELD_TABLE(CExample) { EXAMPLE_COLUMNS(KE_LIST_FIELD) }
//
// Numbered repeats are one entry: KE_EACH_2_10(X, int64, Control_DMXModeChans) stands
// for Control_DMXModeChans2 to Control_DMXModeChans10.

#define KE_LIST_MEMBER(kind, name) KE_LIST_MEMBER_##kind(name)
#define KE_LIST_MEMBER_text(name) QString name;
#define KE_LIST_MEMBER_int32(name) int32_t name = 0;
#define KE_LIST_MEMBER_int64(name) int64_t name = 0;
#define KE_LIST_MEMBER_real(name) double name = 0;
#define KE_LIST_MEMBER_boolean(name) bool name = false;
#define KE_LIST_MEMBER_picture(name) FwPicture name;
#define KE_LIST_MEMBER_uuid(name)

// Inside a KE_FIELD_TABLE body, whose builder is `f`.
#define KE_LIST_FIELD(kind, name) KE_LIST_FIELD_##kind(name)
#define KE_LIST_RECORD std::remove_reference_t<decltype(f)>::Record
#define KE_LIST_FIELD_text(name) f.text(#name, &KE_LIST_RECORD::name);
#define KE_LIST_FIELD_int32(name) f.int32(#name, &KE_LIST_RECORD::name);
#define KE_LIST_FIELD_int64(name) f.int64(#name, &KE_LIST_RECORD::name);
#define KE_LIST_FIELD_real(name) f.real(#name, &KE_LIST_RECORD::name);
#define KE_LIST_FIELD_boolean(name) f.boolean(#name, &KE_LIST_RECORD::name);
#define KE_LIST_FIELD_picture(name) f.picture(#name, &KE_LIST_RECORD::name);
#define KE_LIST_FIELD_uuid(name) f.uuid();

// The lists are laid out by hand.
// clang-format off
#define KE_EACH_1_2(X, kind, stem) X(kind, stem##1) X(kind, stem##2)
#define KE_EACH_1_3(X, kind, stem) KE_EACH_1_2(X, kind, stem) X(kind, stem##3)
#define KE_EACH_2_10(X, kind, stem)                                                                       \
    X(kind, stem##2) X(kind, stem##3) X(kind, stem##4) X(kind, stem##5) X(kind, stem##6) X(kind, stem##7) \
    X(kind, stem##8) X(kind, stem##9) X(kind, stem##10)
#define KE_EACH_1_10(X, kind, stem) X(kind, stem##1) KE_EACH_2_10(X, kind, stem)
#define KE_EACH_11_20(X, kind, stem)                                                                            \
    X(kind, stem##11) X(kind, stem##12) X(kind, stem##13) X(kind, stem##14) X(kind, stem##15) X(kind, stem##16) \
    X(kind, stem##17) X(kind, stem##18) X(kind, stem##19) X(kind, stem##20)
// clang-format on
