local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('会社の玄関を出ると、午後の日差しがまぶし\nかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん！\u3000待ってください。');","KWA();","EEN('label8');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
