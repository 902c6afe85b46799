local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('では案内せよ。一人ずつ、ふさわしい部屋を\n割り当てるがいい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('割り当てるのは私なんですね……。');","KWA();","NAM('$OWNER');","NAR('結局、四人を連れて、家の中をひと回りする\nことになった。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
