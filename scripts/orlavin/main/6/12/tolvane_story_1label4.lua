local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(私は、ここで生きていく)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集の仕事も、この家も、おばあちゃんの\n庭も)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(全部、私の大切なもの)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……なのに、どうしてこんなに胸が痛いの)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
