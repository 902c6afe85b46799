local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_03ac_up.png","chara/qk_03_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('ねえ。僕ら、本当に帰っていいのかな。');","KWA();","EEN('label5');"] ]]
function story_1100080010()
	setupResource(a)
	startScript(b)
end
story_1100080010()
