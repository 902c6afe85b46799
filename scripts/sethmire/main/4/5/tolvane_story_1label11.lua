local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ca_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('先日、公園で私がセスマイアに頼んだこと。\nあれは、忘れてください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('忘れるって……。「道を誤ったら斬ってほし\nい」という、あのお話ですか？');","KWA();","NAM('タムリゼル');","MES('ええ。あれは、気の迷いでした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('気の迷い……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(とても、そんなふうには見えなかった)');","KWA();","EEN('label12');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
