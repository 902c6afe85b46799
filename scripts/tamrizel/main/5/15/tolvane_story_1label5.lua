local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct03.jpg","chara/qk_04bc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('これからは、私がおらずとも、あなたは一人\nで戦える。そういう意味です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私がおらずとも、って……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして、そんな言い方をするの)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まるで、どこかへいなくなるみたいに)');","KWA();","IFA('1','1','1');","IFN('まだ一人じゃ無理だと言う','行かないでと言う','黙って歩く');","IFT('label6','label8','label10');","IFS();","EEN('NULL');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
