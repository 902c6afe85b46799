local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_01e_sup.png","chara/qk_01_f2_sup.png"],"sounds":["sound/qk_01_1000_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('どうにも寝つけぬ。……少しの間でいい、お\n前の隣を俺に貸せ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('と、隣って……ちょっと待ってください！');","KWA();","NAM('$OWNER');","NAR('答えを待たずに、俺は$FIRSTNAMEの布団の端へ\n身を横たえた。');","KWA();","STO('0');","EEN('label19');"] ]]
function story_3300100010001()
	setupResource(a)
	startScript(b)
end
story_3300100010001()
