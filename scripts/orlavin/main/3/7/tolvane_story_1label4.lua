local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('店の奥へ向かいかけると、手前の席の女性客\nが、何やらひそひそと話し込んでいた。');","KWA();","EEN('label5');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
