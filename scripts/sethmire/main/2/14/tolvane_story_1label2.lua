local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('今のは……？\u3000$LASTNAMEさん、後ろへ。');","KWA();","NAM('$OWNER');","NAR('榊さんは私をかばうように前へ出て、暗がり\nをじっと見据えた。');","KWA();","EEN('label3');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
