local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは、先に部屋を出ていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(また改めて、って)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何を言おうとしてたんだろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(気になって、もう夕ごはんどころじゃない)');","KWA();","NAM('$OWNER');","NAR('私は鏡で髪を整えてから、ゆっくりと部屋を\n出た。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_3300600020002()
	setupResource(a)
	startScript(b)
end
story_3300600020002()
