local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('わっ、どうしたの、そんなに大きな声を出し\nて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オ、オルラヴィンさん！？\u3000また勝手に入っ\nて！');","KWA();","EEN('label6');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
