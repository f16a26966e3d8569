#include "windows/menu_commands.h"

#include "door/input.h"

namespace hibari {

bool runMenuCommand(Game& g, std::string_view item) {
  // The command table is the dispatcher's, so a journal hears every command.
  return dispatch(g, Input::command(item));
}

}  // namespace hibari
