local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct187.jpg","chara/qk_03aa_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('行くよ。この街に、お別れを言って。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。行きましょう。');","KWA();","EEN('label9');"] ]]
function story_1100080010()
	setupResource(a)
	startScript(b)
end
story_1100080010()
