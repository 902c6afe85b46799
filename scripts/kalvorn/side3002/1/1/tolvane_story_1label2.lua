local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('朝の日差しが、屋敷の瓦屋根を白く照らして\nいる。');","KWA();","NAM('$OWNER');","NAR('その穏やかさを破って、二階から甲高い音が\nもう長いこと鳴り続けていた。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
