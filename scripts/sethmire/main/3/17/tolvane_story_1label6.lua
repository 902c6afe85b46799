local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('決まってるだろ。その編集長ってやつに、二\n度と君をいじめるなって言い聞かせる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('言い聞かせるだけ、ですよね……？');","KWA();","EEN('label7');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
