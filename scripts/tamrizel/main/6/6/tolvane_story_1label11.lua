local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('行ってきます。……朝ごはん、ここに置いて\nおきますね。');","KWA();","NAM('$OWNER');","NAR('戸の前にそっとお盆を置いて、私は廊下を後\nにした。');","KWA();","NAM('$OWNER');","NAR('振り返っても、書斎の戸は、閉ざされたまま\nだった。');","KWA();","EEN('NULL');"] ]]
function story_1100060006()
	setupResource(a)
	startScript(b)
end
story_1100060006()
