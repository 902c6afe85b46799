local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おはよう。よく眠っていたね。もうお昼を少\nし回ったところだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ベッドのそばに、オルラヴィンさん……！)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お、おはようございます。いつから、そこに\nいたんですか？');","KWA();","EEN('label3');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
