local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(初めて会った夜、冷蔵庫の中から出てきた\n人)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつも笑っていて、私を甘やかしてばかり\nいた人)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(名前に縛られて、本当の自分を隠してきた\n人)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(その人が、今夜いなくなる)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
