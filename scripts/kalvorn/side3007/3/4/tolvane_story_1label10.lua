local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('拗ねたような横顔が、少しだけ赤い。一軍の\n将が、こんなことで妬くなんて。');","KWA();","NAM('$OWNER');","NAR('おかしくて、愛しくて。私は花びらの中で、\nあの人にだけ、小さく笑いかけた。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()
