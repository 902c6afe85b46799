local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('わ、私、湯たんぽじゃありませんよ。毛布な\nらありますから。');","KWA();","NAM('カルヴォルン');","MES('湯たんぽより、お前がよい。早うせよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんな言い方、ずるい……)');","KWA();","EEN('label6');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
