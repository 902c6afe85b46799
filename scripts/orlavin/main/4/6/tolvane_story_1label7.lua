local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('どうでしたか。緊張しました？');","KWA();","NAM('オルラヴィン');","MES('最初はね。でも撮る人が面白い人で、すぐに\n慣れたかな。');","KWA();","NAM('オルラヴィン');","MES('笑って、とか、遠くを見て、とか。言われた\nとおりにしただけなんだけどね。');","KWA();","EEN('label8');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
