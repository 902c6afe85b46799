local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('(もう日付も変わってるってのに。明日も朝\nから仕事だろ)');","KWA();","NAM('セスマイア');","MES('(……また根を詰めてんのか、あの子は)');","KWA();","NAM('$OWNER');","NAR('$FIRSTNAMEちゃんはときどき、夜遅くまで持ち\n帰った仕事をしてる。');","KWA();","EEN('label5');"] ]]
function story_3300100010002()
	setupResource(a)
	startScript(b)
end
story_3300100010002()
