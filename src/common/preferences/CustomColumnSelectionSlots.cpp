#include "common/preferences/CustomColumnSelectionSlots.h"

#include <stdexcept>

namespace {

using Slots = std::array<QString*, 3 * CustomColumnSelectionSlots::kSlotCount>;

// The thirty values of one chooser in the preferences' own order: name, list
// and widths of slot 1, then slot 2, and so on.
#define ORV_SLOT_VALUE(kind, name, def) &modPreferences::name,
const Slots kCueListValues{ORV_PREFERENCE_SELECTION_KEYS(ORV_SLOT_VALUE, pCueList)};
const Slots kMainWinValues{ORV_PREFERENCE_SELECTION_KEYS(ORV_SLOT_VALUE, pMainWin)};
#undef ORV_SLOT_VALUE

template <typename Slot>
std::array<Slot, CustomColumnSelectionSlots::kSlotCount> Triples(const Slots& values)
{
    std::array<Slot, CustomColumnSelectionSlots::kSlotCount> slots{};
    for (int i = 0; i < CustomColumnSelectionSlots::kSlotCount; ++i)
        slots[std::size_t(i)] = Slot{values[std::size_t(3 * i)], values[std::size_t(3 * i + 1)], values[std::size_t(3 * i + 2)]};
    return slots;
}

} // namespace

CustomColumnSelectionSlots::CustomColumnSelectionSlots(const QString& keyPrefix)
{
    static const std::array<Slot, kSlotCount> cueList = Triples<Slot>(kCueListValues);
    static const std::array<Slot, kSlotCount> mainWin = Triples<Slot>(kMainWinValues);
    if (keyPrefix == QLatin1String("pCueListCol"))
        mSlots = &cueList;
    else if (keyPrefix == QLatin1String("pMainWinCol"))
        mSlots = &mainWin;
    else
        throw std::invalid_argument("CustomColumnSelectionSlots: no column selections under this prefix");
}

const CustomColumnSelectionSlots::Slot& CustomColumnSelectionSlots::at(int slot) const
{
    if (slot < 1 || slot > kSlotCount)
        throw std::out_of_range("CustomColumnSelectionSlots: slot outside 1 to 10");
    return (*mSlots)[std::size_t(slot - 1)];
}

QString CustomColumnSelectionSlots::name(int slot) const { return *at(slot).name; }

QString CustomColumnSelectionSlots::list(int slot) const { return *at(slot).list; }

QString CustomColumnSelectionSlots::widths(int slot) const { return *at(slot).widths; }

int CustomColumnSelectionSlots::firstFree() const
{
    for (int slot = 1; slot <= kSlotCount; ++slot)
        if (name(slot).isEmpty())
            return slot;
    return 0;
}

int CustomColumnSelectionSlots::findByName(const QString& name) const
{
    if (name.isEmpty())
        return 0;
    for (int slot = 1; slot <= kSlotCount; ++slot)
        if (this->name(slot).compare(name, Qt::CaseInsensitive) == 0)
            return slot;
    return 0;
}

QStringList CustomColumnSelectionSlots::names() const
{
    QStringList out;
    for (int slot = 1; slot <= kSlotCount; ++slot)
        if (!name(slot).isEmpty())
            out.append(name(slot));
    return out;
}

int CustomColumnSelectionSlots::store(const QString& name, const QString& list, const QString& widths)
{
    const int slot = name.isEmpty() ? 0 : firstFree();
    if (slot == 0)
        return 0;
    const Slot& s = at(slot);
    *s.name = name;
    *s.list = list;
    *s.widths = widths;
    return slot;
}

void CustomColumnSelectionSlots::clear(int slot)
{
    const Slot& s = at(slot);
    s.name->clear();
    s.list->clear();
    s.widths->clear();
}
