#pragma once

#include <string_view>

#include "Classes/frame/Prelude.h"

/// The backup set: byte copies of the content file and of its photos, made before an update.
///
/// The content file's copy stands for the whole set. It is made last and restored last, so wherever that work is cut
/// short, a set that exists can be put back. It is removed last too, so that what is left of a set is still named.
namespace nimbero::BrandBackup {

inline constexpr std::string_view kEnding = ".backUp";

bool exists();
/// Whether a set exists and has the brand key of the stored content, both lists read whole. No other set is ever
/// put back.
bool isOfStoredBrand();
/// Whether a set may be made: there is none, or both lists were read whole and name different brands. A list that
/// could not be read, or a content file that names no brand, leaves the set as it is.
bool mayBeReplaced();

/// Makes a set of the stored content in place of any other, whole or not at all. A listed photo that is not there
/// gets no copy.
void create();
/// Puts a set of the stored brand back, and then removes it: the version as it was when the set was made. The photos
/// that it had not, such as those that only the update brought, are removed; the update stays due.
void restore();
/// Removes the set, with the photos that only its version lists. Gives whether no set is left.
bool remove();
/// Removes the copies that no set names, which a set that was cut short before its list leaves. Gives whether none
/// is left.
bool removeStrayCopies();
/// Before `next` is stored over the present content: removes the photos that only the present content lists, which
/// neither `next` nor the set would name. Gives whether none of them is left.
bool makeWayFor(const Dictionary& next);
/// Once an update has arrived whole: removes the set, and then the mark of an update that is still to come.
void removeAfterUpdate();

}  // namespace nimbero::BrandBackup
