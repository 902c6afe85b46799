local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_man_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('男性社員');","MES('$LASTNAME, you look pale. Are you OK?');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、あの……どうして英語なんですか。');","KWA();","NAM('男性社員');","MES('Come on. The boss is here.');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ボス……？');","KWA();","EEN('label13');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
