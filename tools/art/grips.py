# The hand's fingers and grips, shared by the model (tools/art/hand.py) and the documents that
# bend its finger segments (tools/modelgen/arsenal.py). Hand frame: the palm flat at the origin,
# fingers to +z, the thumb on the -x side.
FINGER_NAMES = ["Index", "Middle", "Ring", "Little"]

# Knuckle (x, z), segment lengths and radius, index finger first (on the thumb's side).
FINGERS = [((-0.026, 0.036), (0.034, 0.022, 0.018), 0.0085),
           ((-0.009, 0.04), (0.037, 0.025, 0.019), 0.0088),
           ((0.009, 0.038), (0.034, 0.023, 0.018), 0.0084),
           ((0.025, 0.033), (0.027, 0.018, 0.016), 0.0075)]

# The fingers leave the palm slightly upwards (this much per unit forwards), from their knuckles.
RISE = 0.05


def knuckle(x, z):
    return (x, 0.003, z - 0.008)


# Per grip: the bend of each finger's three joints and of the thumb's (degrees; positive curls them
# down under the palm, negative up round what the hand holds on top, where the weapons sit).
GRIPS = {
    # the dart between the index and middle fingers, the others tucked in
    "Pinch": ([(2, 4, 4), (0, 4, 4), (70, 80, 50), (75, 80, 50)], (20, 25)),
    # the fingers rise round the front of the grip, the index along the frame to the trigger
    "Trigger": ([(-50, 10, 20), (-85, -50, -30), (-85, -50, -30), (-85, -50, -30)], (-30, -25)),
    # round a stock, tube or handle lying on the hand
    "Wrap": ([(-60, -45, -30), (-70, -50, -30), (-70, -50, -30), (-65, -50, -30)], (-30, -25)),
    # the left hand's fist on a two-handed weapon
    "Fist": ([(80, 85, 60), (82, 85, 60), (85, 85, 60), (85, 85, 60)], (50, 40)),
    # a bomb or the remote held in the hand
    "Bowl": ([(-25, -30, -20), (-25, -30, -20), (-25, -30, -20), (-25, -30, -20)], (-15, -15)),
    # the empty hand, relaxed
    "Cupped": ([(20, 25, 15), (22, 25, 15), (24, 25, 15), (26, 25, 15)], (10, 15)),
}
