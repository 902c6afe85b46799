local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おはよう、$FIRSTNAME。今日から新しい職場だ\nね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おはようございます。どうして知ってるんで\nすか？');","KWA();","NAM('オルラヴィン');","MES('ゆうべ、玄関の声が丸聞こえだったんだ。');","KWA();","EEN('label9');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
