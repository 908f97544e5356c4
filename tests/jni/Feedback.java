package com.vortmere.gulmerak;

public class Feedback {
    public static native void endGame();
}
