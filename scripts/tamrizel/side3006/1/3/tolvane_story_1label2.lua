local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌朝。ホワイトデーの空は、気持ちよく晴れ\nていた。');","KWA();","NAM('$OWNER');","NAR('書斎の前を通りかかると、扉が開いてタムリ\nゼルさんが顔を出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おはようございます。');","KWA();","EEN('label3');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
