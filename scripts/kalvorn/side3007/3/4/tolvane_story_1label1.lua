local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あ……カルヴォルンさん、コップに花びらが\n入ってます。');","KWA();","NAM('$OWNER');","NAR('注がれたお酒に、薄紅のひとひらが、静かに\n揺れていた。');","KWA();","EEN('label2');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()
