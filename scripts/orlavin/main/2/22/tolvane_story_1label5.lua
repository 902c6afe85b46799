local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s021_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('うん。蓮司は昔、僕たちと同じ城に仕えてい\nた子なんだ。');","KWA();","NAM('オルラヴィン');","MES('ある嵐の晩に、ふっと消えてしまってね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('嵐の晩に……？\u3000それって、まさか。');","KWA();","EEN('label6');"] ]]
function story_1100020022()
	setupResource(a)
	startScript(b)
end
story_1100020022()
