local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('俺は目覚まし時計を取り上げ、あちこちを押\nして、ようやく黙らせた。');","KWA();","NAM('カルヴォルン');","MES('やかましい絡繰りだ。持ち主に似て、少しも\n言うことを聞かぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……んん……あと、五分……。');","KWA();","EEN('label10');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
