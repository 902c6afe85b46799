local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('失礼します。お呼びでしょうか、編集長。');","KWA();","NAM('$OWNER');","NAR('編集長は、アンケートの集計表を机に置いた\nまま、しばらく黙っていた。');","KWA();","EEN('label2');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()
