local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('コルダヴィルさんは意味ありげに笑って、自\n分の家へ戻っていった。');","KWA();","NAM('$OWNER');","NAR('その背中が見えなくなるまで、私は笑顔を貼\nりつけたまま手を振った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……絶対、何か勘づかれた)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
