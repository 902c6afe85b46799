local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct18.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('部屋の景色がぐにゃりと歪んで、天井と床の\n区別がつかなくなる。');","KWA();","NAM('$OWNER');","NAR('四人の声が、ひどく遠くに聞こえた。');","KWA();","EEN('NULL');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
