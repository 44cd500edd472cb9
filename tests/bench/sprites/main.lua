-- The sprite race of velmora-bench, drawn by LÖVE for comparison: the same moving 32 × 32 sprites of one texture,
-- blended, on a 640 × 960 RGBA surface with no depth or stencil, timed the same two ways.
--   SDL_VIDEODRIVER=offscreen LOVE_GRAPHICS_USE_OPENGLES=1 love tests/bench/sprites [COUNT...] [WAY...]
-- A way is how each frame ends, "swap" or "finish", and where the sprites stand, on "whole" pixels or a quarter
-- "between" them: "swap/whole", "finish/between" and so on. It prints one line a count and way:
-- "sprites COUNT WAY MS CPU_MS", the mean time of a frame in milliseconds, and the processor time of all the program's
-- threads (the rasteriser's among them) that a frame took. Without counts it draws 1,000, 5,000 and 20,000; without
-- ways, all four.
local ffi = require("ffi")

local kWidth, kHeight, kSide = 640, 960, 32
local kWarmFrames, kTimedFrames = 30, 200

-- The finished frame is waited for as the engine's bench does, by the GL call that waits for it.
ffi.cdef("void glFinish(void);")
local gles = (os.getenv("LOVE_GRAPHICS_USE_OPENGLES") or "") ~= ""
local gl = ffi.load(gles and "libGLESv2.so.2" or "libGL.so.1")

-- The same places as the engine's bench: scattered, moving, and always wholly in the frame.
local function corner(sprite, frame, offset)
  return (sprite * 7919 + frame * 3) % (kWidth - kSide) + offset,
         (sprite * 6007 + math.floor(sprite / 31) + frame * 5) % (kHeight - kSide) + offset
end

-- The engine's own placeholder picture: squares of eight pixels, magenta and a dark purple, opaque.
local function picture()
  local data = love.image.newImageData(kSide, kSide)
  data:mapPixel(function(x, y)
    if (math.floor(x / 8) + math.floor(y / 8)) % 2 == 1 then return 40 / 255, 0, 40 / 255, 1 end
    return 1, 0, 1, 1
  end)
  return love.graphics.newImage(data)
end

local function frameMs(count, image, finish, offset)
  local frame = 0
  local function one()
    frame = frame + 1
    love.graphics.clear(0, 0, 0, 1)
    for i = 0, count - 1 do
      love.graphics.draw(image, corner(i, frame, offset))
    end
    love.graphics.present()
    if finish then gl.glFinish() end
  end
  for _ = 1, kWarmFrames do one() end
  gl.glFinish()
  local start, startCpu = love.timer.getTime(), os.clock()
  for _ = 1, kTimedFrames do one() end
  gl.glFinish()
  return (love.timer.getTime() - start) * 1000 / kTimedFrames, (os.clock() - startCpu) * 1000 / kTimedFrames
end

function love.run()
  love.window.setMode(kWidth, kHeight, {vsync = 0, depth = 0, stencil = false, msaa = 0, resizable = false})
  love.graphics.setBlendMode("alpha", "premultiplied")
  local image = picture()
  local counts, ways = {}, {}
  for _, word in ipairs(arg) do
    if tonumber(word) then counts[#counts + 1] = tonumber(word) end
    local ending, place = word:match("^(%a+)/(%a+)$")
    if (ending == "swap" or ending == "finish") and (place == "whole" or place == "between") then
      ways[#ways + 1] = word
    end
  end
  if #counts == 0 then counts = {1000, 5000, 20000} end
  if #ways == 0 then ways = {"swap/whole", "swap/between", "finish/whole", "finish/between"} end
  for _, count in ipairs(counts) do
    for _, way in ipairs(ways) do
      local ending, place = way:match("^(%a+)/(%a+)$")
      local ms, cpuMs = frameMs(count, image, ending == "finish", place == "between" and 0.25 or 0)
      print(string.format("sprites %d %s %.3f %.3f", count, way, ms, cpuMs))
      io.stdout:flush()
    end
  end
  return function() return 0 end
end
