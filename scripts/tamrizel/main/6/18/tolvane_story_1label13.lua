local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f4c_lg_r.png","chara/qk_01ea_lg_l.png","chara/qk_01_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('行ってらっしゃいませ。');","KWA();","NAM('$OWNER');","NAR('二人に並んで見送られるのは、なんだか不思\n議な気分だった。');","KWA();","NAM('カルヴォルン');","MES('帰りは遅くなるなよ。');","KWA();","NAM('カルヴォルン');","MES('今宵は、皆で話さねばならんことがある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんなで、話すこと……？)');","KWA();","EEN('label14');"] ]]
function story_1100060018()
	setupResource(a)
	startScript(b)
end
story_1100060018()
