local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……そう、だよな。');","KWA();","NAM('$OWNER');","NAR('伸ばしかけた手を、セスマイアさんは静かに\n引っ込めた。');","KWA();","NAM('$OWNER');","NAR('その顔は、笑っているのに、今にも泣き出し\nそうに見えた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(違う。そんなことが言いたかったんじゃな\nいのに)');","KWA();","EEN('label15');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()
