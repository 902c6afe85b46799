local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04ca_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('それより、家主殿。カルヴォルンが戻りしだ\nい、宴を開くそうです。');","KWA();","NAM('タムリゼル');","MES('この世で名のある者を大勢招いて、己の名を\n売るのだとか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('宴……パーティーですか。カルヴォルンさん\nらしいですね。');","KWA();","EEN('label8');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
