local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s139_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('近所のスーパーは、お花見の買い出しらしい\nお客さんで混み合っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お弁当、何を作りましょうか。おにぎりに、\n卵焼きに……。');","KWA();","EEN('label2');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
