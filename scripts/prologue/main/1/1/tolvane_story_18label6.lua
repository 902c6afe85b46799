local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_00_e1_3.jpg"],"sounds":["sound/qk_04_00_05.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('……ようやくお目覚めですか。寝首をかくつ\nもりなら、隙はいくらでもありましたよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('というか、どうして皆さん、まだここにいる\nんですか！');","KWA();","STO('0');","EEN('label7');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
