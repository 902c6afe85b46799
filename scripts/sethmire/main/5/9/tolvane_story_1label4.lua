local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(あの刀、お城から持ってきたものだよね。\nでも、今になって何のために)');","KWA();","NAM('$OWNER');","NAR('居間の食卓で待っていると、柱時計の振り子\nの音が、いやに耳についた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんの、あの言葉。「あなたの\n手で、私を斬ってください」)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(気の迷いだったなんて、私にはどうしても\n思えない)');","KWA();","EEN('label5');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
