local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは少し黙り込んで、それから\n私の頭のあたりをじっと見た。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……髪？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、私の頭に何か？');","KWA();","EEN('label4');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
