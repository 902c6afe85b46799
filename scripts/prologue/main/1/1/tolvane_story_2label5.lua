local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('編集部の扉の前で深呼吸をひとつして、私は\nそっとノックした。');","KWA();","NAM('貴女');","MES('失礼します……！');","KWA();","EEN('label6');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
