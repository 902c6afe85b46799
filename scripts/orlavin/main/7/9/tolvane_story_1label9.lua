local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03aa_sup.png","chara/qk_03_f20_sup.png"],"sounds":["sound/qk_03_07H_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('君に会うまで、僕はずっと、誰かの望む僕で\nしかなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(知ってる。あの夜、全部話してくれた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だから、最後まで聞かなきゃ)');","KWA();","NAM('$OWNER');","NAR('背中に回された腕に、ほんの少し力がこもっ\nた。');","KWA();","STO('0');","EEN('label10');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
