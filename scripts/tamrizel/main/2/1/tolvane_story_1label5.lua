local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_lg_m.png","chara/qk_04_f20_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('‥‥');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん！？\u3000どうしてここに……)');","KWA();","NAM('$OWNER');","NAR('刀を抱えて壁にもたれたまま、タムリゼルさ\nんは静かに目を閉じていた。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
