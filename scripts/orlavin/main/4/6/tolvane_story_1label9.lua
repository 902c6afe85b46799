local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('さすがです。雑誌に載るのが、今から楽しみ\nです。');","KWA();","NAM('オルラヴィン');","MES('君が喜んでくれるなら、それがいちばんのご\n褒美だよ。');","KWA();","EEN('label10');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
