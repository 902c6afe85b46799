local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('目が覚めたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……私、どのくらい寝てま\nしたか。それに、さっきのは……。');","KWA();","NAM('カルヴォルン');","MES('ほんの束の間だ。……また揺らいだな。お前\nの周りが、水のように。');","KWA();","EEN('label7');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
