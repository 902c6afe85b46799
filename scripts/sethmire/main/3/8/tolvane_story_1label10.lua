local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('気づけば私たちは、並んで大木を見上げてい\nた。');","KWA();","NAM('$OWNER');","NAR('枝のあいだからこぼれる朝の光が、足元でち\nらちらと揺れている。');","KWA();","NAM('$OWNER');","NAR('境内に聞こえるのは、小鳥の声だけだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('この木も、昔からこの町を見守ってきたんで\nしょうか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんの時代から、ずっと……なん\nて。');","KWA();","EEN('label11');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
