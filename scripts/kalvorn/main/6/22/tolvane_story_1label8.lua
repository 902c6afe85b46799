local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_04ac_up.png","chara/qk_04_f20a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主殿がおられずとも、雷が道を開く。あな\nたを危うい目に遭わせずに済むのです。');","KWA();","NAM('タムリゼル');","MES('それが、カルヴォルンの望みでした。私に異\nはありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんは……どこですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('この歌……歌っているのは、カルヴォルンさ\nんなんですね。');","KWA();","EEN('NULL');"] ]]
function story_1100060022()
	setupResource(a)
	startScript(b)
end
story_1100060022()
