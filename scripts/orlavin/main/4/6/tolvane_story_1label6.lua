local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('今日は、お仕事だったんですよね。');","KWA();","NAM('オルラヴィン');","MES('うん、初めての撮影だったんだ。朝から海の\n近くまで行ってきたよ。');","KWA();","NAM('オルラヴィン');","MES('大きな光る板を向けられて、数えきれないほ\nど写真を撮られた。');","KWA();","EEN('label7');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
