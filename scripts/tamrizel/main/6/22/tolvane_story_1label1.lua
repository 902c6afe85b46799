local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは画面を少し操作してから、\nタブレットを私に差し出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私が、読むんですか……？');","KWA();","EEN('label2');"] ]]
function story_1100060022()
	setupResource(a)
	startScript(b)
end
story_1100060022()
