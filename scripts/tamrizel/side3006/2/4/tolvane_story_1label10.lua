local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ほろ苦いケーキの味と、居間いっぱいのにぎ\nやかな笑い声。');","KWA();","NAM('$OWNER');","NAR('窓の外では、春の夜がゆっくりと更けていっ\nた。');","KWA();","EEN('NULL');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
