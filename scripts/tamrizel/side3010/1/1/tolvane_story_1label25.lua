local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('朝の玄関が、息をひそめたように静まり返っ\nている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう、目をそらせない)');","KWA();","NAM('$OWNER');","NAR('先に動いたのは、タムリゼルさんだった。');","KWA();","NAM('$OWNER');","NAR('拾い上げた定期入れを、そっと私の手に握ら\nせてくれた。');","KWA();","EEN('label26');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
