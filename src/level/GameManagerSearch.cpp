// The search for the creature, the routing of touches by phase and the wave changes.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ads/SDKManager.h"
#include "camera/CameraFollow.h"
#include "creatures/FollowSpider.h"
#include "creatures/PathNode.h"
#include "creatures/Region.h"
#include "creatures/SpiderPath.h"
#include "creatures/Tag.h"
#include "creatures/Worm.h"
#include "data/Lin.h"
#include "level/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Outline.h"
#include "platform/render/RendererComponent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/Hand.h"
#include "player/Player.h"
#include "player/RockerPanel.h"
#include "ui/PlayUI.h"
#include "ui/UIAnimation.h"

namespace sk {

namespace {

// A drag or jump longer than this in one event re-anchors instead of turning the view.
constexpr float kJump = 300;

// Euler read-back is in [0, 360): the signed pitch is negative when the view tilts up.
float SignedPitch(float x) { return x > 180 ? x - 360 : x; }

void AddEuler(Transform* t, Vector3 delta, bool local) {
    if (local) t->SetLocalEulerAngles(t->localEulerAngles() + delta);
    else t->SetEulerAngles(t->eulerAngles() + delta);
}

RockerPanel* Rocker(const GameManager& gm) { return gm.playUI ? gm.playUI->rockerPanel.get() : nullptr; }

// The camera's node distances follow the surface group the target belongs to.
void CopyFollowDistances(const GameManager& gm, GameObject* target) {
    if (!target) return;
    if (auto* node = target->GetComponentInParent<PathNode>()) {
        gm.cameraFollow->distanceMaxFollow = node->distanceFollow;
        gm.cameraFollow->distanceMinFollow = node->distanceMinFollow;
    }
}

// Dragging down tilts the view up, dragging right turns it left; the view never tilts more than
// 30 degrees up or 70 down, nor turns more than 60 degrees away from the rig root's facing.
void DragCamera(GameManager& gm, Vector2 pos) {
    Transform* c = gm.cameraFollow->transform();
    float ref;
    if (Vector2::Distance(gm.lastMouseClickPos, pos) > kJump) {
        gm.lastMouseClickPos = pos;
        ref = pos.y;
    } else {
        ref = gm.lastMouseClickPos.y;
    }

    float e = c->eulerAngles().x;
    float a;
    if (e < 330 && e > 180 && pos.y - ref < 0) a = 0;
    else if (e > 70 && e < 180 && pos.y - ref > 0) a = 0;
    else a = pos.y - gm.lastMouseClickPos.y;

    float dx = pos.x - gm.lastMouseClickPos.x;
    float b = dx;
    Transform* root = gm.cameraFollow->cameraRoot;
    Vector3 rootForward = Vector3::ProjectOnPlane(root->forward(), Vector3::up);
    Vector3 camForward = Vector3::ProjectOnPlane(c->forward(), Vector3::up);
    if (Vector3::Angle(rootForward, camForward) > 60) {
        float d = Vector3::Dot(root->right(), c->forward());
        if ((dx < 0 && d > 0) || (dx > 0 && d < 0)) b = 0;
    }

    float step = Time::fixedDeltaTime();
    AddEuler(c, Vector3(a * step * gm.cameraFollow->moveXSpeed * 0.5f, 0, 0), true);
    AddEuler(gm.cameraFollow->cameraParent, Vector3(0, -b * step * gm.cameraFollow->moveYSpeed, 0), false);
    gm.lastMouseClickPos = pos;
}

// A tap in Check: the hiding place opens and the search resumes.
void TapConcealPlace(GameManager& gm, Vector2 pos) {
    Camera* camera = Camera::main();
    RaycastHit hit;
    if (!camera || !Physics::Raycast(camera->ScreenPointToRay(pos), hit)) return;
    GameObject* place = hit.gameObject();
    if (!place->CompareTag(Tag::CONCEAL_PLACE)) return;

    Transform* holder = place->transform()->parent() ? place->transform()->parent() : place->transform();
    for (UIAnimation* animation : holder->gameObject()->GetComponentsInChildren<UIAnimation>()) animation->ShowAnimation();
    if (auto* outline = place->GetComponentInParent<Outline>()) outline->SetEnabled(false);
    gm.targetPoint->spider = gm.spiders.empty() ? nullptr : gm.spiders[0].get();
    gm.cameraFollow->SetDistance(gm.targetPoint->transform());
    gm.gp = GamePhase::Start;
    gm.isFound = false;
    gm.lastMouseMovePos = Input::mousePosition();
}

}  // namespace

// ---- touch routing ----

void GameManager::ControlStart(Vector2 pos) {
    if (RockerPanel* rocker = Rocker(*this)) rocker->SetRockerBgPos(pos);
    CancelInvoke("LookSpider");
    isNoClickOnGamePhaseStart = false;
    if (gp == GamePhase::Play) player->ControlStart(pos);
    else if (gp == GamePhase::Check) TapConcealPlace(*this, pos);
    lastMouseClickPos = pos;
}

void GameManager::ControlMove(Vector2 pos) {
    if (RockerPanel* rocker = Rocker(*this)) rocker->SetRockerPos(pos);
    if (gp == GamePhase::Start) {
        if (gameType == GameType::Phone) {
            DragCamera(*this, pos);
            lastMouseClickPos = pos;
        }
    } else if (gp == GamePhase::Play) {
        player->ControlMove(pos);
    }
}

void GameManager::ControlStationary(Vector2 pos) { ControlMove(pos); }

void GameManager::ControlEnd(Vector2 pos) {
    if (RockerPanel* rocker = Rocker(*this)) rocker->HideRocker();
    if (gp == GamePhase::Start) lastMouseClickPos = pos;
    else if (gp == GamePhase::Play) player->ControlEnd(pos);
}

void GameManager::LookSpider() { isNoClickOnGamePhaseStart = true; }

// ---- looking around ----

void GameManager::MouseLook() {
    Vector3 m = Input::mousePosition();
    Transform* c = cameraFollow->transform();
    if (Vector2::Distance(lastMouseMovePos, m) > kJump || !isCanMoveMouse) {
        isCanMoveMouse = true;
        lastMouseMovePos = m;
    }
    float ay = Input::GetAxis("Mouse Y") * 10;
    float ax = Input::GetAxis("Mouse X");
    float step = Time::fixedDeltaTime();
    float predicted = c->localEulerAngles().x + step * cameraFollow->moveXSpeed * ay;
    float e = c->eulerAngles().x;

    float p;
    if (e < 330 && e > 180 && predicted > 70 && predicted < 330 && ay > 0) p = 0;
    else if (e > 70 && e < 180 && ay < 0) p = 0;
    else p = Input::GetAxis("Mouse Y") * 10;

    // The cursor at a side edge keeps the view turning; at the bottom edge it tilts down.
    float y;
    if (m.x <= 5) y = -6;
    else if (m.x >= Screen::width() - 5) y = 6;
    else y = ax * 10;
    if (m.y <= 5 && e < 70) p = -12;

    AddEuler(c, Vector3(-p * step * cameraFollow->moveXSpeed * 0.5f, 0, 0), true);
    AddEuler(cameraFollow->cameraParent, Vector3(0, y * step * cameraFollow->moveYSpeed, 0), false);
    lastMouseMovePos = m;
}

void GameManager::UpdateDangerousImage() {
    if (dangerImagesAt_ != Transform::hierarchyChangeCount()) {
        dangerImages_ = dangerouslmage->GetComponentsInChildren<Image>();
        dangerImagesAt_ = Transform::hierarchyChangeCount();
    }
    float alpha = 0;
    Camera* camera = Camera::main();
    if (camera && spider) {
        Transform* cam = camera->transform();
        Vector3 target = spider->transform()->position();
        bool inFront = Vector3::Dot(cam->forward(), (target - cam->position()).normalized()) >= -0.01f;
        if (!Lin::IsInViewport(spider->transform()) && inFront) {
            // The clamp rectangle is in reference pixels of the interface, its margins kept from
            // the canvas's edges so a landscape or wider screen uses all of its width.
            Vector3 s = camera->WorldToScreenPoint(target);
            Canvas* canvas = dangerouslmage->GetComponentInParent<Canvas>();
            Vector2 p = canvas ? canvas->ScreenToCanvasPoint(Vector2(s.x, s.y)) : Vector2(s.x, s.y);
            RectTransform* area = canvas ? canvas->rectTransform() : nullptr;
            Vector2 size = area ? area->sizeDelta() : Vector2(float(Screen::width()), float(Screen::height()));
            float width = size.x, height = size.y;
            float x = Mathf::Clamp(p.x, 80.0f, std::max(80.0f, width - 90.0f));
            float y = Mathf::Clamp(p.y, 180.0f, std::max(180.0f, height - 166.0f));
            if (auto* rect = dangerouslmage->GetComponent<RectTransform>()) rect->SetAnchoredPosition(Vector2(x, y));
            Transform* holder = dangerouslmage->transform();
            if (holder->childCount() > 0 && holder->GetChild(0)->childCount() > 0)
                holder->GetChild(0)->GetChild(0)->SetLocalEulerAngles(
                    Vector3(0, 0, x < 300.0f * width / 720.0f ? 90.0f : -90.0f));  // 300 of the 720 wide reference
            alpha = 1;
        }
    }
    for (size_t i = 0; i < dangerImages_.size() && i < 2; ++i) dangerImages_[i]->color.a = alpha;
}

void GameManager::LookFirstSpider() {
    if (!spiders.empty() && spiders[0]) cameraFollow->LookTarget(spiders[0]->transform(), Time::deltaTime());
}

// ---- targets ----

void GameManager::SetSpider(GameObject* spider) {
    this->spider = spider;
    spiderMove = spider->GetComponentInChildren<Worm>();
    targetPoint->spider = spider;
    targetPoint->transform()->SetPosition(spider->transform()->position());
    CopyFollowDistances(*this, spider);
}

void GameManager::CreateSpider() {
    if (!path) return;
    for (const Ref<GameObject>& creature : path->GetWormTransform()) spiders.push_back(creature);
}

void GameManager::ResetCamera() {
    Transform* camera = cameraFollow->transform();
    cameraFollow->cameraRoot->SetForward(camera->forward());
    camera->SetLocalRotation(Quaternion::identity);
    cameraFollow->cameraParent->SetLocalRotation(Quaternion::identity);
}

void GameManager::OpenModle(std::string modelNmae) {
    UIAnimation* holder = modleCamera ? modleCamera->GetComponentInChildren<UIAnimation>(true) : nullptr;
    if (!holder) {
        Debug::LogError("GameManager.modleCamera: no UIAnimation below it to hold the model");
        return;
    }
    GameObject* model = PlaceModel(holder->transform(), modelNmae);
    if (!model) return;
    modleCamera->SetActive(true);
    if (auto* animator = model->GetComponentInChildren<Animator>()) animator->Play("Walk_Show");
}

// ---- found and marker ----

// Just above the creature as the camera sees it: the centre of its drawn box, lifted along the
// camera's up by the box's reach that way and half the marker's height.
Vector3 GameManager::MarkerSpot(GameObject* target, const Camera* camera) {
    constexpr float kMarkerHalf = 0.17f;  // the marker prefab's diamond, scaled, and a little air
    Vector3 base = target->transform()->position();
    std::vector<RendererComponent*> parts = target->GetComponentsInChildren<RendererComponent>();
    if (parts.empty() || !camera) return base + Vector3::up * (2 * kMarkerHalf);
    Bounds box = parts[0]->bounds();
    for (RendererComponent* part : parts) box.Encapsulate(part->bounds());
    Vector3 up = camera->transform()->up();
    Vector3 e = box.extents;
    float reach = std::abs(e.x * up.x) + std::abs(e.y * up.y) + std::abs(e.z * up.z);
    return box.center + up * (reach + kMarkerHalf);
}

Coroutine GameManager::FoundSpider(Ref<GameObject> target) {
    if (gp != GamePhase::Start) co_return;  // only the first creature found counts
    for (const Ref<GameObject>& creature : std::vector<Ref<GameObject>>(spiders)) {
        Worm* worm = creature ? creature->GetComponentInChildren<Worm>() : nullptr;
        if (worm && worm->isAct) worm->Walk();
    }
    gp = GamePhase::Play;
    dangerouslmage->SetActive(false);
    cameraFollow->cameraState = CameraState::Look;
    StartCoroutine(CameraChangeTarget(target));
    cameraFollow->followSpeed *= 3;
    cameraFollow->followSpeedPostion *= 5;
    ResetCamera();
    // A creature can die during the hand-over; once the wave change or the level's end has the
    // camera, the rest of the hand-over only undoes its speed-ups.
    auto handedOn = [this] { return gp != GamePhase::Play || spiders.empty(); };
    co_await WaitForSeconds(0.35f);

    cameraFollow->followSpeed /= 3;
    if (handedOn()) {
        cameraFollow->followSpeedPostion /= 5;
        co_return;
    }
    StartCoroutine(cameraFollow->BackOff2(3, 0.3f));
    co_await WaitForSeconds(0.2f);

    cameraFollow->followSpeedPostion /= 5;
    if (handedOn()) co_return;
    cameraFollow->OpenFollow();
    if (Arms* arms = player->arms()) {
        arms->gameObject()->SetActive(true);
        if (player->hand && player->hand->animator) player->hand->animator->Play("Reload");
        player->ShowArms();
        arms->SetIsCanAtk(true);
    }
    co_await WaitForSeconds(0.1f);
}

Coroutine GameManager::CameraChangeTarget(Ref<GameObject> target) {
    co_await WaitForSeconds(0.3f);
    if (!warning) co_return;
    warning->SetActive(true);
    if (spider) warning->transform()->SetPosition(MarkerSpot(spider.get(), Camera::main()));
    float t = 1;
    while (t > 0 && target) {
        t -= Time::deltaTime();
        Camera* camera = Camera::main();
        if (camera) warning->transform()->LookAt(camera->transform());
        warning->transform()->SetPosition(MarkerSpot(target.get(), camera));
        co_await NextFrame();
    }
    warning->SetActive(false);
}

// ---- wave change ----

void GameManager::NextSpider() { StartCoroutine(NextSpiderCoroutine()); }

void GameManager::AtHidingPlace() {
    gp = GamePhase::Check;
    if (player && player->moveType == MoveType::Rocker && player->collimator) player->collimator->SetActive(true);
}

Coroutine GameManager::NextSpiderCoroutine() {
    if (!region || !cameraFollow || !player || !targetPoint || !dangerouslmage) {
        // The set-up has already said what is missing; a wave cannot run without these.
        Debug::LogError("GameManager: no region, camera, player, target point or indicator: the wave cannot start");
        co_return;
    }
    // A creature died and others remain: re-target after a moment.
    if (!spiders.empty()) {
        co_await WaitForSeconds(0.5f);
        if (!spiders.empty()) SetSpider(spiders[0]);
        co_return;
    }

    // The wave is cleared.
    if (player->collimator) player->collimator->SetActive(false);
    path = region->GetNextSpiderPath();
    isCanMoveMouse = false;
    CopyFollowDistances(*this, spider);
    if (region->indexView >= 1) co_await WaitForSeconds(1);

    if (!path) {
        GameEnd(true);
        co_return;
    }

    if (path->outLinePlace) {
        // The creature hides: fly to the hiding place's view and wait for a tap on it.
        gp = GamePhase::CameraMove;
        CreateSpider();
        if (!spiders.empty()) SetSpider(spiders[0]);
        dangerouslmage->SetActive(false);
        spider = hiddenSpider;
        path->ShowOutLinePlane();
        player->HideArms();
        cameraFollow->cameraState = CameraState::Nothing;
        ResetCamera();
        if (path->viewNode) StartCoroutine(cameraFollow->GoToPositionAndRotation(path->viewNode->transform()));
        else Debug::LogError(Concat(path->gameObject()->name(), ": SpiderPath.viewNode is not set on a hidden-creature wave"));
        co_await WaitForSeconds(1);
        SDKManager::ShowInterstitialAd("interstitial_ingame", curLevel, true);
        co_return;
    }

    gp = GamePhase::DoNothing;
    co_await WaitForSeconds(0.3f);

    player->HideArms();
    isFound = false;
    cameraFollow->cameraState = CameraState::Nothing;
    ResetCamera();
    GameObject* view = region->GetCameraPos();
    if (!view) Debug::LogError("Region.cameraPos: fewer viewpoints than ordinary waves");
    Transform* root = cameraFollow->cameraRoot;
    Transform* aimPoint = targetPoint->transform();
    if (view) {
        targetPoint->spider = view;
        aimPoint->SetPosition(view->transform()->position());
    }

    if (view && region->indexView > 0) {
        const float step = Time::fixedDeltaTime();

        // Level the pitch into (0, 15) degrees; the direction is kept heading into the band so
        // that a view tilted upwards is levelled too.
        waitTime = 0.5f;
        speed = SignedPitch(root->eulerAngles().x) > 0 ? -cameraFollow->moveRotationSpeed
                                                       : cameraFollow->moveRotationSpeed;
        while (true) {
            AddEuler(root, Vector3(speed * step, 0, 0), true);
            float pitch = SignedPitch(root->eulerAngles().x);
            if (pitch > 0 && pitch < 15) break;
            speed = (pitch <= 0 ? 1 : -1) * cameraFollow->moveRotationSpeed;
            co_await WaitForFixedUpdate();
        }
        co_await WaitForSeconds(waitTime);

        // Turn towards the viewpoint (yaw only). Angles are compared across the 0/360 seam: a
        // plain difference would never settle when the aim reads 0 and the root 359.9.
        auto turnYaw = [&](float limit) {
            Quaternion r = Quaternion::RotateTowards(root->rotation(), aimQuaternion, speed * step);
            Vector3 before = root->localEulerAngles();
            root->SetLocalEulerAngles(Vector3(before.x, r.eulerAngles().y, root->localEulerAngles().z));
            return Mathf::Abs(Mathf::DeltaAngle(root->localEulerAngles().y, aimQuaternion.eulerAngles().y)) > limit;
        };
        speed = cameraFollow->moveRotationSpeed;
        aimQuaternion = Quaternion::LookRotation(aimPoint->position() - cameraFollow->transform()->position());
        while (turnYaw(2)) co_await WaitForFixedUpdate();
        co_await WaitForSeconds(waitTime);

        // Travel; also ends once the root stands on the viewpoint, so a camera offset from its
        // root cannot keep the loop going.
        while (true) {
            root->SetPosition(Vector3::MoveTowards(root->position(), aimPoint->position(),
                                                   step * cameraFollow->followLineSpeedPostion));
            bool arrived = Vector3::Distance(cameraFollow->transform()->position(), aimPoint->position()) <= 0.1f ||
                           root->position() == aimPoint->position();
            if (arrived) break;
            co_await WaitForFixedUpdate();
        }
        co_await WaitForSeconds(waitTime);

        // Face the viewpoint's own direction, then its tilt.
        speed = cameraFollow->moveRotationSpeed;
        aimQuaternion = view->transform()->rotation();
        while (turnYaw(1)) co_await WaitForFixedUpdate();
        co_await WaitForSeconds(waitTime * 0.5f);

        while (true) {
            root->SetRotation(Quaternion::RotateTowards(root->rotation(), aimQuaternion, step * speed * 0.5f));
            if (Mathf::Abs(Mathf::DeltaAngle(root->localEulerAngles().x, aimQuaternion.eulerAngles().x)) <= 1) break;
            co_await WaitForFixedUpdate();
        }
        if (region->indexSpider >= 1) SDKManager::ShowInterstitialAd("interstitial_ingame", curLevel, true);
    }

    CreateSpider();
    if (spiders.empty()) {
        NextSpider();  // a wave without creatures
        co_return;
    }
    SetSpider(spiders[0]);
    dangerouslmage->SetActive(true);
    co_await WaitForSeconds(0.5f);
    gp = GamePhase::Start;
    co_await WaitForSeconds(0.5f);
    if (!spiders.empty()) SetSpider(spiders[0]);
}

}  // namespace sk
