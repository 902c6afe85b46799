local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('お風呂から上がって居間に行くと、セスマイ\nアさんが卓袱台に突っ伏していた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん？\u3000どうしたんですか？');","KWA();","EEN('label2');"] ]]
function story_1100060016()
	setupResource(a)
	startScript(b)
end
story_1100060016()
