/*
 * Builds the small venue that the character tests share and runs it frame by frame. Build creates
 * the floor, the roaming points, the tick processor and the characters under their holder; Start
 * then wires them to an allocator and a subscribed control. Build has to come before Start, which
 * uses the holder and the points it made. The scene owns the objects and the fixture keeps plain
 * pointers to them, so the destructor clears what static state would otherwise keep. Emoji and
 * effects are counted from the plays their particle systems record.
 */
#include "CharacterScene.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/services/tickable/TickProcessorService.h"
#include "game/actors/VisualEntity.h"
#include "game/characters/Bride.h"
#include "game/characters/CharacterMovementPointProvider.h"
#include "game/characters/DummyCharacter.h"
#include "game/characters/EntertainmentGuy.h"
#include "game/characters/Photographer.h"
#include "game/characters/Priest.h"
#include "game/characters/Stranger.h"
#include "game/characters/control/CharacterHolder.h"
#include "game/characters/reactions/ReactionEffect.h"
#include "game/characters/visual_effects/VisualEffectEntity.h"
#include "game/characters/visual_effects/VisualEffectPlayer.h"
#include "support/AuthoredFields.h"
#include "support/FakeFields.h"

namespace Testing {

namespace {

using namespace Gameplay::Characters;

// Adds a child named after the effect type, the name EffectPlays looks it up by.
void addEffect(Engine::GameObject& player, const std::string& type) {
    Engine::GameObject& effect = player.CreateChild(type);
    auto& particles = effect.AddComponent<Engine::ParticleSystem>();
    // A play on waking would be counted as if the game had asked for it.
    particles.playOnAwake = false;
    particles.looping = type == "Sleeping";  // a sleeper's Z's last until stopped, as the shipped ones do
    particles.duration = 1.0f;
    auto& entity = effect.AddComponent<VisualEffects::VisualEffectEntity>();
    FakeFields fields;
    // Finds the enum value whose name equals the child's and passes it on as a number, as saved
    // fields hold it. A name that matches no entry leaves the field unset.
    for (const auto& [value, name] : Engine::EnumEntries<VisualEffects::VisualEffectType>())
        if (name == type) fields.values["VisualEffectType"] = static_cast<int>(value);
    entity.Fields(fields);
}

// Builds one hidden character with all the children that the game code and the tests look up by
// name. The kind must be one of the seven spelled out below, because the result is dereferenced at
// the end.
CharacterBase& addCharacter(Engine::GameObject& parent, const std::string& name, const std::string& kind,
                            CharacterType type) {
    Engine::GameObject& object = parent.CreateChild(name);
    object.SetActive(false);
    // The agent starts switched off, like the character itself.
    object.AddComponent<Engine::NavMeshAgent>().SetEnabled(false);
    CharacterBase* character = nullptr;
    if (kind == "Guest") character = &object.AddComponent<DummyCharacter>();
    if (kind == "SpecificCharacter") character = &object.AddComponent<SpecificCharacter>();
    if (kind == "Photographer") character = &object.AddComponent<Photographer>();
    if (kind == "Priest") character = &object.AddComponent<Priest>();
    if (kind == "EntertainmentGuy") character = &object.AddComponent<EntertainmentGuy>();
    if (kind == "Bride") character = &object.AddComponent<Bride>();
    if (kind == "Stranger") character = &object.AddComponent<Stranger>();
    // The role is set through the same field loading as saved data. It is what spawning by type
    // searches for, so it has to be in place before the holder is used.
    if (auto* named = dynamic_cast<SpecificCharacter*>(character)) {
        FakeFields fields;
        fields.values["CharacterType"] = static_cast<int>(type);
        named->Fields(fields);
    }

    Engine::GameObject& visual = object.CreateChild("Visual");
    Engine::GameObject& body = visual.CreateChild("Minion");
    body.AddComponent<Engine::MeshFilter>().SetMesh(&Engine::Mesh::Primitive(Engine::PrimitiveType::Capsule));
    body.AddComponent<Engine::MeshRenderer>();
    // Empty objects without a mesh: they only have to exist under these names.
    for (const char* part : {"Hat", "Headphones", "Clown"}) visual.CreateChild(part);
    // Every character gets a dress, not just the bride. Its cylinder differs from the capsule of
    // the body, so a test can tell by the mesh which one it is looking at.
    Engine::GameObject& dress = visual.CreateChild("Wedding_dress");
    dress.AddComponent<Engine::MeshFilter>().SetMesh(
        &Engine::Mesh::Primitive(Engine::PrimitiveType::Cylinder));
    dress.AddComponent<Engine::MeshRenderer>();
    dress.AddComponent<Gameplay::VisualEntity>();

    // EmojiCount finds this child by its name, directly under the character. It neither starts by
    // itself nor loops, so the count begins at zero.
    Engine::GameObject& emoji = object.CreateChild("Reaction");
    auto& emojiParticles = emoji.AddComponent<Engine::ParticleSystem>();
    emojiParticles.playOnAwake = false;
    emojiParticles.looping = false;
    emoji.AddComponent<Engine::ParticleSystemRenderer>();
    emoji.AddComponent<Reactions::ReactionEffect>();

    Engine::GameObject& effects = object.CreateChild("Effects");
    effects.AddComponent<VisualEffects::VisualEffectPlayer>();
    for (const char* effect :
         {"Appearing", "Flash", "FightingBubble", "SpeakingBubble", "Firework", "Focus", "Sleeping"})
        addEffect(effects, effect);
    return *character;
}

}  // namespace

CharacterScene::CharacterScene() {
    good.file = "Emoji/Good.png";
    bad.file = "Emoji/Bad.png";
    laughing.file = "Emoji/Laughing.png";
    // Keys and values are paired by position, and the third argument resolves the ids: Good leads
    // to "good" and so to that sprite. Crying is left out, and a test relies on it.
    ReadAuthored(
        reactions,
        R"({"reactionDictionary": {"_keys": ["Good", "Bad", "Laughing"], "_values": ["good", "bad", "laughing"]}})",
        {{"good", &good}, {"bad", &bad}, {"laughing", &laughing}});
    reactions.OnAfterLoad();
}

// The reaction event and the provider's points are static and outlive the fixture. Without this
// the next test would reach a destroyed control and transforms of a scene that is gone. The
// control is null if Start() was never called.
CharacterScene::~CharacterScene() {
    if (control) control->Unsubscribe();
    CharacterMovementPointProvider::SetupPoints({});
}

void CharacterScene::Build(const std::vector<Named>& named, int guests) {
    Engine::GameObject& floor = scene->CreateRoot("Floor");
    floor.AddComponent<Engine::NavMeshSurface>();
    Engine::GameObject& ground = floor.CreateChild("Ground");
    // The plane is 10 units a side, so a scale of 4 makes the floor reach from -20 to 20.
    ground.transform().SetLocalScale(glm::vec3(4.0f, 1.0f, 4.0f));
    ground.AddComponent<Engine::MeshFilter>().SetMesh(&Engine::Mesh::Primitive(Engine::PrimitiveType::Plane));

    Engine::GameObject& points = scene->CreateRoot("Points");
    const glm::vec3 corners[] = {{-6, 0, -6}, {6, 0, -6}, {6, 0, 6}, {-6, 0, 6}};
    for (int i = 0; i < 4; ++i) {
        Engine::GameObject& point = points.CreateChild("Point" + std::to_string(i));
        point.transform().SetPosition(corners[i]);
        roamingPoints.push_back(&point.transform());
    }
    Engine::GameObject& spawn = points.CreateChild("Spawn");
    // Guests appear up to 4 units from here, between z = -18 and z = -10, which is still on the
    // floor.
    spawn.transform().SetPosition(glm::vec3(0.0f, 0.0f, -14.0f));
    spawnPoint = &spawn.transform();

    tickProcessor =
        &scene->CreateRoot("Tick").AddComponent<Quillon::Services::Tickable::TickProcessorService>();

    Engine::GameObject& characters = scene->CreateRoot("Characters");
    holder = &characters.AddComponent<Control::CharacterHolder>();
    int index = 0;
    // The running index keeps names apart when a kind is used twice: Priest0, SpecificCharacter1.
    // Named characters come before the guests, each group in the order given.
    for (const Named& n : named) addCharacter(characters, n.kind + std::to_string(index++), n.kind, n.type);
    for (int i = 0; i < guests; ++i)
        addCharacter(characters, "Guest" + std::to_string(i), "Guest", CharacterType::None);
}

// The order is fixed: the holder is initialised before the allocator takes it, and the control
// works on that allocator. The fixture declares the control last, so it is destroyed first.
void CharacterScene::Start() {
    scene->Start();
    holder->Init(&reactions, tickProcessor);
    CharacterMovementPointProvider::SetupPoints(roamingPoints);
    allocator = std::make_unique<Control::CharacterAllocator>(holder);
    control = std::make_unique<Control::CharacterControl>(*allocator, spawnPoint);
    control->Subscribe();
}

bool CharacterScene::RunUntil(const std::function<bool()>& done, double seconds) {
    // Counts frames at 60 a second, so 12.5 seconds are at most 750 frames. The condition is
    // tested before each frame: if it already holds, no frame runs.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
        if (done()) return true;
        loop->RunFrame();
    }
    // The last frame may have made it true, so it is asked once more.
    return done();
}

std::size_t CharacterScene::EmojiCount(const CharacterBase& character) {
    auto* effect = character.gameObject().FindChild("Reaction")->GetComponent<Engine::ParticleSystem>();
    return effect->Plays().size();
}

// An effect the character does not have counts as never played instead of failing.
std::size_t CharacterScene::EffectPlays(const CharacterBase& character, const std::string& effect) {
    Engine::GameObject* object = character.gameObject().FindPath("Effects/" + effect);
    return object ? object->GetComponent<Engine::ParticleSystem>()->Plays().size() : 0;
}

}  // namespace Testing
