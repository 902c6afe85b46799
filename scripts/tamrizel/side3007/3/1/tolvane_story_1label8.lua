local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('袖をつまむと、タムリゼルさんの歩みが、心\nなしかゆっくりになった。');","KWA();","NAM('$OWNER');","NAR('人の波をかき分けて、私たちはようやく大き\nな桜の木の下にたどり着いた。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()
