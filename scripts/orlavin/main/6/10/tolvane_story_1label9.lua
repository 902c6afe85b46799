local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('うん。向こうで着ていた服に似せて、仕立て\nてもらった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(四百年前の、あの人……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当に、行ってしまうんだ)');","KWA();","EEN('label10');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
