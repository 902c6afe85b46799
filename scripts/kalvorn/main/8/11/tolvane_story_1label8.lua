local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t3.jpg","chara/qk_01ad_sup.png","chara/qk_01_f1a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('先ほどの問いだがな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ずっと、待ってました。');","KWA();","NAM('$OWNER');","NAR('低い声が、胸の奥から響いてくる。');","KWA();","NAM('カルヴォルン');","MES('答えは、言葉では足りぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('言葉じゃなくても、いいです。');","KWA();","EEN('label9');"] ]]
function story_1100080011()
	setupResource(a)
	startScript(b)
end
story_1100080011()
