/*
 * Converts dopants to and from names through one table; DopantNames spells the list separately, so
 * a new dopant must be added to both.
 */
#include "transport/dopant.h"

#include "base/name_table.h"

namespace {

constexpr NameTable<Dopant, 3> kDopantNames{{
    {Dopant::Phosphorus, "phosphorus"},
    {Dopant::Arsenic, "arsenic"},
    {Dopant::Boron, "boron"},
}};

}  // namespace

std::string_view DopantName(Dopant dopant) { return NameIn(kDopantNames, dopant); }

std::optional<Dopant> FindDopant(std::string_view name) { return FindIn(kDopantNames, name); }

std::string_view DopantNames() { return "phosphorus|arsenic|boron"; }
