local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('家主殿。お目覚めですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふぁ……タムリゼルさん？\u3000おはようござい\nます……。');","KWA();","NAM('タムリゼル');","MES('戸を叩いても返事がないので、案じておりま\nした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(また寝坊しちゃった。しかも、寝起きの顔\nを見られてる……)');","KWA();","EEN('label3');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
