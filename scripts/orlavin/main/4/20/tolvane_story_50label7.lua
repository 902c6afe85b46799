local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g68_s004_t1.jpg","chara/qk_d_glendufar.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('オルラヴィン');","MES('十二のとき、その家が殿の不興を買ってね。\n今度はグレンドゥファル家へ移された。');","KWA();","NAM('オルラヴィン');","MES('家と家とのつながりのために、僕は何度も名\n前を替えた。');","KWA();","EEN('label8');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
