local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あの、さっき階段で……。');","KWA();","NAM('$OWNER');","NAR('その時、広間の入り口のほうから、悲鳴が上\nがった。');","KWA();","EEN('label6');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
