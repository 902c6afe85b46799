local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('その時、湯の表面が、ゆらりと大きく波打っ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(え……？\u3000また……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('や……目が、回る……！');","KWA();","EEN('label9');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
