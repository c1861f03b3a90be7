#pragma once

#include <QString>

namespace ovelin::XdgPaths {

// $XDG_CONFIG_HOME when it is an absolute path (the base-directory rules say a relative one is
// invalid and must be ignored), else the home directory's ".config". The home directory is
// $HOME when absolute, else the user's entry in the password database, so a session without
// HOME never writes settings to "/.config".
QString configHome();

// The home directory as above; empty only when neither source knows one.
QString home();

} // namespace ovelin::XdgPaths
