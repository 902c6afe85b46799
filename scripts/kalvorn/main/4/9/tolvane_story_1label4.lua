local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('軍議の夜、俺が申したことを覚えておるか。\nいずれ、この国の誰もが柊の名を知る、と。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('この屋敷から、天下を取ってみせるって。');","KWA();","NAM('カルヴォルン');","MES('その名が、お前の書き物に勝手に現れた。と\nても偶然とは思えぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、どうしてそんなことが……。');","KWA();","NAM('カルヴォルン');","MES('考えられることは、ひとつしかない。');","KWA();","EEN('label5');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
