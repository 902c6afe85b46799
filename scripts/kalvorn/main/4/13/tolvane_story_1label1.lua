local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('どうした。まだ支度ができておらぬのか。');","KWA();","NAM('カルヴォルン');","MES('着替えるのなら、俺は外で待つ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ま、待ってください。着替えはすぐに済ませ\nますから！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(朝から、心臓がいくつあっても足りない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……さっきのことは考えちゃだめ。今日は\n大事な日なんだから)');","KWA();","EEN('label2');"] ]]
function story_1100040013()
	setupResource(a)
	startScript(b)
end
story_1100040013()
