local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('‥‥。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん？');","KWA();","NAM('$OWNER');","NAR('古い桜の木の下で立ち止まると、オルラヴィ\nンさんは黙って枝を見上げた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何を、言われるんだろう)');","KWA();","EEN('label4');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()
