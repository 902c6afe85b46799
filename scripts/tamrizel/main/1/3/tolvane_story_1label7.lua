local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('戻る手立てを探すにしても、この世を何も知\nらぬままでは動けません。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、まっすぐ私を見据えた。');","KWA();","NAM('タムリゼル');","MES('ゆえに、あなたに力を貸していただきます。');","KWA();","NAM('タムリゼル');","MES('この世の理を、一から私に教えるのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……私が、ですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それって、お願いじゃなくて命令じゃ……)');","KWA();","EEN('label8');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
