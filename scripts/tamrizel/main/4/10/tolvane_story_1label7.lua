local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_01ca_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_02ca_lg_l.png","chara/qk_02_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('者ども、杯を持て！\u3000今宵は存分に飲め！');","KWA();","NAM('セスマイア');","MES('よっしゃあ！\u3000待ってました！');","KWA();","NAM('カルヴォルン');","MES('セスマイア、貴様は飲みすぎるな。毎度、介\n抱させられるのは俺だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふっ。カルヴォルンさんも、飲みすぎない\nでくださいね。');","KWA();","EEN('label8');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
