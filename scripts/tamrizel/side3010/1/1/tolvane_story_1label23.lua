local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('顔を上げると、すぐそこに、眼鏡の奥の瞳が\nあった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんなに近くで、目が合うなんて)');","KWA();","EEN('label24');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
