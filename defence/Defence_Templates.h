// Defence_Templates: the object templates of the map tiles, every buildable kind, the bed and the door.
#pragma once

namespace engine {
class Template_Registry;
}
class Game_Content;

// Content names templates ("tile/ground", "bed/level_1", "prefab/turret/mirror", "bed/broken"); these
// fill them with the rules' components and the pictures of the art set, so a placed map and everything
// built on it are drawn. A name that already has a template keeps it (tests and tools bring their own).
// Nothing of the content is kept: each template holds copies of the picture names it needs.
class Defence_Templates {
public:
    Defence_Templates() = delete;

    static void Register(engine::Template_Registry& templates, const Game_Content& content);
};
