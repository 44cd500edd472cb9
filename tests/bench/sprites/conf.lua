-- Only what drawing needs; main.lua opens the window itself, with no depth or stencil buffer.
function love.conf(t)
  t.window = false
  t.modules.audio, t.modules.sound, t.modules.joystick, t.modules.physics = false, false, false, false
end
