#pragma once
// The sample world: a small, complete data folder written by the project's own writers. Each area
// writes its part with one function; main calls them in turn.
#include "TemplateWriter.h"

#include "platform/Render.h"

#include <string>

// Pictures and templates. Called last: it also draws and packs the pictures and templates that the
// other writers queued with AddSamplePicture and AddSampleTemplate, into the record database
// (DIR/orv.*) and DIR/data/template/template.bin. Throws std::runtime_error on failure.
void WriteSampleWorldPictures(const std::string& dir);

// The console's grid picture (queued for WriteSampleWorldPictures).
void WriteSampleWorldText(const std::string& dir);
// Videos below anm/, the menu sounds and the title music below sounds/. Throws std::runtime_error.
void WriteSampleWorldMedia(const std::string& dir);
// The toolkit's pictures, templates and menu sounds.
void WriteSampleWorldToolkit(const std::string& dir);
// The labels of the yes and no buttons that the question boxes, the boards and the menus' questions
// share; a text that asks for a press quotes them.
inline constexpr const char* kYesLabel = "確定";
inline constexpr const char* kNoLabel = "取消";
// The map events (Events1.dat) of the town's places and the places' music. Throws std::runtime_error.
void WriteSampleWorldRules(const std::string& dir);
// The scenario stage's backgrounds, event and ending pictures and the characters' portraits.
void WriteSampleWorldStage(const std::string& dir);

// Queues a placeholder picture `name` (its frame grid from the name, each frame
// frameWidth x frameHeight, labelled `label` or the file part of the name).
void AddSamplePicture(const std::string& name, int frameWidth, int frameHeight,
                      const std::string& label = "");
// Queues a picture of exactly these pixels (a plain white pixel, say).
void AddSampleImage(const std::string& name, const plat::Image& image);
// Queues a template; its picture must be queued as well. A key queued twice is refused
// (std::invalid_argument naming it): each key has one writer.
void AddSampleTemplate(const qvtools::TemplateRecord& record);
// Queues an entry of the hit-map pack "chkhit.dat" (written with the pictures).
void AddSampleHitMap(const std::string& name, const std::string& pcx);

// The title, the gallery and the new-game pages: their pictures, templates, hit maps, the setup's
// music and the photo album.
void WriteSampleWorldMenus(const std::string& dir);
// The photo album alone (an empty one), as WriteSampleWorldMenus writes it.
void WriteSampleWorldAlbum(const std::string& dir);

// The in-game screens' pictures and templates: the main panel, the item bag, the system menu, the
// status pages, the date choice, the character pick, the card roulette and the make-room dialog.
void WriteSampleWorldInGameMenus(const std::string& dir);

// The mini-games' templates, pictures, hit maps, question file, sounds and music.
void WriteSampleWorldMiniGames(const std::string& dir);

// The stage's sub-screens: their templates, pictures, the shop's hit map, the portrait doll's
// parts, the hairstyle's sound and their texts (queued for WriteSampleWorldData, so called first).
void WriteSampleWorldSubScreens(const std::string& dir);

// The pawns and the human turn: the step egg's pictures and sound, every card's picture, the roll
// button and the turn's texts (queued for WriteSampleWorldData, so called first).
void WriteSampleWorldPawns(const std::string& dir);
