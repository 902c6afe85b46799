local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct116.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('総務部に移る前の晩、タムリゼルさんが言っ\nてくれた言葉が、胸によみがえる。');","KWA();","NAM('タムリゼル');","MES('あなたなら、どこにあっても、ご自分の務め\nを見出されましょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの時は、ただ励ましてくれたんだと思っ\nてた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、タムリゼルさんは、初めからこうす\nるつもりで……？)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
