local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('濡れた袖を絞りながら廊下に出ると、台所の\nほうで何かが割れる音がした。');","KWA();","NAM('セスマイア');","MES('おーい、$FIRSTNAME！\u3000ちょっと来てくれ、大\n変なことになった！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……嫌な予感しかしない)');","KWA();","EEN('NULL');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
