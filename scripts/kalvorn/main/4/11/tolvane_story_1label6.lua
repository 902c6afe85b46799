local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct38.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('吐息のかかるところにあった、あの顔。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれは……何だったんだろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(前祝いだって言ってた。目を閉じよ、って)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もし、あの時に揺らぎが起きなかったら、\n私……)');","KWA();","EEN('NULL');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
