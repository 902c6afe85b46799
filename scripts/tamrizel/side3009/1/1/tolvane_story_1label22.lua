local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":["sound/qk_04_3090_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('明日の朝は、私が起こして差し上げます。で\nすから、今は安心してお休みなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('目覚ましより、頼りになりそうです。');","KWA();","STO('0');","EEN('label23');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
