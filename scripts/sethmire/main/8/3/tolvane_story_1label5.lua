local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct61.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('書斎の机の上には、数式で埋めつくされた紙\nが、何枚も散らばっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さっき、タムリゼルさんが見せてくれた計\n算だ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、最後の一枚にだけ、何か書き足して\nある)');","KWA();","NAM('$OWNER');","NAR('「石垣」の文字には線が引かれ、その横に、\n赤い字で別の場所が書き直されていた。');","KWA();","NAM('$OWNER');","NAR('『城山の展望塔、夜明け前』');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100080003()
	setupResource(a)
	startScript(b)
end
story_1100080003()
