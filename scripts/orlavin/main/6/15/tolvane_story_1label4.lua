local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s046_t3.jpg","chara/qk_03ea_sup.png","chara/qk_03_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('城にも月はあった。でも、きれいだと思った\nことはなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうして、ですか。');","KWA();","NAM('オルラヴィン');","MES('隣に、$FIRSTNAMEさんがいなかったからだよ。');","KWA();","NAM('オルラヴィン');","MES('……なんて、くさいかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(くさくなんか、ない)');","KWA();","EEN('label5');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
