local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_lg_m.png","chara/qk_04_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……私は、書斎に戻ります。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは新聞をたたみ、静かに立ち\n上がった。');","KWA();","NAM('$OWNER');","NAR('戸口で一度だけ足を止めて、こちらを振り返\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい？');","KWA();","NAM('タムリゼル');","MES('家主殿。皆の戯言を、真に受けてはなりませ\nんよ。');","KWA();","EEN('label9');"] ]]
function story_3300500010002()
	setupResource(a)
	startScript(b)
end
story_3300500010002()
