local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03e_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('目が覚めたら、急に君の顔が見たくなったん\nだ。どうしても、我慢できなくて。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEがちゃんとここにいるって、確かめ\nたかったのかもしれない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……私はどこにも行きませんよ。だから、安\n心して眠ってください。');","KWA();","EEN('label25');"] ]]
function story_3300100010003()
	setupResource(a)
	startScript(b)
end
story_3300100010003()
