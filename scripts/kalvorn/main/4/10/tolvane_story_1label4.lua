local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ならば送る前に、もう一度、己の手で正しい\n題を打ち込め。');","KWA();","NAM('カルヴォルン');","MES('それでも化けるなら、その時はその時だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('その時はその時、って……。');","KWA();","EEN('label5');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
