local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s004_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('私は編集部を飛び出し、人事部のある階まで\n階段を駆け上がった。');","KWA();","NAM('$OWNER');","NAR('けれど、新雑誌の公募の受付窓口は、とっく\nに明かりが消えていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな……。');","KWA();","EEN('label3');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
