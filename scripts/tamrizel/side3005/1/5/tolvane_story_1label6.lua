local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その時、廊下の床板がぎしりと鳴った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まずい、誰か来た！)');","KWA();","NAM('$OWNER');","NAR('振り返ると、戸口に寝間着姿のタムリゼルさ\nんが立っていた。');","KWA();","EEN('label7');"] ]]
function story_3300500010005()
	setupResource(a)
	startScript(b)
end
story_3300500010005()
