#pragma once
// Byte layouts as tables: each record type lists its fields (name, offset,
// size, kind) in `Layout<Record>::fields`, and one generic reader and writer
// walk that table. Integers are little-endian, decoded with explicit shifts so
// that the host's byte order never matters. A field's size and kind follow
// from its member's type, so a table can only disagree with its struct by a
// wrong offset, a gap or an overlap, which `fieldsTileRecord` catches.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "offline/records/fixed_text.h"

namespace vorkan::records {

enum class FieldKind { Byte, Int16, Int32, Text, Repeated };

template <class Record>
struct Field {
    std::string_view name;
    std::size_t offset;
    std::size_t size;
    FieldKind kind;
    void (*read)(Record& record, const char* at);
    void (*write)(const Record& record, char* at);
    const void* member;  // which member the row stores: see `layoutRow`
};

// What a pointer to a member names: the type that holds the member, and the
// member's own type.
template <class MemberPointer>
struct MemberOf;
template <class OwnerType, class ValueType>
struct MemberOf<ValueType OwnerType::*> {
    using Owner = OwnerType;
    using Value = ValueType;
};

// Specialised by every record type (and every repeated slot type) with
// `static constexpr std::size_t size` and `static constexpr std::array fields`.
template <class Record>
struct Layout;

template <class Record>
void readFields(Record& record, const char* at);
template <class Record>
void writeFields(const Record& record, char* at);

// How one member type is stored.
template <class T>
struct Codec;

namespace detail {

constexpr std::uint32_t byteAt(const char* at, int i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(at[i]));
}

template <int Width>
constexpr std::uint32_t readLittleEndian(const char* at) {
    std::uint32_t value = 0;
    for (int i = 0; i < Width; ++i) value |= byteAt(at, i) << (8 * i);
    return value;
}

template <int Width>
constexpr void writeLittleEndian(std::uint32_t value, char* at) {
    for (int i = 0; i < Width; ++i) at[i] = static_cast<char>((value >> (8 * i)) & 0xFFu);
}

}  // namespace detail

template <>
struct Codec<std::uint8_t> {
    static constexpr std::size_t size = 1;
    static constexpr FieldKind kind = FieldKind::Byte;
    static void read(std::uint8_t& value, const char* at) {
        value = static_cast<std::uint8_t>(detail::readLittleEndian<1>(at));
    }
    static void write(std::uint8_t value, char* at) { detail::writeLittleEndian<1>(value, at); }
};

template <>
struct Codec<std::int16_t> {
    static constexpr std::size_t size = 2;
    static constexpr FieldKind kind = FieldKind::Int16;
    static void read(std::int16_t& value, const char* at) {
        value = static_cast<std::int16_t>(static_cast<std::uint16_t>(detail::readLittleEndian<2>(at)));
    }
    static void write(std::int16_t value, char* at) {
        detail::writeLittleEndian<2>(static_cast<std::uint16_t>(value), at);
    }
};

template <>
struct Codec<std::int32_t> {
    static constexpr std::size_t size = 4;
    static constexpr FieldKind kind = FieldKind::Int32;
    static void read(std::int32_t& value, const char* at) {
        value = static_cast<std::int32_t>(detail::readLittleEndian<4>(at));
    }
    static void write(std::int32_t value, char* at) {
        detail::writeLittleEndian<4>(static_cast<std::uint32_t>(value), at);
    }
};

template <std::size_t N>
struct Codec<FixedText<N>> {
    static constexpr std::size_t size = N;
    static constexpr FieldKind kind = FieldKind::Text;
    static void read(FixedText<N>& value, const char* at) { std::copy_n(at, N, value.bytes().begin()); }
    static void write(const FixedText<N>& value, char* at) { std::copy_n(value.bytes().begin(), N, at); }
};

// Slots stored one after the other, each with its own layout.
template <class Slot, std::size_t Count>
struct Codec<std::array<Slot, Count>> {
    static constexpr std::size_t size = Count * Layout<Slot>::size;
    static constexpr FieldKind kind = FieldKind::Repeated;
    static void read(std::array<Slot, Count>& entries, const char* at) {
        for (std::size_t i = 0; i < Count; ++i) readFields(entries[i], at + i * Layout<Slot>::size);
    }
    static void write(const std::array<Slot, Count>& entries, char* at) {
        for (std::size_t i = 0; i < Count; ++i) writeFields(entries[i], at + i * Layout<Slot>::size);
    }
};

namespace detail {

// One distinct address per member: the identity of its row.
template <auto Member>
inline constexpr char memberIdentity = 0;

template <auto Member>
constexpr std::size_t rowIndex() {
    const auto& fields = Layout<typename MemberOf<decltype(Member)>::Owner>::fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].member == &memberIdentity<Member>) return i;
    }
    return fields.size();
}

}  // namespace detail

// The table row of `Member` stored at `offset`.
template <auto Member>
constexpr auto field(std::string_view name, std::size_t offset) {
    using Owner = typename MemberOf<decltype(Member)>::Owner;
    using Value = typename MemberOf<decltype(Member)>::Value;
    return Field<Owner>{
        name,
        offset,
        Codec<Value>::size,
        Codec<Value>::kind,
        [](Owner& record, const char* at) { Codec<Value>::read(record.*Member, at); },
        [](const Owner& record, char* at) { Codec<Value>::write(record.*Member, at); },
        &detail::memberIdentity<Member>,
    };
}

// The row of `Member` in its record's table, its name among the rest.
template <auto Member>
constexpr const auto& layoutRow() {
    using Owner = typename MemberOf<decltype(Member)>::Owner;
    constexpr std::size_t index = detail::rowIndex<Member>();
    static_assert(index < Layout<Owner>::fields.size(), "the member has no row in its record's layout");
    return Layout<Owner>::fields[index];
}

template <class Record>
void readFields(Record& record, const char* at) {
    for (const auto& f : Layout<Record>::fields) f.read(record, at + f.offset);
}

template <class Record>
void writeFields(const Record& record, char* at) {
    for (const auto& f : Layout<Record>::fields) f.write(record, at + f.offset);
}

// True when the fields follow one another without gap or overlap and fill the
// record exactly.
template <class Record>
constexpr bool fieldsTileRecord() {
    std::size_t next = 0;
    for (const auto& f : Layout<Record>::fields) {
        if (f.offset != next) return false;
        next += f.size;
    }
    return next == Layout<Record>::size;
}

// Offset of the named field; the record's size when there is no such field.
template <class Record>
constexpr std::size_t offsetOf(std::string_view name) {
    for (const auto& f : Layout<Record>::fields) {
        if (f.name == name) return f.offset;
    }
    return Layout<Record>::size;
}

// The record read from `bytes`; bytes missing at the end read as zeros and
// bytes beyond the record are ignored.
template <class Record>
Record decodeRecord(std::string_view bytes) {
    std::array<char, Layout<Record>::size> buffer{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), buffer.size()), buffer.begin());
    Record record;
    readFields(record, buffer.data());
    return record;
}

template <class Record>
std::string encodeRecord(const Record& record) {
    std::string bytes(Layout<Record>::size, '\0');
    writeFields(record, bytes.data());
    return bytes;
}

}  // namespace vorkan::records
