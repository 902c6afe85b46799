local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg","chara/qk_03ca_sup.png","chara/qk_03_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('オルラヴィンさんは私の前に膝をつき、顔を\nのぞき込んだ。');","KWA();","NAM('オルラヴィン');","MES('膝から血が出てる。転んだときに、すりむい\nたんだね。');","KWA();","NAM('オルラヴィン');","MES('手首も赤くなってる。……あいつら、ひどい\nことを。');","KWA();","EEN('label10');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()
