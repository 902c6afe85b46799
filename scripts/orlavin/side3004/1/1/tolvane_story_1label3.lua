local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('これくらい平気だよ。君に持たせたら、僕の\n立つ瀬がないからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('立つ瀬がないなんて、言いすぎですよ。');","KWA();","NAM('オルラヴィン');","MES('ううん、大まじめだよ。今日は、君にいいと\nころを見せたい日なんだ。');","KWA();","EEN('label4');"] ]]
function story_3300400010003()
	setupResource(a)
	startScript(b)
end
story_3300400010003()
