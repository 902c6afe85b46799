local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……遠くてよく見えねえな。');","KWA();","NAM('$OWNER');","NAR('そう言うなり、セスマイアさんはぐっとこち\nらへ身を乗り出してきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ちょっと、顔が……！)');","KWA();","EEN('label25');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
