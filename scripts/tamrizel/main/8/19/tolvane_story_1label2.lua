local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_04cc_sup.png","chara/qk_04_f7c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……！');","KWA();","NAM('タムリゼル');","MES('$LASTNAME殿、離れてはなりませぬ。私におつ\nかまりください。');","KWA();","NAM('タムリゼル');","MES('揺らぎに、あなたまで呑ませはしません。');","KWA();","EEN('label3');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()
