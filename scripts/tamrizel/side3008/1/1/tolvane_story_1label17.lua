local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_sup.png","chara/qk_04_f20_sup.png"],"sounds":["sound/qk_04_3020_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('見事です。あなたの字には、あなたらしいや\nわらかさがある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(背中に、タムリゼルさんの胸が触れてる)');","KWA();","STO('0');","EEN('label18');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
