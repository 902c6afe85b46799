local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qkava3001_e1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('');","KWA();","NAM('$OWNER');","NAR('『新しき年を、お前と迎えられたことを嬉し\nく思う』');","KWA();","NAM('$OWNER');","NAR('『今年も俺のそばに在り、俺が天下を取るさ\nまを見届けよ』');","KWA();","NAM('$OWNER');","NAR('『お前の笑う顔を、一年、俺に見せ続けよ』');","KWA();","NAM('$OWNER');","NAR('『柊カルヴォルン』');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これ、年賀状っていうより……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(見せ続けよ、なんて。命令なのに、なんだ\nか胸が熱くなる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。大切にしますね。');","KWA();","FOU('0','0','0');","EEN('label16');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
