local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タクシーを降りた私たちの前に、塔が雨の夜\n空へそびえていた。');","KWA();","NAM('$OWNER');","NAR('その足元に、見覚えのある馬が一頭、つなが\nれている。');","KWA();","EEN('label3');"] ]]
function story_1100070003()
	setupResource(a)
	startScript(b)
end
story_1100070003()
