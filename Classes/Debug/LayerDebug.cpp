/*
 * Fills the layer with a column of captions, each leading somewhere else. "Main" leaves through
 * SceneManager, while the other entries use open, which replaces this layer inside the scene it is
 * in.
 */
#include "Debug/LayerDebug.h"

#include "App/SceneManager.h"
#include "Debug/LayerDebugAdvance.h"
#include "Debug/LayerDebugAldeck.h"
#include "Debug/LayerDebugCorvil.h"
#include "Debug/LayerDebugJuvard.h"
#include "Debug/LayerDebugMarquet.h"
#include "Debug/LayerDebugOstra.h"
#include "Debug/LayerDebugPimbry.h"
#include "Debug/LayerDebugTeswin.h"

bool LayerDebug::init() {
    if (!LayerDebugBase::init()) return false;
    // The entries capture this because open needs the layer that is to be replaced. The menu is a
    // child of this layer, so a tap comes while the layer still exists.
    addTextMenu({
        {"Main", [] { SceneManager::goToMain(LayerType::Title); }},
        {"Pimbry", [this] { open<LayerDebugPimbry>(this); }},
        {"Juvard", [this] { open<LayerDebugJuvard>(this); }},
        {"Ostra", [this] { open<LayerDebugOstra>(this); }},
        {"Aldeck", [this] { open<LayerDebugAldeck>(this); }},
        {"Marquet", [this] { open<LayerDebugMarquet>(this); }},
        {"Corvil", [this] { open<LayerDebugCorvil>(this); }},
        {"Teswin", [this] { open<LayerDebugTeswin>(this); }},
        {"Advance", [this] { open<LayerDebugAdvance>(this); }},
    });
    return true;
}
