local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f20_up.png"],"sounds":["sound/qk_03_01_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('さっき君を抱きしめたとき、不思議と懐かし\nい気がしたんだ。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは笑うのをやめて、まっす\nぐに私を見つめた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('懐かしい……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私たち、ゆうべ初めて会ったばかりですよ。');","KWA();","STO('0');","EEN('label11');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
