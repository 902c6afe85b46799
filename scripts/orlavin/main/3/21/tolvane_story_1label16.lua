local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg","chara/qk_03ca_sup.png","chara/qk_03_f2_sup.png"],"sounds":["sound/qk_03_03_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('今夜はずっと、胸騒ぎがしていたんだ。君が\n一人で泣いている気がして。');","KWA();","NAM('オルラヴィン');","MES('だから、駅まで迎えに行こうとしていた。間\nに合って、本当によかった。');","KWA();","STO('0');","EEN('label17');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()
