local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、お言葉に甘えて……。改めて、好き\nな食べ物を聞いてもいいですか？');","KWA();","NAM('カルヴォルン');","MES('好きな食べ物か。……城にいた頃は、焼いた\n川魚をよく食うたな。');","KWA();","EEN('label2');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
