local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('そう、ですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も、お返事を書かなきゃ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さっき教わった字で、書けるかな)');","KWA();","NAM('タムリゼル');","MES('急がずとも構いません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いいえ、今日中に書きます。');","KWA();","EEN('label31');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
