local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主殿。……ありがとうございます。この上\nなく嬉しい贈り物です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……どういたしまして。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(作ってよかった。本当に、よかった)');","KWA();","NAM('$OWNER');","NAR('書斎の窓から、冬の朝の光が差し込む。');","KWA();","NAM('$OWNER');","NAR('甘くて少し苦い香りの中で、タムリゼルさん\nはずっと穏やかに笑っていた。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
