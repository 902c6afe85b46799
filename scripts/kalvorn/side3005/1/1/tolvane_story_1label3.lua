local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ようやくお目覚めですか、家主殿。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……。今の音、何ですか？');","KWA();","NAM('タムリゼル');","MES('朝餉のあとにこたつで眠り込むなど、家主た\nる者のすることではありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('す、すみません……。');","KWA();","NAM('$OWNER');","NAR('質問には答えてもらえないまま、私は小さく\n頭を下げた。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_3300500010001()
	setupResource(a)
	startScript(b)
end
story_3300500010001()
